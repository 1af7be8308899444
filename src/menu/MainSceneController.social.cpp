/*
 * Opens the menu's social, account, reward and league popups and gives them their data and
 * commands. Most methods go through OpenPopup, which loads a layout and hands the typed popup to a
 * setup step; ItemSprites and the other sprite lists supply the pictures. The popups receive
 * lambdas in place of the socket or the social network, and those lambdas look the service up when
 * pressed, so a popup may stay open while a service goes away. Data from a notification is copied
 * into the setup step, because the notification may be gone when the layout is ready.
 */
#include "menu/MainSceneController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ParseJson.h"
#include "engine/scene/Node.h"
#include "frame/NotifType.h"
#include "frame/Notification.h"
#include "frame/QVPopupBase.h"
#include "kit/Texts.h"
#include "menu/widgets/RewardArt.h"
#include "model/QVAllItemsData.h"
#include "model/QVPlayerProfileData.h"
#include "model/QVProfile.h"
#include "model/SelectableAccountData.h"
#include "model/UserDataManager.h"
#include "net/NetDevice.h"
#include "net/RegisterLoginManager.h"
#include "net/WSAPI.h"
#include "platform/SocialNetwork.h"
#include "popups/AccountSelectPopup/AccountSelectPopup.h"
#include "popups/ChangeNicknamePopup/ChangeNicknamePopup.h"
#include "popups/DailyBonusPopup/DailyBonusPopup.h"
#include "popups/DailyMissionsPopup/DailyMissionsPopup.h"
#include "popups/FriendsPopup/FriendsPopup.h"
#include "popups/LeaderboardPopup/LeaderboardPopup.h"
#include "popups/LeaderboardRankUpdatePopup/LeaderboardRankUpdatePopup.h"
#include "popups/LeagueListPopup/LeagueListPopup.h"
#include "popups/LevelUpPopup/QVLevelUpPopup.h"
#include "popups/NotifCenterDetailedNotifPopup/NotifCenterDetailedNotifPopup.h"
#include "popups/NotifCenterPopup/NotifCenterPopup.h"
#include "popups/ProfilePopup/QVPlayerProfile.h"
#include "popups/RatePopup/RatePopup.h"
#include "popups/SettingsPopup/SettingsPopup.h"

namespace qv {
namespace {

using QVConstants::NotifType;

// May be null, so callers test the result. It is fetched for each command and not stored, which
// keeps an open popup from holding an old pointer.
WSAPI* Socket() {
    return WSAPI::Instance();
}

SocialNetwork* Social() {
    return NetDevice::Current().social;
}

bool SocialLoggedIn() {
    // The order matters: a missing network is ruled out first, and the login is asked about only
    // once the network is initialized.
    SocialNetwork* social = Social();
    return social && social->IsInitialized() && social->IsLoggedIn();
}

// Without a network or a token the result is a default SocialToken, so callers can read its fields
// without a check.
SocialToken SocialAccess() {
    SocialNetwork* social = Social();
    std::optional<SocialToken> token = social ? social->AccessToken() : std::nullopt;
    return token ? *token : SocialToken{};
}

/// The ids in the "data" list of the network's friends answer; nothing when the answer is not such a list.
std::optional<std::vector<std::string>> FriendIds(const std::string& answer) {
    const Json json = ParseJson(answer);
    // Separates a bad answer from an empty list: no "data" array gives nullopt, while {"data": []}
    // gives an empty vector, meaning no friends were listed.
    if (!json.is_object() || !json.contains("data") || !json["data"].is_array()) return std::nullopt;
    std::vector<std::string> ids;
    // Entries without a text id are skipped and the others kept: {"data": [{"id": "7"}, {"name":
    // "x"}]} gives just "7".
    for (const auto& entry : json["data"])
        if (entry.is_object() && entry.contains("id") && entry["id"].is_string()) ids.push_back(entry["id"]);
    return ids;
}

// Bundles what the settings popup may do with the network and the socket, so the popup needs
// neither of them directly.
SettingsPopup::Social SettingsCalls() {
    SettingsPopup::Social calls;
    calls.IsLoggedIn = SocialLoggedIn;
    // The done callback runs even without a login manager, so the popup is not left waiting. It is
    // tested in that branch because an empty std::function throws when called.
    calls.Login = [](std::function<void()> done) {
        if (RegisterLoginManager* login = RegisterLoginManager::Instance())
            login->ConnectFacebook(std::move(done));
        else if (done)
            done();
    };
    calls.LogOut = [] {
        if (SocialNetwork* social = Social()) social->LogOut();
    };
    // User id and token are read at each call, so a login made while the settings are open is
    // picked up.
    calls.UserId = [] { return SocialAccess().userId; };
    calls.Token = [] { return SocialAccess().token; };
    calls.RequestFriendIds = [](std::function<void(std::optional<std::vector<std::string>>)> done) {
        SocialNetwork* social = Social();
        // A missing network is reported as nullopt, the same result as a failed or unreadable
        // answer, so the popup has one failure case to handle.
        if (!social) return done(std::nullopt);
        social->GraphGet("/me/friends", [done = std::move(done)](std::optional<std::string> answer) {
            done(answer ? FriendIds(*answer) : std::nullopt);
        });
    };
    calls.SocketLoggedIn = [] { return Socket() && Socket()->LoggedIn; };
    calls.DisconnectFromSocket = [] {
        if (WSAPI* ws = Socket()) ws->DisconnectFromSocket();
    };
    calls.SocialLink = [](const std::string& platform, const std::string& id, const std::string& token) {
        if (WSAPI* ws = Socket()) ws->SocialLink(platform, id, token);
    };
    calls.SocialUnLink = [](const std::string& platform) {
        if (WSAPI* ws = Socket()) ws->SocialUnLink(platform);
    };
    calls.SyncFbFriends = [](const std::vector<std::string>& ids) {
        if (WSAPI* ws = Socket()) ws->SyncFbFriends(ids);
    };
    return calls;
}

// Builds the picture list anew on each call. The setup steps call it after the layout has loaded,
// so it reflects the catalogue of that moment.
RewardSprites Rewards() {
    return RewardSprites{MainSceneController::ItemSprites()};
}

std::string AppVersion() {
    return NetDevice::Current().appVersion;
}

/// Makes the popup of `key` under the popup layer and hands it to `fill`, which sets it up and slides it in. A layout
/// without the expected component still slides in through the popup base, so that nothing stays half open.
template <class T, class Fill>
void OpenPopup(MainSceneController& menu, const char* key, Fill fill) {
    // The loading veil and the page pause follow the default arguments of InstantiateAddressable.
    // If the load fails, fill is not called, and the request is released there.
    menu.InstantiateAddressable(key, menu.Popups.Get(), [fill = std::move(fill)](Node& node) {
        if (T* popup = node.Get<T>())
            fill(*popup);
        else if (auto* base = node.Get<QVPopupBase>())
            base->Show();
    });
}

}  // namespace

// Item pictures arranged by id: the picture of item n sits at index n - 1. Ids 1, 2 and 5 give
// five entries, with indices 2 and 3 empty. Without a catalogue the list is empty, so readers must
// check its size before indexing.
std::vector<std::string> MainSceneController::ItemSprites() {
    UserDataManager* store = UserDataManager::Instance();
    const QVAllItemsData* items = store ? store->Items() : nullptr;
    std::vector<std::string> sprites;
    if (!items) return sprites;
    int last = 0;
    // The size comes from the highest id, not from the number of items, as the ids may have gaps.
    // Starting from 0 keeps the size valid for an empty catalogue.
    for (const QVItemData& item : items->Items) last = std::max(last, item.Id);
    sprites.resize(last);
    // Ids the catalogue skips keep an empty picture, which the popups log and leave out.
    for (const QVItemData& item : items->Items)
        if (item.Id >= 1) sprites[item.Id - 1] = reward_art::ItemSprite(item);
    return sprites;
}

// Skins 1, 2 and 23 to 39, nineteen in all. Unlike the item pictures, the index does not follow
// the id: skin 23 is at index 2.
std::vector<std::string> MainSceneController::SkinTemplates() {
    std::vector<std::string> skins{reward_art::SkinSprite(1), reward_art::SkinSprite(2)};
    for (int id = 23; id <= 39; ++id) skins.push_back(reward_art::SkinSprite(id));
    return skins;
}

std::vector<std::string> MainSceneController::CurrencySprites() {
    return {"icons/coin", "icons/gem", "icons/skill_point", "icons/life", "icons/xp"};
}

// Eight boxes without gaps, so box n is at index n - 1.
std::vector<std::string> MainSceneController::BoxSprites() {
    std::vector<std::string> boxes;
    for (int id = 1; id <= 8; ++id) boxes.push_back(reward_art::BoxSprite(id, false));
    return boxes;
}

// Called from SubscribeAll. These popups open from notifications with their own payloads; the
// others here are opened by a direct call.
void MainSceneController::SubscribeSocial() {
    subscribeNotification(NotifType::PlayerProfileReceived, &MainSceneController::ShowPlayerProfile);
    subscribeNotification(NotifType::ShowAccountSelect, &MainSceneController::ShowAccountSelectPopup);
    subscribeNotification(NotifType::ShowChangeNicknamePopup, &MainSceneController::ShowChangeNickNamePopup);
    subscribeNotification(NotifType::ShowLevelUp, &MainSceneController::ShowLevelUp);
}

void MainSceneController::ShowLevelUp(const Notification& notification) {
    const auto* rewards = std::any_cast<std::vector<Reward>>(&notification.Data);
    // The counters are refreshed whether or not the payload holds rewards, and before the popup is
    // requested.
    SkillsRefreshed();
    UserDataManager* store = UserDataManager::Instance();
    const QVProfile* p = store ? store->Profile() : nullptr;
    // Level and rewards are captured by value, since the profile may be replaced while the layout
    // loads. Without a profile the level is 0, and without a reward list the popup gets an empty
    // one.
    OpenPopup<QVLevelUpPopup>(
        *this, QVLevelUpPopup::AssetKey,
        [level = p ? p->Level.Level : 0, rewards = rewards ? *rewards : std::vector<Reward>{}](QVLevelUpPopup& popup) {
            popup.Init(level, CurrencySprites(), ItemSprites(), rewards);
        });
}

void MainSceneController::ShowSettingsPopup() {
    // Init comes before Show, so the login state and the version are in place when the popup
    // slides in.
    OpenPopup<SettingsPopup>(*this, SettingsPopup::AssetKey, [](SettingsPopup& popup) {
        popup.Init(SettingsCalls(), AppVersion());
        popup.Show();
    });
}

void MainSceneController::ShowFriendsPopup() {
    // Commands are set before Show, so the popup can ask for the friends list as soon as it opens.
    // The first command fetches the list and the second deletes the friend with the given uid.
    OpenPopup<FriendsPopup>(*this, FriendsPopup::AssetKey, [](FriendsPopup& popup) {
        popup.SetCommands({[] {
                               if (WSAPI* ws = Socket()) ws->GetFriends();
                           },
                           [](const std::string& uid) {
                               if (WSAPI* ws = Socket()) ws->DeleteFriend(uid);
                           }});
        popup.Show();
    });
}

void MainSceneController::ShowLeaderbaord() {
    // The three entries passed to Init are, in order, opening a player's profile, sending an
    // invitation and asking whether the player is logged in to the network. The profile command
    // only sends a request; the popup for it opens when PlayerProfileReceived arrives.
    OpenPopup<LeaderboardPopup>(*this, LeaderboardPopup::AssetKey, [](LeaderboardPopup& popup) {
        popup.Init({[](const std::string& uid) {
                        if (WSAPI* ws = Socket()) ws->GetPlayerProfile(uid);
                    },
                    [] {
                        if (SocialNetwork* social = Social())
                            social->SendAppInvite(kit::Localized("fb_friend_invite_req_desc"));
                    },
                    SocialLoggedIn});
        popup.Show();
    });
}

// The optional onComplete gets the popup's node from the callback given to Show, not right after
// loading, so it can work with a popup that has been shown. If the layout lacks the expected
// component, it is not called.
void MainSceneController::ShowDailyMissions(std::function<void(Node&)> onComplete) {
    OpenPopup<DailyMissionsPopup>(*this, DailyMissionsPopup::AssetKey, [onComplete](DailyMissionsPopup& popup) {
        popup.Init(Rewards(), {[](int id) {
                                   if (WSAPI* ws = Socket()) ws->ClaimMission(id);
                               },
                               [](int id) {
                                   if (WSAPI* ws = Socket()) ws->SkipMission(id);
                               }});
        popup.Show([onComplete](DailyMissionsPopup& shown) {
            if (onComplete) onComplete(shown.GetNode());
        });
    });
}

void MainSceneController::ShowAnnouncementsPopup() {
    // The first command acts on an announcement and the second deletes it; both pass the
    // announcement's id to the socket.
    OpenPopup<NotifCenterPopup>(*this, NotifCenterPopup::AssetKey, [](NotifCenterPopup& popup) {
        popup.Init(Rewards(), {[](int id) {
                                   if (WSAPI* ws = Socket()) ws->ActAnnouncement(id);
                               },
                               [](int id) {
                                   if (WSAPI* ws = Socket()) ws->DeleteAnnouncement(id);
                               }});
        popup.Show();
    });
}

// The id comes from the second number of the navigation request and is 0 when the request has
// none.
void MainSceneController::ShowDetailedAnnouncement(int id) {
    OpenPopup<NotifCenterDetailedNotifPopup>(*this, NotifCenterDetailedNotifPopup::AssetKey,
                                             [id](NotifCenterDetailedNotifPopup& popup) {
                                                 popup.Init(id);
                                                 popup.Show();
                                             });
}

void MainSceneController::ShowPlayerProfile(const Notification& notification) {
    const auto* data = std::any_cast<QVPlayerProfileData>(&notification.Data);
    // A payload of another type still opens the popup, with a default profile. The copy is made
    // here because the notification is only borrowed.
    QVPlayerProfileData profile = data ? *data : QVPlayerProfileData();
    OpenPopup<QVPlayerProfile>(*this, QVPlayerProfile::AssetKey,
                               [profile = std::move(profile)](QVPlayerProfile& popup) {
                                   popup.Init(profile, ItemSprites(), SkinTemplates());
                                   popup.Show();
                               });
}

// The payload is not used; the parameter is there to fit the handler signature that
// subscribeNotification expects.
void MainSceneController::ShowChangeNickNamePopup(const Notification&) {
    OpenPopup<ChangeNicknamePopup>(*this, ChangeNicknamePopup::AssetKey,
                                   [](ChangeNicknamePopup& popup) { popup.Show(); });
}

void MainSceneController::ShowAccountSelectPopup(const Notification& notification) {
    const auto* data = std::any_cast<std::vector<SelectableAccountData>>(&notification.Data);
    // With no account list in the payload the popup opens with an empty one.
    std::vector<SelectableAccountData> accounts = data ? *data : std::vector<SelectableAccountData>();
    OpenPopup<AccountSelectPopup>(
        *this, AccountSelectPopup::AssetKey, [accounts = std::move(accounts)](AccountSelectPopup& popup) {
            // Credentials are requested with the token held when the player picks an account, not
            // the one from when the popup opened. The command is set ahead of SetData, so it is in
            // place before any account is filled in.
            popup.GetSocialAccountCredentials = [](const std::string& uid) {
                const SocialToken access = SocialAccess();
                if (WSAPI* ws = Socket())
                    ws->GetSocialAccountCredentials(SettingsPopup::Platform, uid, access.userId, access.token);
            };
            popup.SetData(accounts);
            popup.Show();
        });
}

void MainSceneController::ShowDailyBonusPopup() {
    OpenPopup<DailyBonusPopup>(*this, DailyBonusPopup::AssetKey, [](DailyBonusPopup& popup) {
        // The popup's single command claims the bonus through the socket; without a socket the
        // press does nothing.
        popup.Init(Rewards(), {[] {
                       if (WSAPI* ws = Socket()) ws->ClaimDailyBonus();
                   }});
        popup.Show();
    });
}

void MainSceneController::ShowRatePopup() {
    OpenPopup<RatePopup>(*this, RatePopup::AssetKey, [](RatePopup& popup) { popup.Show(); });
}

void MainSceneController::ShowLeagueDetails(int isMyleaguePromoted) {
    OpenPopup<LeagueListPopup>(*this, LeagueListPopup::AssetKey, [isMyleaguePromoted](LeagueListPopup& popup) {
        // NavigateToMenu passes the request's id here, so the flag arrives as a number: 1 is
        // promoted, while 0, the default when no id is sent, and other values are not.
        popup.Init(isMyleaguePromoted == 1);
        popup.Show();
    });
}

// The coin change is captured by value and handed to Init before Show, so the amount is set when
// the popup appears.
void MainSceneController::ShowLeagueRankUpdatePopup(int deltaCoin) {
    OpenPopup<LeagueRankUpdatePopup>(*this, LeagueRankUpdatePopup::AssetKey, [deltaCoin](LeagueRankUpdatePopup& popup) {
        popup.Init(deltaCoin);
        popup.Show();
    });
}

}  // namespace qv
