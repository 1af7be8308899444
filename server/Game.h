#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>

#include "server/Catalogue.h"
#include "server/Json.h"
#include "server/Player.h"
#include "server/PlayerStore.h"

namespace qv::server {

/// Epoch seconds now.
using ClockFunction = std::function<int64_t()>;

/// One message to a client: the answer to command `r` (empty for a server event `n`), error `e`, data `d`.
struct Reply {
    std::string r;
    std::string n;
    std::string e;
    Json d;
    std::string Text() const;
};

/// An answer to an HTTP request.
struct HttpAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

/// What one WebSocket connection has shown of itself.
struct Connection {
    std::string uid;  // empty until a login succeeds
};

/// The game's rules over the player store. Every change is committed before its answer is returned. Safe on any
/// thread: one call at a time.
class Game {
public:
    Game(const Catalogue& catalogue, const std::filesystem::path& databaseFile, std::string tokenKey,
         ClockFunction clock, uint64_t seed);
    ~Game();

    /// GET of a catalogue path (without the leading "/").
    HttpAnswer Get(std::string_view path, const std::map<std::string, std::string>& query, std::string_view host);
    /// POST of "pre_register", "register" or "check_device" with its form fields.
    HttpAnswer Post(std::string_view path, const std::map<std::string, std::string>& form);
    /// One command frame's text. A successful login sets `connection.uid`.
    Reply Handle(Connection& connection, std::string_view frame);

    /// Whether a player has a live connection; the network side tells.
    void SetPresence(std::function<bool(const std::string&)> isOnline);

    /// Test door, never reachable over the network: a new player as registration makes one (not stored)…
    Player NewPlayer(const std::string& uid, const std::string& nickname);
    /// …stores a player in any state…
    void PutPlayer(const Player& player);
    std::optional<Player> GetPlayer(const std::string& uid);
    /// …gives it a login token…
    std::string IssueToken(const std::string& uid);
    /// …and links a social account to it.
    void LinkSocial(const std::string& platform, const std::string& pid, const std::string& uid);

private:
    struct Context;
    using Handler = Reply (Game::*)(Context&);

    // Game.cpp: login, profile and the dispatch.
    Reply Login(Connection& connection, const Json& data);
    Reply Profile(Context& c);
    Reply PlayerProfile(Context& c);
    Reply ChangeNickname(Context& c);
    static std::optional<std::string> CleanNickname(const std::string& raw, const Json& rules);
    Json ProfileJson(Player& player);
    Json LevelJson(int xp) const;
    int Power(const Player& player) const;
    /// Brings timed state (missions, league period, slots) up to now.
    void Refresh(Player& player);

    // Game.register.cpp
    Player MakePlayer(const std::string& uid, const std::string& nickname);
    HttpAnswer PreRegister();
    HttpAnswer Register(const std::map<std::string, std::string>& form);
    HttpAnswer CheckDevice(const std::map<std::string, std::string>& form);
    bool ValidPreRegistration(const std::map<std::string, std::string>& form);
    std::string NewToken(const std::string& uid);

    // Game.match.cpp
    Reply PreMatch(Context& c);
    Reply PostMatch(Context& c);
    Reply UseBooster(Context& c);
    Json MatchPlayer(const Player& player, const std::vector<int>& boosters) const;
    Json BotPlayer(const Player& player, int arena);
    Json Stadium(int arena) const;
    Json SkillNumbers(const std::map<std::string, int>& levels) const;

    // Game.shop.cpp: purchases, skins, skills, slots and boosters.
    Reply Purchase(Context& c);
    Reply BuySkin(Context& c);
    Reply SelectBar(Context& c);
    Reply SelectBooster(Context& c);
    Reply SelectBoosters(Context& c);
    Reply UnlockBoosterSlot(Context& c);
    Reply UpgradeSkill(Context& c);
    Reply ResetSkills(Context& c);

    // Game.rewards.cpp
    /// Gives every reward of the list; a box is opened and its contents given. Returns the rewards given.
    Json Grant(Player& player, const Json& rewards);
    Json OpenBox(Player& player, int boxId);
    /// {box_id, rewards} of what `rewards` gave: the box's id when the list is one box, else -1.
    Json GrantAsBox(Player& player, const Json& rewards);
    Json RewardJson(std::string_view type, int itemId, int amount) const;
    int Roll(int low, int high);

    // Game.daily.cpp: missions, daily bonus, gift, announcements, campaigns, video promotion.
    void RefreshMissions(Player& player);
    Mission NewMission(Player& player, int mid, bool allowRare);
    Json MissionJson(const Player& player, const Mission& mission) const;
    Json MissionsJson(const Player& player) const;
    /// Adds progress of a mission type; returns the missions whose count changed.
    std::vector<Mission*> Progress(Player& player, std::string_view type, int delta);
    Json AnnouncementJson(const Player& player, const Announcement& announcement) const;
    void Announce(Player& player, const Json& text, std::vector<std::string> data, Json rewards);
    bool VideoPromoOffered(const Player& player) const;
    Json VideoPromoJson(const Player& player) const;
    Json CampaignJson(const Campaign& campaign) const;
    Reply SkipMission(Context& c);
    Reply ClaimMission(Context& c);
    Reply ClaimDailyBonus(Context& c);
    Reply ClaimDailyGift(Context& c);
    Reply ClaimVideoPromo(Context& c);
    Reply GetAnnouncements(Context& c);
    Reply ActAnnouncement(Context& c);
    Reply DeleteAnnouncement(Context& c);
    Json DailyBonusJson(const Player& player) const;

    // Game.league.cpp: leagues, rankings, friends and social links.
    void RefreshLeague(Player& player);
    void StartLeaguePeriod(Player& player, int64_t start);
    int RivalCoins(const Player& player, const Rival& rival, int64_t at) const;
    Json LeagueMembers(const Player& player, int64_t at) const;
    Json RankedJson(const RankedPlayer& row, int rank, int deltaCoin) const;
    Json FriendsRanking(const Player& player);
    Reply LeagueData(Context& c);
    Reply GetFriends(Context& c);
    Reply DeleteFriend(Context& c);
    Reply SyncFriends(Context& c);
    Reply SocialLinkCommand(Context& c);
    Reply SocialUnlink(Context& c);
    Reply SocialCredentials(Context& c);

    int64_t Now() const { return clock(); }
    std::string Text(const Json& value) const;

    const Catalogue& catalogue;
    std::unique_ptr<PlayerStore> store;
    std::string tokenKey;
    ClockFunction clock;
    std::mt19937_64 random;
    std::function<bool(const std::string&)> isOnline;
    std::mutex mutex;
    static const std::map<std::string, Handler, std::less<>> Handlers;
};

}  // namespace qv::server
