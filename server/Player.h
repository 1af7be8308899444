#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/Json.h"

namespace qv::server {

struct SkillState {
    std::string type;
    int level = 0;
    int totalSp = 0;
};

struct OwnedItem {
    int itemId = 0;
    int count = 0;
};

/// A daily mission; its texts come from the catalogue's template `templateIndex`.
struct Mission {
    int mid = 0;
    int templateIndex = 0;
    int completed = 0;
    int target = 1;
    bool claimed = false;
};

/// Title, texts and rewards as the catalogue has them ({"en", "tr"} objects stay until answered).
struct Announcement {
    int id = 0;
    std::string type = "info";
    bool acted = false;
    Json title;
    Json desc;
    Json fullDesc;
    std::vector<std::string> data;
    Json rewards;
};

struct Campaign {
    std::string productId;
    int64_t endsAt = 0;
    bool offer = false;
    bool converted = false;
};

/// A generated member of the player's league group: league coins grow at `rate` an hour through the period.
struct Rival {
    std::string uid;
    std::string nickname;
    int trophy = 0;
    int rate = 0;
    int selectedBar = 1;
};

struct LeagueState {
    int league = 1;
    int64_t periodStart = 0;
    int64_t resetTime = 0;
    int deltaCoin = 0;
    std::vector<Rival> rivals;
};

/// The match handed out by "pre_match" and not yet reported; `mid` empty when there is none.
struct PendingMatch {
    std::string mid;
    int arena = 0;
    int bet = 0;
    int64_t startedAt = 0;
};

struct SocialLink {
    std::string platform;
    std::string pid;
};

/// Everything the server keeps of one player. Times are epoch seconds.
struct Player {
    std::string uid;
    std::string nickname;
    std::string deviceId;
    std::string country;
    std::string locale = "en_US";
    std::string testGroup = "a";
    int64_t createdAt = 0;
    int64_t nicknameChangedAt = 0;  // 0: never changed
    int trophy = 0;
    int bestTrophy = 0;
    int totalMatch = 0;
    int totalWon = 0;
    int coin = 0;
    int gem = 0;
    int skillPoints = 0;
    int xp = 0;
    int boosterSlotCount = 2;
    int selectedBar = 1;
    std::vector<int> selectedBoosters;
    std::vector<SkillState> skills;
    std::vector<OwnedItem> inventory;
    std::vector<Mission> missions;
    int64_t missionsExpireAt = 0;
    int dbStreak = 0;
    int64_t dbLastDay = -1;  // epoch day of the last daily bonus
    int64_t giftAvailableAt = 0;
    std::vector<Announcement> announcements;
    int nextAnnouncementId = 1;
    std::vector<Campaign> campaigns;
    std::vector<int> lastMatches;
    PendingMatch match;
    int matchCount = 0;
    LeagueState league;
    std::vector<std::string> friends;
    std::vector<SocialLink> social;

    int Count(int itemId) const;
    /// Adds `amount` (may be negative) to the item's count, making the entry when needed.
    void AddItem(int itemId, int amount);
    SkillState* Skill(std::string_view type);
    Mission* FindMission(int mid);
    Announcement* FindAnnouncement(int id);
};

Json ToJson(const Player& player);
/// Throws on a value that is not a player's.
Player PlayerFromJson(const Json& value);

}  // namespace qv::server
