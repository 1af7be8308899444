/*
 * Runs a player's league and friendships. The league is a private contest against generated
 * rivals, whose coins are never stored but worked out from a rate and the time passed.
 * RefreshLeague opens the first period and, once a period is over, ranks the group, announces the
 * prize, moves the player between leagues and opens the next period, in that order. LeagueData
 * reports the same ranking as it stands now. The friend commands keep friendship on both accounts:
 * they edit the calling player in place and save the other account themselves.
 */
#include "server/Game.h"

#include <algorithm>

#include "server/Crypto.h"
#include "server/GameContext.h"

namespace qv::server {
namespace {

// Guards what SocialLinkCommand may store. SyncFriends looks up "fb" by the same spelling, so the
// two must stay in step.
bool KnownPlatform(const std::string& platform) {
    return platform == "fb" || platform == "gp" || platform == "gc";
}

Json SocialJson(const Player& player) {
    Json list = Json::array();
    for (const SocialLink& link : player.social) list.push_back({{"platform", link.platform}, {"pid", link.pid}});
    return list;
}

}  // namespace

// Wipes the player's league coins and rivals, so a finished period has to be ranked before this is
// called. It also reads the player's league number for the rival rates, so a promotion or
// relegation has to be applied first.
void Game::StartLeaguePeriod(Player& player, int64_t start) {
    const Json& rules = catalogue.Rules()["league"];
    const Json& names = catalogue.Rules()["names"];
    LeagueState& league = player.league;
    league.periodStart = start;
    // Without a configured period, 604800 seconds make one week.
    league.resetTime = start + rules.value("period", 604800);
    league.deltaCoin = 0;
    league.rivals.clear();
    std::vector<int> skins;
    for (const Json& item : catalogue.Items())
        if (item["type"] == "bar_skin") skins.push_back(item["id"]);
    // Counting starts at 1 because the player takes one place: a group size of 20 gives 19 rivals.
    for (int i = 1; i < rules.value("group_size", 20); ++i) {
        Rival rival;
        rival.uid = "rival_" + Crypto::RandomToken(12);
        rival.nickname = names.at(static_cast<size_t>(Roll(0, static_cast<int>(names.size()) - 1)));
        // Rivals are placed near the player but never below zero: with 30 trophies, a roll of -50
        // gives 0, not -20.
        rival.trophy = std::max(0, player.trophy + Roll(-50, 80));
        // The rate is in coins per hour and grows with the league: league 1 adds nothing to the
        // roll, league 3 adds 2.
        rival.rate = Roll(rules["rival_rate"].at(0), rules["rival_rate"].at(1)) + league.league - 1;
        rival.selectedBar = skins.empty() ? 1 : skins[static_cast<size_t>(Roll(0, static_cast<int>(skins.size()) - 1))];
        league.rivals.push_back(rival);
    }
}

// Derives a rival's coins from time alone, so nothing needs updating while the player is away. The
// time is held between the period's start and its reset, which freezes the score once the period
// is over. A rate of 5 after 5400 seconds gives 5 * 5400 / 3600 = 7, the fraction dropped;
// dividing first would lose every part of an hour.
int Game::RivalCoins(const Player& player, const Rival& rival, int64_t at) const {
    const int64_t elapsed = std::max<int64_t>(0, std::min(at, player.league.resetTime) - player.league.periodStart);
    return static_cast<int>(rival.rate * elapsed / 3600);
}

Json Game::RankedJson(const RankedPlayer& row, int rank, int deltaCoin) const {
    return {{"uid", row.uid}, {"nickname", row.nickname}, {"trophy", row.trophy},           {"delta_coin", deltaCoin},
            {"rank", rank},   {"league", row.league},     {"selected_bar", row.selectedBar}};
}

// Ranks the group by league coins as of `at`. Ranks are list positions, so members with equal
// coins still get different ranks. Rivals hold no league of their own and are shown in the
// player's.
Json Game::LeagueMembers(const Player& player, int64_t at) const {
    std::vector<std::pair<RankedPlayer, int>> members;
    // The player first, so that a tie ranks the player ahead.
    members.push_back({{player.uid, player.nickname, player.trophy, player.league.league, player.selectedBar},
                       player.league.deltaCoin});
    for (const Rival& rival : player.league.rivals)
        members.push_back({{rival.uid, rival.nickname, rival.trophy, player.league.league, rival.selectedBar},
                           RivalCoins(player, rival, at)});
    // The sort must be stable, or the player's place ahead of rivals with equal coins would not be
    // kept.
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    Json list = Json::array();
    for (size_t i = 0; i < members.size(); ++i)
        list.push_back(RankedJson(members[i].first, static_cast<int>(i) + 1, members[i].second));
    return list;
}

// A reset time of 0 marks a player who has never had a period. After the first start the check
// below normally returns at once, since the new reset lies in the future.
void Game::RefreshLeague(Player& player) {
    if (player.league.resetTime == 0) StartLeaguePeriod(player, Now());
    if (Now() < player.league.resetTime) return;
    const Json& rules = catalogue.Rules()["league"];
    // The final standing is taken at the reset time and copied out here, before StartLeaguePeriod
    // clears the coins and rivals it is made from.
    const Json members = LeagueMembers(player, player.league.resetTime);
    int rank = 1;
    for (const Json& member : members)
        if (member["uid"] == player.uid) rank = member["rank"];
    const int size = static_cast<int>(members.size());
    // Prize bands include both ends, and a rank outside every band earns nothing. This comes
    // before the league changes, so the prize is that of the league just played.
    if (const Json* league = catalogue.League(player.league.league))
        for (const Json& band : (*league)["rewards"])
            if (rank >= band["range"].at(0).get<int>() && rank <= band["range"].at(1).get<int>())
                Announce(player, catalogue.Announcements()["league_prize"], {std::to_string(rank)},
                         Json::array({RewardJson("box", band["box_id"], 1)}));
    // In a group of 20 with 20 percent for both, 20 * 20 / 100 = 4: ranks 1 to 4 rise and 17 to 20
    // fall. The minimum of 1 lets first place rise even in a group too small for the percentage.
    // The top and bottom leagues hold their players.
    if (rank <= std::max(1, size * rules.value("promotion", 20) / 100))
        player.league.league = std::min(rules.value("max_league", 6), player.league.league + 1);
    else if (rank > size - size * rules.value("relegation", 20) / 100)
        player.league.league = std::max(1, player.league.league - 1);
    // One prize however long the player was away; the new period starts now if the next one is over too.
    const int64_t next = player.league.resetTime;
    // Three days late with a one-week period, the next one starts at the old reset and keeps the
    // rhythm; ten days late, it starts now, as it would otherwise be over already.
    StartLeaguePeriod(player, Now() >= next + rules.value("period", 604800) ? Now() : next);
}

// Takes the player's row from memory, so changes not yet saved show, and the friends' rows from
// the store, leaving out friends without one. The player goes in first and the stable sort keeps
// that lead on equal trophies.
Json Game::FriendsRanking(const Player& player) {
    std::vector<RankedPlayer> rows;
    rows.push_back({player.uid, player.nickname, player.trophy, player.league.league, player.selectedBar});
    for (const std::string& uid : player.friends)
        if (std::optional<RankedPlayer> row = store->Ranked(uid)) rows.push_back(*row);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.trophy > b.trophy; });
    Json list = Json::array();
    for (size_t i = 0; i < rows.size(); ++i) list.push_back(RankedJson(rows[i], static_cast<int>(i) + 1, 0));
    return list;
}

Reply Game::LeagueData(Context& c) {
    Json top = Json::array();
    int rank = 0;
    for (const RankedPlayer& row : store->Top(50)) top.push_back(RankedJson(row, ++rank, 0));
    const Json& rules = catalogue.Rules()["league"];
    const Json* league = catalogue.League(c.player.league.league);
    // The bottom league reports 0 relegation, matching RefreshLeague, which never drops a player
    // below league 1.
    const Json standing = {{"status", "active"},
                           {"time", c.player.league.resetTime},
                           {"league", c.player.league.league},
                           {"league_index", c.player.league.league - 1},
                           {"promotion", rules.value("promotion", 20)},
                           {"relegation", c.player.league.league > 1 ? rules.value("relegation", 20) : 0},
                           {"data", LeagueMembers(c.player, Now())},
                           {"rewards", league ? (*league)["rewards"] : Json::array()}};
    return c.Ok({{"top_50", top}, {"league", standing}, {"friends", FriendsRanking(c.player)}});
}

// Presence is tested before it is called, because calling an empty std::function throws; until
// SetPresence supplies one, every friend shows as offline.
Reply Game::GetFriends(Context& c) {
    Json list = Json::array();
    for (const std::string& uid : c.player.friends)
        if (std::optional<RankedPlayer> row = store->Ranked(uid))
            list.push_back({{"uid", row->uid},
                            {"nickname", row->nickname},
                            {"trophy", row->trophy},
                            {"status", isOnline && isOnline(uid) ? "online" : "offline"}});
    return c.Ok({{"friends", list}});
}

// Removes the friendship from both accounts. If the other account no longer loads, the player's
// own side is still removed and the command succeeds.
Reply Game::DeleteFriend(Context& c) {
    const std::string uid = c.String("friend_id");
    auto& friends = c.player.friends;
    const auto found = std::find(friends.begin(), friends.end(), uid);
    if (found == friends.end()) return c.Fail("not_found");
    friends.erase(found);
    if (std::optional<Player> other = store->Load(uid)) {
        std::erase(other->friends, c.player.uid);
        store->Save(*other);
    }
    return c.Ok(uid);
}

// Makes friends of the accounts linked to the given ids, passing over any id that is not text, has
// no link, is the player's own or is already a friend. An id sent twice is therefore added once.
Reply Game::SyncFriends(Context& c) {
    for (const Json& id : c.Array("fb_ids")) {
        if (!id.is_string()) continue;
        const std::optional<std::string> uid = store->LinkedAccount("fb", id);
        if (!uid || *uid == c.player.uid) continue;
        auto& friends = c.player.friends;
        if (std::find(friends.begin(), friends.end(), *uid) != friends.end()) continue;
        // Loaded before the list is touched, so that an account that cannot be loaded never
        // becomes a friend.
        std::optional<Player> other = store->Load(*uid);
        if (!other) continue;
        friends.push_back(*uid);
        // The other side may already list this player, so it is checked separately to avoid a
        // duplicate.
        if (std::find(other->friends.begin(), other->friends.end(), c.player.uid) == other->friends.end()) {
            other->friends.push_back(c.player.uid);
            store->Save(*other);
        }
    }
    return c.Ok({{"friends", FriendsRanking(c.player)}});
}

// Keeps two rules: an identity belongs to one account, and an account has one identity per
// platform. When another account owns the identity, the failure carries that account's name and
// trophies, or an empty list if it has no ranked row.
Reply Game::SocialLinkCommand(Context& c) {
    const std::string platform = c.String("s_platform");
    const std::string pid = c.String("pid");
    if (!KnownPlatform(platform) || pid.empty() || pid.size() > 128) return c.Fail("bad_request");
    if (const std::optional<std::string> owner = store->LinkedAccount(platform, pid)) {
        if (*owner == c.player.uid) return c.Fail("already_linked");
        const std::optional<RankedPlayer> other = store->Ranked(*owner);
        Json accounts = Json::array();
        if (other) accounts.push_back({{"uid", other->uid}, {"nickname", other->nickname}, {"trophy", other->trophy}});
        return c.Fail("id_already_linked", accounts);
    }
    for (const SocialLink& link : c.player.social)
        if (link.platform == platform) return c.Fail("already_linked");
    // The link is kept twice, in the store for lookup by identity and in the player's own list for
    // display; SocialUnlink has to undo both.
    store->Link(platform, pid, c.player.uid);
    c.player.social.push_back({platform, pid});
    return c.Ok(SocialJson(c.player));
}

Reply Game::SocialUnlink(Context& c) {
    const std::string platform = c.String("s_platform");
    auto& links = c.player.social;
    const auto found =
        std::find_if(links.begin(), links.end(), [&](const SocialLink& link) { return link.platform == platform; });
    if (found == links.end()) return c.Fail("not_linked");
    links.erase(found);
    store->Unlink(platform, c.player.uid);
    return c.Ok(SocialJson(c.player));
}

Reply Game::SocialCredentials(Context& c) {
    const std::string uid = c.String("uid");
    const std::optional<std::string> owner = store->LinkedAccount(c.String("social_platform"), c.String("pid"));
    // The credentials go only to the social identity that the account is linked to.
    if (!owner || *owner != uid) return c.Fail("not_found");
    return c.Ok({{"uid", uid}, {"token", NewToken(uid)}});
}

}  // namespace qv::server
