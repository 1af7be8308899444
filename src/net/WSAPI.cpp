/*
 * Keeps the socket to the game server and turns each command method into one JSON envelope.
 * Connecting makes a new client, whose events cross to the main thread and carry that client's
 * number, so that OnOpen, OnMessage, OnError and OnClose ignore those of a client already
 * replaced. Commands go out through Send and return nothing; the answer comes later through
 * ParseMessage, which picks its branch by the command's name, so a name changed here has to change
 * there too. The two purchase counts are raised here, lowered by the parser and set to 0 when a
 * socket opens or closes.
 */
#include "net/WSAPI.h"

#include <nlohmann/json.hpp>

#include "engine/core/Dispatcher.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "model/Credentials.h"
#include "model/MissionProgress.h"
#include "model/UserDataManager.h"
#include "model/WSCommand.h"
#include "net/NetDevice.h"
#include "net/RegisterLoginManager.h"
#include "platform/Network.h"

namespace qv {

using QVConstants::NotifType;

// While an attempt is still under way this starts another one, and the newer client takes the
// place of the older.
void WSAPI::ConnectToSocket() {
    shouldConnectToSocket = true;
    if (isConnected) return;
    StartConnection();
}

void WSAPI::StartConnection() {
    Log::Debug("StartConnection");
    Network* network = NetDevice::Current().network;
    if (!network) {
        Log::Warning("No network to open the game server's socket on");
        return;
    }
    // Replacing the client drops its events: only the newest connection speaks.
    const int mine = ++generation;
    // The handlers run later and hold the object through a Ref that is asked again on the main
    // thread: an event that outlives the object finds null and is dropped.
    const Ref<WSAPI> self(this);
    WebSocket::Handlers handlers;
    handlers.onOpen = [self, mine] {
        Dispatcher::Post([self, mine] {
            if (WSAPI* api = self.Get()) api->OnOpen(mine);
        });
    };
    handlers.onMessage = [self, mine](std::string text) {
        Dispatcher::Post([self, mine, text = std::move(text)] {
            if (WSAPI* api = self.Get()) api->OnMessage(mine, text);
        });
    };
    handlers.onError = [self, mine](std::string message) {
        Dispatcher::Post([self, mine, message = std::move(message)] {
            if (WSAPI* api = self.Get()) api->OnError(mine, message);
        });
    };
    handlers.onClose = [self, mine] {
        Dispatcher::Post([self, mine] {
            if (WSAPI* api = self.Get()) api->OnClose(mine);
        });
    };
    _ws = network->MakeWebSocket(NetDevice::Current().WsUrl(), std::move(handlers));
    Connect();
}

void WSAPI::Connect() {
    // All three must hold: after DisconnectFromSocket, StartConnection alone makes a client but
    // does not connect it; ConnectToSocket has to set the wish again.
    if (_ws && !isConnected && shouldConnectToSocket) _ws->Connect();
}

void WSAPI::DisconnectFromSocket() {
    shouldConnectToSocket = false;
    if (_ws && isConnected) _ws->Close();
}

void WSAPI::Send(const WSCommand& command) {
    if (!isConnected || !_ws) return;
    _ws->Send(command.ToJSON());
}

void WSAPI::OnOpen(int from) {
    if (from != generation) return;
    Log::Debug("WebSocket connected...");
    // Set before the notification, so that a receiver that sends a command straight away is not
    // turned down by Send, and its purchases count from 0.
    isConnected = true;
    currencyPurchases = 0;
    receiptPurchases = 0;
    NotificationCenter::Post(this, NotifType::SocketConnected);
}

void WSAPI::OnMessage(int from, const std::string& text) {
    if (from != generation) return;
    ParseMessage(text);
}

void WSAPI::OnError(int from, const std::string& message) {
    if (from != generation) return;
    Log::Debug("WebSocket error: {}", message);
}

void WSAPI::OnClose(int from) {
    if (from != generation) return;
    // The client is finished either way. What follows depends on whether it had opened: a failed
    // attempt posts nothing on the bus here and only tells the login.
    _ws.reset();
    if (!isConnected) {
        // A connection that never opened: the login that waits for it hears at once rather than after its limit.
        if (RegisterLoginManager* login = RegisterLoginManager::Instance()) login->ConnectionFailed();
        return;
    }
    LoggedIn = false;
    // The answers of a closed socket never come.
    currencyPurchases = 0;
    receiptPurchases = 0;
    // After the server's "multiple_connections" the loss goes unannounced, while the state is
    // cleared all the same.
    if (_throwSocketDisconnected) {
        Log::Debug("Socket Disconnected Calling");
        NotificationCenter::Post(this, NotifType::SocketDisconnected);
    }
    isConnected = false;
}

void WSAPI::OnDestroy() {
    // The client's thread must not outlive the handlers' target.
    _ws.reset();
    QVSingleton<WSAPI>::OnDestroy();
}

namespace {

// Starting from Json::array() sends an empty list as []; a default Json without a push_back would
// go out as null.
Json IntArray(const std::vector<int>& values) {
    Json array = Json::array();
    for (const int v : values) array.push_back(v);
    return array;
}

}  // namespace

// Absent credentials go out as empty texts rather than as missing keys, so the record has the same
// six keys each time.
void WSAPI::Login(const Credentials& credentials) {
    const UserDataManager* store = UserDataManager::Instance();
    const NetDevice& device = NetDevice::Current();
    Send(WSCommand("login", Json{{"uid", credentials.UId.value_or("")},
                                 {"token", credentials.Token.value_or("")},
                                 {"platform", device.ios ? "ios" : "android"},
                                 {"version", device.appVersion},
                                 {"dev_id", device.deviceId},
                                 {"idfa", store ? store->Idfa : std::string()}}));
}

void WSAPI::GetMyProfile() {
    Send(WSCommand("my_profile"));
}
void WSAPI::GetLeagueData() {
    Send(WSCommand("league_data"));
}
// Slot 0 goes out as 1. The answer brings the whole selection, as that of select_boosters does,
// and replaces the one held.
void WSAPI::SelectBooster(int slot, int itemId) {
    Send(WSCommand("select_booster", Json{{"slot", slot + 1}, {"item_id", itemId}}));
}
void WSAPI::SelectBoosters(const std::vector<int>& itemIds) {
    Send(WSCommand("select_boosters", Json{{"boosters", IntArray(itemIds)}}));
}
void WSAPI::UnlockBoosterSlot() {
    Send(WSCommand("unlock_booster_slot"));
}
void WSAPI::SelectBar(int itemId) {
    Send(WSCommand("select_bar", Json{{"item_id", itemId}}));
}
void WSAPI::BuySkin(int itemId) {
    Send(WSCommand("buy_skin", Json{{"item_id", itemId}}));
}
void WSAPI::PreMatch(int arena) {
    Send(WSCommand("pre_match", Json{{"arena", arena}}));
}

// The five counters at the end are neighbouring ints: two swapped at a call still compile and
// report wrong numbers. Here "mid" is the match, while in the mission commands it is the mission.
void WSAPI::PostMatch(const std::string& matchId, int score1, int score2, const std::vector<MissionProgress>& progress,
                      const std::vector<int>& usedBoosters1, const std::vector<int>& usedBoosters2, int curvedHits,
                      int curvedGoals, int speedUps, int emotes, int ownGoals) {
    Json missions = Json::array();
    // The text that EnumName gives crosses the wire, so it is part of the protocol, here and in
    // UpgradeSkill.
    for (const MissionProgress& p : progress)
        missions.push_back(Json{{"type", std::string(EnumName(p.MType))}, {"delta", p.Delta}});
    Send(WSCommand("post_match", Json{{"mid", matchId},
                                      {"p1s", score1},
                                      {"p2s", score2},
                                      {"curved_hit_count", curvedHits},
                                      {"curved_goal_count", curvedGoals},
                                      {"speed_up_count", speedUps},
                                      {"emote_count", emotes},
                                      {"own_goal", ownGoals},
                                      {"mis_progress", missions},
                                      {"p1_used_boosters", IntArray(usedBoosters1)},
                                      {"p2_used_boosters", IntArray(usedBoosters2)}}));
}

// The key is "bid" here, but "b_id" in the datagram command of the same name.
void WSAPI::UseBooster(int boosterId) {
    Send(WSCommand("use_booster", Json{{"bid", boosterId}}));
}
void WSAPI::UpgradeSkill(QVConstants::SkillType type) {
    Send(WSCommand("upgrade_skill", Json{{"stype", std::string(EnumName(type))}}));
}
void WSAPI::ResetSkills() {
    Send(WSCommand("reset_skills"));
}
void WSAPI::GetAnnouncements() {
    Send(WSCommand("get_announcements"));
}
void WSAPI::ActAnnouncement(int announcementId) {
    Send(WSCommand("act_announcement", Json{{"ann_id", announcementId}}));
}
void WSAPI::DeleteAnnouncement(int announcementId) {
    Send(WSCommand("delete_announcement", Json{{"ann_id", announcementId}}));
}
void WSAPI::SkipMission(int missionId) {
    Send(WSCommand("skip_mission", Json{{"mid", missionId}}));
}
void WSAPI::ClaimMission(int missionId) {
    Send(WSCommand("claim_mission", Json{{"mid", missionId}}));
}
void WSAPI::ChangeNickname(const std::string& nickname) {
    Send(WSCommand("change_nickname", Json{{"nickname", nickname}}));
}
void WSAPI::Purchase(const std::string& productId) {
    // Counted only while connected, because Send drops the command otherwise and no answer would
    // lower the count again.
    if (isConnected) ++currencyPurchases;
    SendPurchase(productId, "", "", "", "", "");
}
void WSAPI::Purchase(const std::string& productId, const std::string& store, const std::string& receipt,
                     const std::string& transactionId, const std::string& currency, const std::string& cost) {
    if (isConnected) ++receiptPurchases;
    SendPurchase(productId, store, receipt, transactionId, currency, cost);
}
// Both kinds of purchase go out under one command name. The parser tells their answers apart by
// the answer's own name or, for an error, by the two counts.
void WSAPI::SendPurchase(const std::string& productId, const std::string& store, const std::string& receipt,
                         const std::string& transactionId, const std::string& currency, const std::string& cost) {
    Send(WSCommand("purchase", Json{{"product_id", productId},
                                    {"store", store},
                                    {"receipt", receipt},
                                    {"txn_id", transactionId},
                                    {"currency", currency},
                                    {"cost", cost}}));
}
void WSAPI::ClaimDailyGift() {
    Send(WSCommand("claim_daily_gift"));
}
void WSAPI::ClaimDailyBonus() {
    Send(WSCommand("claim_db"));
}
void WSAPI::ClaimVideoPromo() {
    Send(WSCommand("claim_video_promo"));
}
void WSAPI::SocialLink(const std::string& platform, const std::string& platformUserId,
                       const std::string& platformToken) {
    Send(WSCommand("social_link", Json{{"s_platform", platform}, {"pid", platformUserId}, {"ptoken", platformToken}}));
}
void WSAPI::SocialUnLink(const std::string& platform) {
    Send(WSCommand("social_unlink", Json{{"s_platform", platform}}));
}
// The answer is applied to the league data held, so the league data has to be received first.
void WSAPI::SyncFbFriends(const std::vector<std::string>& ids) {
    Send(WSCommand("sync_fb_friends", Json{{"fb_ids", ids}}));
}
void WSAPI::GetFriends() {
    Send(WSCommand("get_friends"));
}
void WSAPI::DeleteFriend(const std::string& friendId) {
    Send(WSCommand("delete_friend", Json{{"friend_id", friendId}}));
}
// The platform's key is "social_platform" here and "s_platform" in the link commands. The answer
// carries a token, so the parser's log leaves its data out, going by this command's name.
void WSAPI::GetSocialAccountCredentials(const std::string& platform, const std::string& userId,
                                        const std::string& platformUserId, const std::string& platformToken) {
    Send(WSCommand(
        "get_social_account_credentials",
        Json{{"social_platform", platform}, {"uid", userId}, {"pid", platformUserId}, {"ptoken", platformToken}}));
}
void WSAPI::GetPlayerProfile(const std::string& userId) {
    Send(WSCommand("player_profile", Json{{"uid", userId}}));
}
// MatchCreated comes from the server's "mc" event, not from an answer under this name.
void WSAPI::FindMatch() {
    Send(WSCommand("find_match"));
}
void WSAPI::StopFinding() {
    Send(WSCommand("stop_finding"));
}
void WSAPI::RefillLife() {
    Send(WSCommand("refill_life"));
}
void WSAPI::GetLife() {
    Send(WSCommand("get_life"));
}

}  // namespace qv
