/*
 * Implements what renews with time or waits to be collected: missions, daily bonus, daily gift,
 * video promotion, campaigns and announcements. Handlers check their conditions, mark the thing as
 * taken and then grant the reward, all on the Player in the Context, which Handle saves only if
 * the reply has no error. Missions and announcements are kept in a raw form and turned into the
 * player's language when they are sent. Days are counted as Now() / 86400, so they change at
 * midnight UTC with the system clock.
 */
#include "server/Game.h"

#include <algorithm>

#include "server/GameContext.h"

namespace qv::server {
namespace {

constexpr int64_t Day = 86400;

// Replaces {0}, {1} and so on by position: "Win {0} games" with "3" gives "Win 3 games". The
// search goes on behind the inserted text, because a value containing its own mark would otherwise
// keep the loop running forever.
std::string Fill(std::string text, const std::vector<std::string>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + values[i].size()))
            text.replace(at, mark.size(), values[i]);
    }
    return text;
}

// Gives each reward the same three fields, with a default for those that its entry leaves out.
Json RewardList(const Json& rewards) {
    Json list = Json::array();
    for (const Json& reward : rewards)
        list.push_back({{"type", reward.value("type", "undefined")},
                        {"item_id", reward.value("item_id", 0)},
                        {"amount", reward.value("amount", 0)}});
    return list;
}

}  // namespace

void Game::RefreshMissions(Player& player) {
    // The test for an empty list lets a new player get missions at once, whatever the expiry time
    // says.
    if (Now() < player.missionsExpireAt && !player.missions.empty()) return;
    // The old list must go first, because NewMission avoids the types still held. Adding the new
    // ones singly lets each see those before it. Missions not claimed by now are lost.
    player.missions.clear();
    // Missions 1 and 2 are always there and always standard; the third may be a rare one.
    for (int mid = 1; mid <= 3; ++mid) player.missions.push_back(NewMission(player, mid, mid == 3));
    // Rounds up to the next start of a day: at 100000 the current day is 1, so the missions expire
    // at 172800.
    player.missionsExpireAt = (Now() / Day + 1) * Day;
}

Mission Game::NewMission(Player& player, int mid, bool allowRare) {
    const Json& templates = catalogue.MissionTemplates();
    const bool rare = allowRare && Roll(1, 100) <= 30;
    // A skip brings another kind of mission: the replaced one's type is taken too.
    std::vector<int> pool;
    for (size_t i = 0; i < templates.size(); ++i) {
        // A rare draw uses rare templates only, any other draw none of them.
        if ((templates[i]["base_type"] == "rare") != rare) continue;
        const bool taken = std::any_of(player.missions.begin(), player.missions.end(), [&](const Mission& held) {
            return held.mid != mid &&
                   templates[static_cast<size_t>(held.templateIndex)]["type"] == templates[i]["type"];
        });
        if (!taken) pool.push_back(static_cast<int>(i));
    }
    Mission mission;
    mission.mid = mid;
    // When no template is left, the first one is used, even if its type is already held.
    mission.templateIndex = pool.empty() ? 0 : pool[static_cast<size_t>(Roll(0, static_cast<int>(pool.size()) - 1))];
    const Json& target = templates[static_cast<size_t>(mission.templateIndex)]["target"];
    // The target is drawn between the template's two bounds. It is kept at 1 or more, since a
    // target of 0 would count as completed from the start.
    mission.target = std::max(1, Roll(target.at(0), target.at(1)));
    return mission;
}

Json Game::MissionJson(const Player& player, const Mission& mission) const {
    // Texts and rewards are read from the template at each call; the mission itself holds just the
    // index and its numbers. The language is chosen before Fill runs, which needs a plain string.
    const Json text =
        Catalogue::Localize(catalogue.MissionTemplates().at(static_cast<size_t>(mission.templateIndex)), player.locale);
    return {{"mid", mission.mid},
            {"type", text["type"]},
            {"base_type", text["base_type"]},
            {"completed", mission.completed},
            {"target", mission.target},
            {"claimed", mission.claimed},
            {"title", text["title"]},
            {"desc", Fill(text["desc"], {std::to_string(mission.target)})},
            {"rarity", text["rarity"]},
            {"rewards", RewardList(text["rewards"])}};
}

Json Game::MissionsJson(const Player& player) const {
    Json data = Json::array();
    for (const Mission& mission : player.missions) data.push_back(MissionJson(player, mission));
    return {{"data", data}, {"expires_at", player.missionsExpireAt}};
}

// Returns the missions that moved, as pointers into player.missions; they are valid until that
// list is changed.
std::vector<Mission*> Game::Progress(Player& player, std::string_view type, int delta) {
    std::vector<Mission*> changed;
    if (delta <= 0) return changed;
    for (Mission& mission : player.missions) {
        const Json& text = catalogue.MissionTemplates().at(static_cast<size_t>(mission.templateIndex));
        if (mission.claimed || text["type"] != type || mission.completed >= mission.target) continue;
        // Capped at the target: 4 of 5 with a delta of 3 gives 5, not 7.
        mission.completed = std::min(mission.target, mission.completed + delta);
        changed.push_back(&mission);
    }
    return changed;
}

Reply Game::ClaimMission(Context& c) {
    Mission* mission = c.player.FindMission(c.Int("mid"));
    if (!mission) return c.Fail("not_found");
    if (mission->claimed) return c.Fail("already_claimed");
    if (mission->completed < mission->target) return c.Fail("not_completed");
    // Set before the Progress call below, which passes over claimed missions. A mission of the
    // type "complete_missions" therefore does not count its own claim.
    mission->claimed = true;
    const int mid = mission->mid;
    const Json box =
        GrantAsBox(c.player, catalogue.MissionTemplates().at(static_cast<size_t>(mission->templateIndex))["rewards"]);
    Progress(c.player, "complete_missions", 1);
    return c.Ok({{"mid", mid}, {"rewards", box}});
}

Reply Game::SkipMission(Context& c) {
    Mission* mission = c.player.FindMission(c.Int("mid"));
    if (!mission) return c.Fail("not_found");
    if (mission->claimed) return c.Fail("already_claimed");
    const int cost = catalogue.Params().value("mission_refresh_cost", 0);
    if (c.player.gem < cost) return c.Fail("not_enough_gem");
    // Deducted before the new draw. If that throws, Handle does not save the player, so the gems
    // are not lost.
    c.player.gem -= cost;
    *mission = NewMission(c.player, mission->mid, mission->mid > 2);
    return c.Ok({{"mid", mission->mid}, {"new_mission", MissionJson(c.player, *mission)}, {"gem", c.player.gem}});
}

Json Game::DailyBonusJson(const Player& player) const {
    const int64_t today = Now() / Day;
    // A streak lives on if the last claim was today or yesterday; after a longer gap it is shown
    // as 0, although the stored number stays until the next claim.
    return {{"can_claim", player.dbLastDay < today}, {"streak", player.dbLastDay >= today - 1 ? player.dbStreak : 0}};
}

Reply Game::ClaimDailyBonus(Context& c) {
    const int64_t today = Now() / Day;
    if (c.player.dbLastDay >= today) return c.Fail("already_claimed");
    // A claim on the day after the last one extends the streak, and a later one starts again at 1.
    c.player.dbStreak = c.player.dbLastDay == today - 1 ? c.player.dbStreak + 1 : 1;
    c.player.dbLastDay = today;
    const Json& days = catalogue.DailyRewards();
    // The list repeats: with seven entries, a streak of 8 gives (8 - 1) % 7 = 0, the first day's
    // reward again.
    const Json& day = days.at(static_cast<size_t>((c.player.dbStreak - 1) % static_cast<int>(days.size())));
    const Json box = GrantAsBox(c.player, Json::array({day["reward"]}));
    return c.Ok({{"daily_bonus", DailyBonusJson(c.player)}, {"rewards", box}});
}

Reply Game::ClaimDailyGift(Context& c) {
    if (Now() < c.player.giftAvailableAt) return c.Fail("already_claimed");
    // The wait counts from the moment of the claim, not from the start of a day.
    c.player.giftAvailableAt = Now() + catalogue.Rules().value("gift_period", Day);
    return c.Ok({{"box", OpenBox(c.player, catalogue.Rules().value("gift_box", 1))}});
}

bool Game::VideoPromoOffered(const Player& player) const {
    // Offered while the player cannot pay the bet of the first arena listed. at(0) finds one
    // because the Catalogue refuses an empty list.
    return player.coin < catalogue.Arenas().at(0).value("bet", 0);
}

Json Game::VideoPromoJson(const Player& player) const {
    if (!VideoPromoOffered(player)) return "undefined";
    // The end time is worked out anew at each call and not stored, so it moves along with every
    // profile sent.
    return {{"amount", catalogue.Params().value("video_promo_reward", 0)},
            {"ends_at", Now() + catalogue.Rules().value("video_promo_period", Day)}};
}

Reply Game::ClaimVideoPromo(Context& c) {
    if (!VideoPromoOffered(c.player)) return c.Fail("not_available");
    const int won = catalogue.Params().value("video_promo_reward", 0);
    c.player.coin += won;
    // The balance, and what was won for the header to count up by.
    return c.Ok({{"coin", c.player.coin}, {"delta_coin", won}});
}

Json Game::CampaignJson(const Campaign& campaign) const {
    return {{"product_id", campaign.productId}, {"ends_at", campaign.endsAt}, {"offer", campaign.offer}};
}

void Game::Announce(Player& player, const Json& text, std::vector<std::string> data, Json rewards) {
    Announcement announcement;
    // Ids come from a counter in the player and not from the list's size, so deleting an
    // announcement does not free its id for another.
    announcement.id = player.nextAnnouncementId++;
    announcement.type = text.value("type", "info");
    // Stored with both languages, so that AnnouncementJson can follow a later change of the
    // player's locale.
    announcement.title = text["title"];
    announcement.desc = text["desc"];
    announcement.fullDesc = text["full_desc"];
    announcement.data = std::move(data);
    announcement.rewards = std::move(rewards);
    player.announcements.push_back(std::move(announcement));
}

Json Game::AnnouncementJson(const Player& player, const Announcement& announcement) const {
    return {{"ann_id", announcement.id},
            {"acted", announcement.acted},
            {"type", announcement.type},
            {"title", Catalogue::Localize(announcement.title, player.locale)},
            {"desc", Catalogue::Localize(announcement.desc, player.locale)},
            {"full_desc", Catalogue::Localize(announcement.fullDesc, player.locale)},
            {"rewards", RewardList(announcement.rewards)},
            {"data", announcement.data}};
}

Reply Game::GetAnnouncements(Context& c) {
    Json list = Json::array();
    for (const Announcement& announcement : c.player.announcements)
        list.push_back(AnnouncementJson(c.player, announcement));
    return c.Ok(list);
}

Reply Game::ActAnnouncement(Context& c) {
    Announcement* announcement = c.player.FindAnnouncement(c.Int("ann_id"));
    if (!announcement) return c.Fail("not_found");
    if (announcement->acted) return c.Fail("already_acted");
    announcement->acted = true;
    const int id = announcement->id;
    // An announcement without a reward list is granted an empty one, so acting on it still
    // succeeds.
    const Json box = GrantAsBox(c.player, announcement->rewards.is_array() ? announcement->rewards : Json::array());
    return c.Ok({{"ann_id", id}, {"box", box}});
}

Reply Game::DeleteAnnouncement(Context& c) {
    const int id = c.Int("ann_id");
    auto& list = c.player.announcements;
    const auto found = std::find_if(list.begin(), list.end(), [&](const Announcement& a) { return a.id == id; });
    if (found == list.end()) return c.Fail("not_found");
    // Rewards not collected go with the announcement; deleting grants nothing.
    list.erase(found);
    return c.Ok({{"ann_id", id}});
}

}  // namespace qv::server
