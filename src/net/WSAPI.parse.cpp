/*
 * Turns a received frame into changes of the player's data and into notifications. ParseMessage
 * checks the size, reads the envelope and deals with a lack of currency itself; the rest goes to
 * HandleEvent for the server's events and to HandleAnswer for replies to commands. Those read the
 * record, apply it to the store or the held profile where it changes them, and post afterwards, so
 * a receiver that looks there sees the new state. A record that cannot be read throws, and the
 * catch in ParseMessage ends that frame with a log line. The purchase counts shared with the
 * sending side decide whom a purchase error belongs to.
 */
#include "net/WSAPI.h"

#include <nlohmann/json.hpp>

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "model/AnnouncementActedData.h"
#include "model/AnnouncementData.h"
#include "model/BuySkinData.h"
#include "model/ClaimDailyBonusData.h"
#include "model/ClaimMissionData.h"
#include "model/Credentials.h"
#include "model/DailyGiftData.h"
#include "model/JsonRead.h"
#include "model/LoginInfo.h"
#include "model/MatchData.h"
#include "model/MissionCompletion.h"
#include "model/PostMatchData.h"
#include "model/PreMatchData.h"
#include "model/PurchasedData.h"
#include "model/QVAlertData.h"
#include "model/QVPlayerProfileData.h"
#include "model/ResetSkillsData.h"
#include "model/SelectableAccountData.h"
#include "model/SkipMissionData.h"
#include "model/UpgradeSkillData.h"
#include "model/UserDataManager.h"
#include "model/WSMessage.h"
#include "net/NetTexts.h"
#include "net/RegisterLoginManager.h"

namespace qv {

using QVConstants::AlertActionType;
using QVConstants::AlertType;
using QVConstants::NavigationType;
using QVConstants::NotifType;

namespace {

UserDataManager& PlayerStore() {
    return *UserDataManager::Instance();
}

// An answer that changes the profile needs one; without it the frame fails like one that lacks a part.
QVProfile& Profile() {
    QVProfile* profile = PlayerStore().Profile();
    if (!profile) throw RecordError("no profile is held for this answer");
    return *profile;
}

// std::any is cast back by exact type, so the type given here is a contract with the receivers:
// true goes as a bool, message.Error as a std::string.
void Post(const WSAPI* sender, NotifType type, std::any data = {}) {
    NotificationCenter::Post(sender, type, std::move(data));
}

std::vector<int> ReadInts(const Json& data) {
    if (!data.is_array()) throw RecordError("the answer's data is not an array");
    std::vector<int> values;
    // The label carries the position, d[1] for the second element, so that an error can name it.
    for (size_t i = 0; i < data.size(); ++i) values.push_back(JsonReader::AsInt(data[i], fmt::format("d[{}]", i)));
    return values;
}

int ReadInt(const Json& data) {
    return JsonReader::AsInt(data, "d");
}

// "something_went_wrong" for an answer of `message`'s command: the screen that waits for that answer knows it by this.
QVAlertData UnknownErrorOf(const WSMessage& message) {
    QVAlertData alert = NetTexts::UnknownErrorAlert();
    alert.Reply = message.Reply;
    return alert;
}

// The answers whose data carries a login token or a session key.
bool CarriesCredentials(const WSMessage& message) {
    // A new command whose answer holds a secret has to be added here: both the log line and the
    // warning for an unreadable answer rely on this test.
    return message.Reply == "login" || message.Reply == "get_social_account_credentials";
}

}  // namespace

std::string WSAPI::LogLine(std::string_view text, const WSMessage& message) {
    if (!CarriesCredentials(message)) return fmt::format("WSAPI Received -> {}", text);
    // Built anew from the command, the name and the error, so a key added to the data later cannot
    // slip into the log.
    Json shown{{"r", message.Reply}, {"n", message.Name}, {"e", message.Error}};
    return fmt::format("WSAPI Received -> {}", shown.dump());
}

void WSAPI::ParseMessage(std::string_view text) {
    // The limit is 1 << 20, or 1048576 bytes; a frame of exactly that size still passes. The test
    // comes before parsing, so a frame over it costs no parse.
    if (text.size() > MaxFrameBytes) {
        Log::Warning("On message error: a frame of {} bytes is over the limit", text.size());
        return;
    }
    // The message outlives the first try because the second catch needs its command: an unreadable
    // envelope has none to offer, an unreadable record does.
    std::optional<WSMessage> parsed;
    try {
        parsed.emplace(WSMessage::Parse(text));
    } catch (const std::exception&) {
        // Neither the text nor the reader's words: either may hold a token.
        Log::Warning("On message error: a frame of {} bytes that is not a message", text.size());
        return;
    }
    const WSMessage& message = *parsed;
    Log::Debug("{}", LogLine(text, message));
    try {
        // Tested before the split below, so a lack of currency gets the same alert whatever
        // command it answers, and PurchaseError does not see it.
        if (message.Error == "not_enough_gem" || message.Error == "not_enough_coin") {
            // Only a coin or gem purchase can lack the currency.
            if (message.Reply == "purchase" && currencyPurchases > 0) --currencyPurchases;
            const bool gem = message.Error == "not_enough_gem";
            const NavigationType section = gem ? NavigationType::shop_gem_section : NavigationType::shop_coin_section;
            // This can run long after the function has returned, so it holds the section by value
            // and posts without a sender rather than keep a pointer to this object.
            const auto navigate = [section] {
                NotificationCenter::Post(nullptr, NotifType::NavigateToMenu, std::vector<NavigationType>{section});
            };
            QVAlertData alert(AlertType::attention, NetTexts::UpperText(message.Error), AlertActionType::go_shop,
                              navigate);
            alert.Reply = message.Reply;
            Post(this, NotifType::ShowAlertPopup, std::move(alert));
            return;
        }
        if (message.IsEvent())
            HandleEvent(message);
        else
            HandleAnswer(message);
    } catch (const std::exception& error) {
        // A reader names the key that failed, never its value.
        if (CarriesCredentials(message))
            Log::Warning("On message error: the \"{}\" answer cannot be read", message.Reply);
        else
            Log::Warning("On message error: {}", error.what());
        // The search waits for this answer with no way back: an unreadable one ends it as a refusal would.
        if (message.Reply == "pre_match") Post(this, NotifType::ShowAlertPopup, UnknownErrorOf(message));
    }
}

// With 1 receipt and 0 coin or gem purchases out, the error is the receipt's and IapFailed goes
// out. With 0 and 2, the second count falls to 1 and the player gets the alert. With 1 and 1
// neither count moves: the alert is shown and the receipt stays undecided.
void WSAPI::PurchaseError(const WSMessage& message) {
    if (receiptPurchases > 0 && currencyPurchases == 0) {
        --receiptPurchases;
        return Post(this, NotifType::IapFailed, message.Error);
    }
    if (receiptPurchases == 0) {
        // No receipt waits for an answer on this socket: the error is a coin or gem purchase's.
        if (currencyPurchases > 0) --currencyPurchases;
    } else {
        // Either may be the one refused, and taking it for the receipt's could complete toward the store a purchase
        // the server never credited. The paid one stays pending and is handed off again after the next login.
        Log::Info("A purchase error that may answer a coin or gem purchase is not taken for the store's");
    }
    Post(this, NotifType::HideMainLoadingLayout);
    Post(this, NotifType::ShowAlertPopup, UnknownErrorOf(message));
}

void WSAPI::HandleEvent(const WSMessage& message) {
    const Json& data = *message.Data;
    if (message.Name == "disconnect") {
        if (!data.is_string() || data.get<std::string>() != "multiple_connections") return;
        _throwSocketDisconnected = false;
        Post(this, NotifType::ShowAlertPopup,
             QVAlertData(AlertType::warning, NetTexts::Text("multiple_connections"), AlertActionType::ok, [] {
                 if (Engine* engine = Engine::Current()) engine->Quit();
             }));
    } else if (message.Name == "mc") {
        if (message.HasError()) return;
        UserDataManager& store = PlayerStore();
        const std::string local = store.Profile() ? store.Profile()->UId : std::string();
        const qv::GroupParams group = store.GroupParams() ? *store.GroupParams() : qv::GroupParams();
        // Two objects are read from the same data, so a change to the one in LastMatchData does
        // not show in the one in LastCliendMatchData. Receivers share the first.
        auto first = std::make_shared<MatchData>(data, local, group);
        auto second = std::make_shared<MatchData>(data, local, group);
        store.LastMatchData = first;
        store.LastCliendMatchData = second;
        Post(this, NotifType::MatchCreated, first);
    }
}

// The order of the tests matters: login, purchase, pre_match and the social commands deal with
// their errors first, then one general test drops the other errors, and the chain after it sees
// successes only.
void WSAPI::HandleAnswer(const WSMessage& message) {
    const std::string& r = message.Reply;
    const Json& data = *message.Data;
    UserDataManager& store = PlayerStore();

    if (r == "login") {
        // "not_found" goes out on the bus, while other refusals go straight to the login manager.
        if (message.Error == "not_found") return Post(this, NotifType::LoginError);
        if (message.HasError()) {
            if (RegisterLoginManager* login = RegisterLoginManager::Instance()) login->LoginRefused();
            return;
        }
        // Read before the flag is set, so an answer that cannot be read does not count as a login.
        LoginInfo info(data);
        LoggedIn = true;
        return Post(this, NotifType::LoggedIn, info);
    }
    if (r == "purchase" && message.HasError()) return PurchaseError(message);
    // The search has no way back once its request is out: a refusal ends it at once, with the reason unknown.
    if (r == "pre_match" && message.HasError()) return Post(this, NotifType::ShowAlertPopup, UnknownErrorOf(message));
    if (r == "social_link" || r == "social_unlink") {
        if (message.HasError()) {
            if (message.Error == "id_already_linked") {
                std::vector<SelectableAccountData> accounts;
                if (!data.is_array()) throw RecordError("d: not an array");
                for (const Json& element : data) accounts.emplace_back(element);
                Post(this, NotifType::FBLoginErrorIdAlreadyLinked, accounts);
            } else if (message.Error == "already_linked") {
                Post(this, NotifType::ShowAlertPopup,
                     QVAlertData(AlertType::attention, NetTexts::Text("fb_login_already_linked"), AlertActionType::ok));
            }
            return Post(this, NotifType::SocialLoginError);
        }
        Profile().UpdateSocialLogins(data);
        return Post(this, NotifType::SocialLoginsChanged);
    }
    // A refused skip_mission, for one, ends here without a notification. A command whose screen
    // must hear of a refusal needs its own test above this line.
    if (message.HasError()) return;

    const ReadContext context = store.Context();
    if (r == "my_profile") {
        Post(this, NotifType::ProfileReceived, std::make_shared<QVProfile>(data, context, store.Profile()));
    } else if (r == "league_data") {
        // The new object is complete before it is assigned, so a bad answer leaves the earlier
        // league data in place.
        store.LeagueData = qv::LeagueData(data, store.ServerDeltaTimeSec);
        Post(this, NotifType::LeagueDataReceived);
    } else if (r == "select_booster" || r == "select_boosters") {
        std::vector<int> boosters = ReadInts(data);
        Profile().UpdateSelectedBoosters(std::move(boosters));
        Post(this, NotifType::SelectedBoosterChanged);
    } else if (r == "select_bar") {
        store.UpdateSelectedBar(ReadInt(data));
        Post(this, NotifType::SelectedBarChanged);
        Post(this, NotifType::UpdateMainPage);
    } else if (r == "unlock_booster_slot") {
        Profile().UnlockedBoosterSlot(data);
        Post(this, NotifType::UnlockedBoosterSlot);
        Post(this, NotifType::UpdatePages);
    } else if (r == "pre_match") {
        const JsonReader reader(data, "d");
        const std::string local = store.Profile() ? store.Profile()->UId : std::string();
        const qv::GroupParams group = store.GroupParams() ? *store.GroupParams() : qv::GroupParams();
        // Both parts are read before the store is touched: if "pm_data" is missing, the store
        // keeps its state and the catch in ParseMessage ends the search with an alert.
        auto match = std::make_shared<MatchData>(reader.Required("match"), local, group);
        const PreMatchData pm(reader.Required("pm_data"));
        // The same object goes to the store and to the receivers, so this has to be set before
        // either gets it.
        match->IsMulti = false;
        store.PreMatch(pm, match);
        Post(this, NotifType::PreMatchReceived, match);
    } else if (r == "post_match") {
        const JsonReader reader(data, "d");
        PostMatchData pm(reader.Required("pm_data"), store.ServerDeltaTimeSec);
        // Absent and empty differ: without "missions_comp" the store gets nullopt, not an empty
        // list.
        std::optional<std::vector<MissionCompletion>> missions;
        if (reader.Has("missions_comp")) missions = MissionCompletion::ReadAll(reader.Required("missions_comp"));
        store.PostMatch(pm, std::move(missions));
        Post(this, NotifType::PostMatchReceived, pm);
        Post(this, NotifType::UpdateHeaderInventoryMainPage);
    } else if (r == "use_booster") {
        const JsonReader reader(data, "d");
        Profile().SelectedBoosters = reader.IntArray("selected_boosters");
    } else if (r == "upgrade_skill") {
        const UpgradeSkillData upgrade(data);
        Profile().SkillUpgraded(upgrade, context);
        // The payload differs by answer: true here, false after a claimed mission, none after a
        // match or an announcement. A receiver has to cope with all three.
        Post(this, NotifType::UpdateHeaderInventoryMainPage, true);
        Post(this, NotifType::SkillUpgraded, upgrade);
    } else if (r == "reset_skills") {
        const ResetSkillsData reset(data);
        Profile().ResetSkills(reset, context);
        Post(this, NotifType::SkillsRefreshed);
    } else if (r == "get_announcements") {
        if (!data.is_array()) throw RecordError("d: not an array");
        // Collected aside and moved in at the end, so one bad element leaves the held list whole.
        std::vector<AnnouncementData> announcements;
        for (const Json& element : data) announcements.emplace_back(element);
        Profile().Announcements = std::move(announcements);
        Post(this, NotifType::AnnouncementsReceived);
    } else if (r == "act_announcement") {
        const AnnouncementActedData acted(data, context.AllItems());
        Profile().ActAnnouncement(acted);
        Post(this, NotifType::UpdateHeaderInventoryMainPage);
        Post(this, NotifType::AnnActed, acted);
    } else if (r == "delete_announcement") {
        const int id = JsonReader(data, "d").Int("ann_id");
        Profile().DeleteAnnouncement(id);
        Post(this, NotifType::AnnDeleted, id);
    } else if (r == "skip_mission") {
        const SkipMissionData skipped(data);
        Profile().SkipMission(skipped);
        Post(this, NotifType::MissionSkipped, skipped);
    } else if (r == "claim_mission") {
        const ClaimMissionData claimed(data, context.AllItems());
        Profile().MissionClaimed(claimed);
        Post(this, NotifType::UpdateHeaderInventoryMainPage, false);
        Post(this, NotifType::MissionClaimed, claimed);
    } else if (r == "buy_skin") {
        const BuySkinData bought(data);
        Profile().SkinBought(bought);
        Post(this, NotifType::SkinBought);
    } else if (r == "change_nickname") {
        if (!data.is_string()) throw RecordError("d: not a text");
        Profile().NicknameChanged(data.get<std::string>());
        Post(this, NotifType::UpdateHeader, false);
        Post(this, NotifType::UpdateNickname);
    } else if (r == "claim_db") {
        const ClaimDailyBonusData claimed(data, context.AllItems());
        Profile().UpdateWithClaimDBData(claimed);
        Post(this, NotifType::UpdateHeaderInventoryMainPage, false);
        Post(this, NotifType::DBClaimed, claimed);
    } else if (r == "claim_daily_gift") {
        const DailyGiftData gift(data, context.AllItems());
        QVProfile& profile = Profile();
        profile.UpdateWithRewardsData(gift.Box.Rewards);
        profile.DailyGiftAvailable = false;
        Post(this, NotifType::DailyGiftClaimed);
        Post(this, NotifType::ShowBoxRewardsPopup, gift.Box);
    } else if (r == "claim_video_promo") {
        Profile().VideoPromoClaimed(data);
        Post(this, NotifType::VideoPromoClaimed, data);
    } else if (r == "purchase") {
        // The answer's name tells a receipt's from a coin or gem purchase's. The count falls
        // before the record is read, since an unreadable answer has still been given. With 1 and 1
        // out, an "iap_purchase" leaves 0 receipts and 1 other, and a later error is then surely
        // the other's.
        int& due = message.Name == "iap_purchase" ? receiptPurchases : currencyPurchases;
        if (due > 0) --due;
        const PurchasedData purchased(data, context.AllItems());
        Profile().UpdateWithPurchaseData(purchased);
        Post(this, NotifType::UpdateInventory);
        // Without a product list a purchase counts as no box and takes the StorePurchased way.
        if (store.Products() && store.Products()->IsBox(purchased.ProductId)) {
            Post(this, NotifType::ShowBoxRewardsPopup, purchased.Box);
            Post(this, NotifType::UpdateHeader, false);
        } else {
            Post(this, NotifType::StorePurchased, purchased);
        }
        // Comes last, after the profile has the goods: if the record cannot be read, the throw
        // skips this line and the purchase is not reported as granted.
        if (message.Name == "iap_purchase") Post(this, NotifType::IapSuccessfull, purchased.ProductId);
    } else if (r == "player_profile") {
        Post(this, NotifType::PlayerProfileReceived, QVPlayerProfileData(data));
    } else if (r == "get_friends") {
        Profile().UpdateFriends(data);
        Post(this, NotifType::GotFriends);
    } else if (r == "delete_friend") {
        Profile().DeleteFriend(data);
        Post(this, NotifType::FriendDeleted);
    } else if (r == "sync_fb_friends") {
        // An answer that comes before the first league data fails like an unreadable one and is
        // only logged.
        if (!store.LeagueData) throw RecordError("no league data is held for this answer");
        store.LeagueData->UpdateWithSyncFbFriendsRes(data);
        Post(this, NotifType::FbFriendsSynced);
    } else if (r == "get_social_account_credentials") {
        // The credentials are not kept here: whoever takes the notification has to store or use
        // them.
        const JsonReader reader(data, "d");
        Post(this, NotifType::GetNewLoginCredentials, Credentials(reader.String("uid"), reader.String("token")));
    }
}

}  // namespace qv
