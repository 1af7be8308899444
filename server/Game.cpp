/*
 * Answers the clients: Get and Post serve HTTP requests, Handle serves the frames of a connection.
 * Login ties a connection to a uid, and later commands go through Handlers to a method that works
 * on a freshly loaded Player. Handle does the steps around it, from the lock and the transaction
 * to Load, Refresh, Save and Commit, so a handler changes the Player in its Context and returns a
 * Reply. The mutex is taken at the entry points; helpers such as MakePlayer and NewToken do not
 * take it and leave that to their caller.
 */
#include "server/Game.h"

#include <algorithm>

#include "server/Crypto.h"
#include "server/GameContext.h"
#include "server/ServerLog.h"

namespace qv::server {

// A new command needs a row here and a method taking a Context. "login" is absent because Handle
// treats it before it asks for a logged-in connection.
const std::map<std::string, Game::Handler, std::less<>> Game::Handlers = {
    {"my_profile", &Game::Profile},
    {"league_data", &Game::LeagueData},
    {"select_booster", &Game::SelectBooster},
    {"select_boosters", &Game::SelectBoosters},
    {"unlock_booster_slot", &Game::UnlockBoosterSlot},
    {"select_bar", &Game::SelectBar},
    {"buy_skin", &Game::BuySkin},
    {"pre_match", &Game::PreMatch},
    {"post_match", &Game::PostMatch},
    {"use_booster", &Game::UseBooster},
    {"upgrade_skill", &Game::UpgradeSkill},
    {"reset_skills", &Game::ResetSkills},
    {"get_announcements", &Game::GetAnnouncements},
    {"act_announcement", &Game::ActAnnouncement},
    {"delete_announcement", &Game::DeleteAnnouncement},
    {"skip_mission", &Game::SkipMission},
    {"claim_mission", &Game::ClaimMission},
    {"change_nickname", &Game::ChangeNickname},
    {"purchase", &Game::Purchase},
    {"claim_daily_gift", &Game::ClaimDailyGift},
    {"claim_db", &Game::ClaimDailyBonus},
    {"claim_video_promo", &Game::ClaimVideoPromo},
    {"social_link", &Game::SocialLinkCommand},
    {"social_unlink", &Game::SocialUnlink},
    {"sync_fb_friends", &Game::SyncFriends},
    {"get_friends", &Game::GetFriends},
    {"delete_friend", &Game::DeleteFriend},
    {"get_social_account_credentials", &Game::SocialCredentials},
    {"player_profile", &Game::PlayerProfile},
};

namespace {

/// The client reads an absent value as the text "undefined", never as null.
void ReplaceNulls(Json& value) {
    if (value.is_null()) value = "undefined";
    // Goes into arrays and objects to any depth, so a null inside a nested list is replaced too.
    if (value.is_structured())
        for (Json& member : value) ReplaceNulls(member);
}

}  // namespace

std::string Reply::Text() const {
    Json message = {{"r", r}, {"n", n}, {"e", e}, {"d", d}};
    ReplaceNulls(message);
    // The strict default of dump() throws on invalid UTF-8. With `replace` such bytes become the
    // replacement character and the reply still goes out.
    return message.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// An empty clock means the system time in whole seconds, and a seed of 0 means one from
// random_device. Passing both makes time and draws repeatable.
Game::Game(const Catalogue& catalogue, const std::filesystem::path& databaseFile, std::string tokenKey,
           ClockFunction clock, uint64_t seed)
    : catalogue(catalogue),
      store(std::make_unique<PlayerStore>(databaseFile)),
      tokenKey(std::move(tokenKey)),
      clock(clock ? std::move(clock) : [] {
          return static_cast<int64_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count());
      }),
      random(seed ? seed : std::random_device{}()) {}

Game::~Game() = default;

void Game::SetPresence(std::function<bool(const std::string&)> online) {
    const std::lock_guard lock(mutex);
    isOnline = std::move(online);
}

// Takes no lock, since the catalogue does not change after its construction.
HttpAnswer Game::Get(std::string_view path, const std::map<std::string, std::string>& query, std::string_view host) {
    if (auto body = catalogue.Answer(path, query, host)) return {200, std::move(*body)};
    return {404, R"({"error":"not_found"})"};
}

HttpAnswer Game::Post(std::string_view path, const std::map<std::string, std::string>& form) {
    const std::lock_guard lock(mutex);
    try {
        if (path == "pre_register") return PreRegister();
        if (path == "register") return Register(form);
        if (path == "check_device") return CheckDevice(form);
    } catch (const std::exception& error) {
        // The cause goes to the log; the client learns only that the server failed.
        ServerLog::Error("{} failed: {}", path, error.what());
        return {500, R"({"error":"server_error"})"};
    }
    return {404, R"({"error":"not_found"})"};
}

Reply Game::Handle(Connection& connection, std::string_view frame) {
    const std::lock_guard lock(mutex);
    // With exceptions off, parse marks bad text as discarded instead of throwing. Such a frame, or
    // one without a text "n", is answered without a command name because there is none to repeat.
    const Json message = Json::parse(frame, nullptr, false);
    if (message.is_discarded() || !message.is_object() || !message.contains("n") || !message["n"].is_string())
        return {"", "error", "bad_request", "undefined"};
    const std::string name = message["n"];
    const Json data = message.value("d", Json::object());
    try {
        // Has to come before the test of the uid, as it is the command that sets it.
        if (name == "login") return Login(connection, data);
        if (connection.uid.empty()) return {name, "", "not_logged_in", "undefined"};
        const auto handler = Handlers.find(name);
        if (handler == Handlers.end())
            return {name, "",
                    name == "find_match" || name == "stop_finding" || name == "refill_life" || name == "get_life"
                        ? "not_supported"
                        : "unknown_command",
                    "undefined"};
        // A reply with an error skips Save and Commit, so the player's changes are dropped, those
        // of Refresh included; the next command does the refresh again. A handler may therefore
        // fail after it has changed the player.
        Transaction transaction(store->Db());
        std::optional<Player> player = store->Load(connection.uid);
        if (!player) return {name, "", "not_found", "undefined"};
        // The player is moved into the context, so from here on `context.player` is the one to
        // refresh and save.
        Context context{connection, std::move(*player), data, name};
        Refresh(context.player);
        Reply reply = (this->*handler->second)(context);
        if (reply.e.empty()) {
            store->Save(context.player);
            transaction.Commit();
        }
        return reply;
    } catch (const BadInput& error) {
        // The narrower types must be caught before std::exception. Json::exception derives from
        // it, and a field of the wrong type would otherwise be logged and answered as a server
        // error.
        return {name, "", "bad_request", "undefined"};
    } catch (const Json::exception& error) {
        return {name, "", "bad_request", "undefined"};
    } catch (const std::exception& error) {
        ServerLog::Error("{} failed: {}", name, error.what());
        return {name, "", "server_error", "undefined"};
    }
}

Reply Game::Login(Connection& connection, const Json& data) {
    // Gives an empty text for a field that is missing or not a string, so malformed data leads to
    // an ordinary refusal instead of an exception.
    const auto text = [&](const char* key) {
        return data.is_object() && data.contains(key) && data[key].is_string() ? data[key].get<std::string>() : "";
    };
    const std::string uid = text("uid");
    const std::string token = text("token");
    // The store knows tokens by their hash, so the one received is hashed before the lookup.
    const std::optional<std::string> owner = token.empty() ? std::nullopt : store->TokenOwner(Crypto::Hash(token));
    // An unknown token and a token of another uid get the same answer, so the client cannot tell
    // which it was.
    if (!owner || !Crypto::SameSecret(*owner, uid)) return {"login", "", "not_found", "undefined"};
    Transaction transaction(store->Db());
    std::optional<Player> player = store->Load(uid);
    if (!player) return {"login", "", "not_found", "undefined"};
    Refresh(*player);
    store->Save(*player);
    transaction.Commit();
    // Set after the commit: if loading or saving fails, the connection stays logged out.
    connection.uid = uid;
    ServerLog::Info("{} logged in", uid);
    return {"login", "", "", {{"uid", uid}, {"sk", Crypto::RandomToken(32)}, {"timestamp", std::to_string(Now())}}};
}

// Brings a player up to the present. It runs at login, before each handler and for a new player,
// so handlers can rely on current missions and on one selection entry per booster slot.
void Game::Refresh(Player& player) {
    RefreshMissions(player);
    RefreshLeague(player);
    const Json& params = catalogue.Params();
    // The count is only raised here, so the third slot stays when trophies are lost later.
    if (player.boosterSlotCount < 3 && player.trophy >= params.value("new_slot_trophy", 0)) player.boosterSlotCount = 3;
    // -1 stands for an empty slot. Going from two slots to three turns [4, -1] into [4, -1, -1]
    // and keeps the choice made.
    player.selectedBoosters.resize(static_cast<size_t>(player.boosterSlotCount), -1);
}

// Each level costs xp_step more than the one before. With a base of 100 and a step of 50, 180 xp
// pay the 100 for level 2 and leave 80 of the 150 needed for level 3: level 2, xp_comp 80, xp_next
// 150. At the top level xp_next is 0 and xp_comp holds the surplus.
Json Game::LevelJson(int xp) const {
    const Json& levels = catalogue.Rules()["levels"];
    const int base = levels["xp_base"];
    const int step = levels["xp_step"];
    const int top = levels["max_level"];
    int level = 1;
    int rest = std::max(0, xp);
    while (level < top && rest >= base + step * (level - 1)) rest -= base + step * (level++ - 1);
    return {{"xp", xp}, {"level", level}, {"xp_next", level >= top ? 0 : base + step * (level - 1)}, {"xp_comp", rest}};
}

// Adds up the levels of all skills: with a base of 10 and 2 per level, skills at 3 and 1 give 18.
int Game::Power(const Player& player) const {
    const Json& power = catalogue.Rules()["power"];
    int levels = 0;
    for (const SkillState& skill : player.skills) levels += skill.level;
    return power.value("base", 0) + power.value("per_level", 0) * levels;
}

std::string Game::Text(const Json& value) const {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

Json Game::ProfileJson(Player& player) {
    Json skills = Json::array();
    // Follows SkillOrder and not the player's own list, so the client gets the same skills in the
    // same order, with level 0 for one the player lacks.
    for (const char* type : SkillOrder) {
        const SkillState* skill = player.Skill(type);
        skills.push_back({{"skill_type", type},
                          {"level", skill ? skill->level : 0},
                          {"is_stone", false},
                          {"total_sp", skill ? skill->totalSp : 0}});
    }
    Json inventory = Json::array();
    // An item that is used up may stay in the inventory with a count of 0; it is left out here.
    for (const OwnedItem& item : player.inventory)
        if (item.count > 0) inventory.push_back({{"item_id", item.itemId}, {"count", item.count}});
    int unread = 0;
    for (const Announcement& announcement : player.announcements) unread += announcement.acted ? 0 : 1;
    Json campaigns = Json::array();
    // Converted and expired campaigns stay with the player and are just not shown.
    for (const Campaign& campaign : player.campaigns)
        if (!campaign.converted && campaign.endsAt > Now()) campaigns.push_back(CampaignJson(campaign));
    Json social = Json::array();
    for (const SocialLink& link : player.social) social.push_back({{"platform", link.platform}, {"pid", link.pid}});
    return {
        {"uid", player.uid},
        {"nickname", player.nickname},
        {"trophy", player.trophy},
        {"league", player.league.league},
        {"best_trophy", player.bestTrophy},
        {"total_match", player.totalMatch},
        {"total_won", player.totalWon},
        {"booster_slot_count", player.boosterSlotCount},
        {"stone_slot_count", 0},
        {"coin", player.coin},
        {"gem", player.gem},
        {"selected_bar", player.selectedBar},
        {"skill_points", player.skillPoints},
        {"power", Power(player)},
        {"level", LevelJson(player.xp)},
        {"shop_level", {{"xp", 0}, {"level", 1}, {"xp_next", 0}, {"xp_comp", 0}}},
        {"ann_count", unread},
        {"nickname_changed_at", player.nicknameChangedAt ? Json(player.nicknameChangedAt) : Json("undefined")},
        {"selected_boosters", player.selectedBoosters},
        {"stone_slots", Json::array()},
        {"skill_levels", skills},
        {"inventory", inventory},
        {"daily_bonus", DailyBonusJson(player)},
        {"free_gift_avaliable", Now() >= player.giftAvailableAt},
        {"campaigns", campaigns},
        {"video_promo", VideoPromoJson(player)},
        {"missions", MissionsJson(player)},
        {"social_logins", social},
        {"test_group", player.testGroup},
    };
}

Reply Game::Profile(Context& c) {
    return c.Ok(ProfileJson(c.player));
}

Reply Game::PlayerProfile(Context& c) {
    std::optional<Player> other = store->Load(c.String("uid"));
    if (!other) return c.Fail("not_found");
    // The full profile is built and then cut down to the named fields, so coins, gems and social
    // logins do not reach other players. A field added to ProfileJson stays private until it is
    // listed here.
    Json full = ProfileJson(*other);
    Json shown = Json::object();
    for (const char* key :
         {"uid", "nickname", "total_match", "total_won", "trophy", "best_trophy", "booster_slot_count",
          "stone_slot_count", "power", "stone_slots", "selected_boosters", "selected_bar", "skill_levels"})
        shown[key] = full[key];
    return c.Ok(shown);
}

/// The nickname without surrounding blanks, or nothing when it is too short, too long or holds control characters.
std::optional<std::string> Game::CleanNickname(const std::string& raw, const Json& rules) {
    const size_t first = raw.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    std::string name = raw.substr(first, raw.find_last_not_of(" \t") - first + 1);
    // Counts characters, not bytes: "Çağ" takes five bytes but counts as three letters and so
    // meets a minimum of 3.
    int letters = 0;
    for (size_t i = 0; i < name.size();) {
        const auto c = static_cast<unsigned char>(name[i]);
        // Well-formed UTF-8 only: the name goes back out in JSON.
        const size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // Length 0 means a byte that cannot start a character. The comparison with the size must
        // precede the loop below, which would otherwise read past a character cut off at the end.
        if (length == 0 || i + length > name.size() || c < 0x20 || c == 0x7f) return std::nullopt;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(name[i + k]) & 0xc0) != 0x80) return std::nullopt;
        i += length;
        ++letters;
    }
    // Both limits are inclusive.
    if (letters < rules.value("min", 3) || letters > rules.value("max", 16)) return std::nullopt;
    return name;
}

Reply Game::ChangeNickname(Context& c) {
    const std::optional<std::string> name = CleanNickname(c.String("nickname"), catalogue.Rules()["nickname"]);
    if (!name) return c.Fail("invalid_nickname");
    const int64_t period = catalogue.Params().value("nickname_change_period", 0);
    // A time of 0 means that the name was never changed, so the first change does not have to
    // wait.
    if (c.player.nicknameChangedAt && Now() < c.player.nicknameChangedAt + period) return c.Fail("too_early");
    c.player.nickname = *name;
    c.player.nicknameChangedAt = Now();
    return c.Ok(*name);
}

// Only builds the player; nothing is stored until PutPlayer is called with the result.
Player Game::NewPlayer(const std::string& uid, const std::string& nickname) {
    const std::lock_guard lock(mutex);
    return MakePlayer(uid, nickname);
}

// Does not take the mutex, so code that already holds it calls this and not NewPlayer.
Player Game::MakePlayer(const std::string& uid, const std::string& nickname) {
    const Json& start = catalogue.Rules()["start"];
    Player player;
    player.uid = uid;
    player.nickname = nickname;
    player.createdAt = Now();
    player.coin = start.value("coin", 0);
    player.gem = start.value("gem", 0);
    player.skillPoints = start.value("skill_points", 0);
    player.boosterSlotCount = start.value("booster_slot_count", 2);
    player.selectedBar = start.value("selected_bar", 1);
    player.selectedBoosters.assign(static_cast<size_t>(player.boosterSlotCount), -1);
    for (const Json& item : start["inventory"]) player.AddItem(item["item_id"], item["count"]);
    for (const char* type : SkillOrder) player.skills.push_back({type, 0, 0});
    // Spread newcomers over the groups that play against each opponent variant.
    static constexpr const char* Groups[] = {"a", "b", "c"};
    // Derived from the uid instead of drawn, and then kept in the player, so the group does not
    // depend on the hash being the same later.
    player.testGroup = Groups[std::hash<std::string>{}(uid) % 3];
    // An entry "nickname" in a text's data is a placeholder for the player's name; other entries
    // are copied as they are.
    for (const Json& text : catalogue.Announcements()["welcome"]) {
        std::vector<std::string> data;
        for (const Json& value : text["data"])
            data.push_back(value == "nickname" ? nickname : value.get<std::string>());
        Announce(player, text, data, text["rewards"]);
    }
    const Json& starter = catalogue.Rules()["campaigns"]["starter"];
    player.campaigns.push_back(
        {starter["product_id"], Now() + starter.value("period", 0), starter.value("offer", false), false});
    // Refresh includes RefreshLeague, so the league period is started first. The same call deals
    // the first missions, as the list is still empty.
    StartLeaguePeriod(player, Now());
    Refresh(player);
    return player;
}

void Game::PutPlayer(const Player& player) {
    const std::lock_guard lock(mutex);
    Transaction transaction(store->Db());
    store->Save(player);
    transaction.Commit();
}

std::optional<Player> Game::GetPlayer(const std::string& uid) {
    const std::lock_guard lock(mutex);
    return store->Load(uid);
}

// The link in the store and the entry in the player's own list are written in one transaction so
// that they agree. For an unknown uid nothing is written.
void Game::LinkSocial(const std::string& platform, const std::string& pid, const std::string& uid) {
    const std::lock_guard lock(mutex);
    Transaction transaction(store->Db());
    std::optional<Player> player = store->Load(uid);
    if (!player) return;
    store->Link(platform, pid, uid);
    player->social.push_back({platform, pid});
    store->Save(*player);
    transaction.Commit();
}

std::string Game::IssueToken(const std::string& uid) {
    const std::lock_guard lock(mutex);
    Transaction transaction(store->Db());
    std::string token = NewToken(uid);
    transaction.Commit();
    return token;
}

// Only the hash is stored, so the returned text cannot be read back later; a client that loses it
// needs a new token. The caller provides the lock and, as IssueToken does, the transaction.
std::string Game::NewToken(const std::string& uid) {
    std::string token = Crypto::RandomToken(32);
    store->AddToken(uid, Crypto::Hash(token));
    return token;
}

}  // namespace qv::server
