/*
 * Converts a player record to and from JSON and gives access to its inventory, skills, missions
 * and announcements. The JSON form is what PlayerStore keeps as the player's state, so the member
 * lists below decide what survives a save.
 */
#include "server/Player.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace qv::server {

// The JSON keys are the member names. A key missing from a stored record takes the struct's
// default, so a new member can be added without converting old records, while a renamed one loses
// its stored value. A member left out of its list is not saved.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SkillState, type, level, totalSp)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OwnedItem, itemId, count)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Mission, mid, templateIndex, completed, target, claimed)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Announcement, id, type, acted, title, desc, fullDesc, data, rewards)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Campaign, productId, endsAt, offer, converted)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Rival, uid, nickname, trophy, rate, selectedBar)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LeagueState, league, periodStart, resetTime, deltaCoin, rivals)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PendingMatch, mid, arena, bet, startedAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SocialLink, platform, pid)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Player, uid, nickname, deviceId, country, locale, testGroup, createdAt,
                                                nicknameChangedAt, trophy, bestTrophy, totalMatch, totalWon, coin, gem,
                                                skillPoints, xp, boosterSlotCount, selectedBar, selectedBoosters,
                                                skills, inventory, missions, missionsExpireAt, dbStreak, dbLastDay,
                                                giftAvailableAt, announcements, nextAnnouncementId, campaigns,
                                                lastMatches, match, matchCount, league, friends, social)

int Player::Count(int itemId) const {
    // Sums every entry with this id; an entry at 0 counts the same as no entry.
    int count = 0;
    for (const OwnedItem& item : inventory)
        if (item.itemId == itemId) count += item.count;
    return count;
}

void Player::AddItem(int itemId, int amount) {
    for (OwnedItem& item : inventory)
        if (item.itemId == itemId) {
            // The count stops at 0: taking 5 from 2 leaves 0, and the entry stays in the list.
            item.count = std::max(0, item.count + amount);
            return;
        }
    // Taking from an item the player does not have creates nothing.
    if (amount > 0) inventory.push_back({itemId, amount});
}

// The pointer leads into the vector, so changes through it reach the player, but adding or
// removing skills may invalidate it. Null when the skill has no entry yet.
SkillState* Player::Skill(std::string_view type) {
    for (SkillState& skill : skills)
        if (skill.type == type) return &skill;
    return nullptr;
}

// Null when no mission has this id; the pointer holds only until the mission list changes.
Mission* Player::FindMission(int mid) {
    for (Mission& mission : missions)
        if (mission.mid == mid) return &mission;
    return nullptr;
}

Announcement* Player::FindAnnouncement(int id) {
    for (Announcement& announcement : announcements)
        if (announcement.id == id) return &announcement;
    return nullptr;
}

Json ToJson(const Player& player) {
    return player;
}

// A member of the wrong JSON type throws; only absent ones fall back to defaults.
Player PlayerFromJson(const Json& value) {
    return value.get<Player>();
}

}  // namespace qv::server
