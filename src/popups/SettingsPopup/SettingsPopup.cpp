/*
 * Applies changes of the music, sound and vibration switches at once and runs the linking of a
 * social account through to its end. A switch edits the popup's copy of the settings, which is
 * then written back whole and saved. Linking needs both a social login and a live server socket,
 * so when the socket is missing the remaining work is kept in two flags and taken up again by the
 * LoggedIn notification. Server results come back as notifications, whose handlers redraw the
 * buttons, lift the loading cover or lead on to another screen. Start subscribes to those
 * notifications, and Init must have supplied the social calls before linking can work.
 */
#include "popups/SettingsPopup/SettingsPopup.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "frame/Notification.h"
#include "frame/NotificationCenter.h"
#include "frame/SceneManager.h"
#include "frame/SoundManager.h"
#include "menu/widgets/QVSwitch.h"
#include "model/Credentials.h"
#include "model/SelectableAccountData.h"
#include "model/UserDataManager.h"

namespace qv {
namespace {

using QVConstants::NotifType;

// Calls a wired function, or gives a default value when it was left unset. An unset IsLoggedIn
// therefore reads as false and an unset UserId as an empty string, so a menu that wires only some
// of the calls does not end in std::bad_function_call.
template <class F, class... Args>
auto Ask(const F& f, Args&&... args) {
    using R = decltype(f(std::forward<Args>(args)...));
    if constexpr (std::is_void_v<R>) {
        if (f) f(std::forward<Args>(args)...);
    } else {
        return f ? f(std::forward<Args>(args)...) : R{};
    }
}

}  // namespace

void SettingsPopup::Start() {
    Setup();
    subscribeNotification(NotifType::SocialLoginsChanged, &SettingsPopup::OnSocialLoginsChanged);
    subscribeNotification(NotifType::FbFriendsSynced, &SettingsPopup::OnFriendsSynced);
    subscribeNotification(NotifType::SocialLoginError, &SettingsPopup::OnSocialLoginError);
    subscribeNotification(NotifType::GetNewLoginCredentials, &SettingsPopup::OnNewLoginCredentials);
    subscribeNotification(NotifType::FBLoginErrorIdAlreadyLinked, &SettingsPopup::OnIdAlreadyLinked);
    subscribeNotification(NotifType::LoggedIn, &SettingsPopup::OnLoggedIn);
}

void SettingsPopup::Init(Social wired, std::string appVersion) {
    social = std::move(wired);
    // The version is added to the text already in the label, so call Init once; a second call
    // would append it again.
    if (Version) Version->SetText(Version->GetText() + appVersion);
}

void SettingsPopup::Show() {
    // The switches work from the first frame, so that a tap while the popup slides in is kept.
    UpdateUI();
    QVPopupBase::Show([this] {
        // Settings or links may have changed during the slide, so the switches and buttons are
        // read afresh at its end.
        UpdateUI();
        HideLoadingLayout();
    });
}

void SettingsPopup::UpdateUI() {
    UserDataManager* store = UserDataManager::Instance();
    if (!store) return;
    // The whole record is copied, since Store writes all of it back: a handler that changes one
    // field must leave the others as they were stored.
    settings = store->Settings();
    if (MusicSwitch) MusicSwitch->Init([this](bool on) { MusicChanged(on); }, settings.Music);
    if (SFXSwitch) SFXSwitch->Init([this](bool on) { SfxChanged(on); }, settings.Sfx);
    if (VibrationSwitch) VibrationSwitch->Init([this](bool on) { VibrationChanged(on); }, settings.Vibration);
    const QVProfile* profile = store->Profile();
    // Without a profile the account counts as not linked, so the link button is the one shown.
    const bool linked = profile && profile->FbLinked();
    if (FBLinkBtn) FBLinkBtn->SetActive(!linked);
    if (FBUnLinkBtn) FBUnLinkBtn->SetActive(linked);
    // The link has arrived, so a later LoggedIn must not ask for it again.
    if (linked) linkFbOnLogin = false;
}

void SettingsPopup::Store() {
    if (UserDataManager* store = UserDataManager::Instance()) {
        store->SetSettings(settings);
        store->SaveSettingsData();
    }
}

void SettingsPopup::MusicChanged(bool active) {
    settings.Music = active;
    Store();
    if (SoundManager* sound = SoundManager::Instance())
        active ? sound->PlayMainThemeMusic() : sound->StopMainThemeMusic();
}

void SettingsPopup::SfxChanged(bool active) {
    settings.Sfx = active;
    Store();
}

void SettingsPopup::VibrationChanged(bool active) {
    settings.Vibration = active;
    Store();
}

// Only sends the request. The loading cover stays up until a notification reports the outcome.
void SettingsPopup::Link() {
    Ask(social.SocialLink, std::string(Platform), Ask(social.UserId), Ask(social.Token));
}

void SettingsPopup::FBLoginClicked() {
    if (closedCalled) return;
    ShowLoadingLayout();
    if (!social.Login) {
        HideLoadingLayout();
        return;
    }
    // Four outcomes: logged in with a socket links now; logged in without one links at the next
    // LoggedIn; not logged in with a socket lifts the cover now; not logged in without one lifts
    // it at the next LoggedIn. The callback uses this popup's members, hence WhileAlive.
    social.Login(WhileAlive(*this, [this] {
        const bool socket = Ask(social.SocketLoggedIn);
        if (!Ask(social.IsLoggedIn)) {
            // Cancelled or failed: the cover lifts now, or once the lost session is back.
            if (socket)
                HideLoadingLayout();
            else
                hideLoadingLayoutOnLogin = true;
        } else if (socket) {
            Link();
        } else {
            linkFbOnLogin = true;
        }
    }));
}

void SettingsPopup::OnLoggedIn(const Notification&) {
    // The login is asked for again, because the social session may have ended while the socket was
    // away.
    if (linkFbOnLogin && Ask(social.IsLoggedIn)) Link();
    if (hideLoadingLayoutOnLogin) HideLoadingLayout();
}

void SettingsPopup::FBUnlinkClicked() {
    if (closedCalled) return;
    Ask(social.SocialUnLink, std::string(Platform));
    if (Ask(social.IsLoggedIn)) Ask(social.LogOut);
}

void SettingsPopup::Redraw() {
    UpdateUI();
    HideLoadingLayout();
}

// While logged in, the redraw waits for the friends: SyncFbFriends either redraws itself or leaves
// that to the FbFriendsSynced notification.
void SettingsPopup::OnSocialLoginsChanged(const Notification&) {
    if (Ask(social.IsLoggedIn))
        SyncFbFriends();
    else
        Redraw();
}

void SettingsPopup::SyncFbFriends() {
    const UserDataManager* store = UserDataManager::Instance();
    const QVProfile* profile = store ? store->Profile() : nullptr;
    const SocialPlatformData* login = nullptr;
    if (profile)
        for (const SocialPlatformData& entry : profile->SocialLogins)
            if (entry.Platform == QVConstants::SocialPlatform::facebook) {
                login = &entry;
                break;
            }
    // A token of another social account must not send its friends to this game account.
    if (!login || login->PlatformId != Ask(social.UserId) || !social.RequestFriendIds) return Redraw();
    social.RequestFriendIds(WhileAlive(*this, [this](std::optional<std::vector<std::string>> ids) {
        if (!ids) {
            Log::Warning("The social friends request failed");
            return Redraw();
        }
        Ask(social.SyncFbFriends, *ids);
    }));
}

void SettingsPopup::OnFriendsSynced(const Notification&) {
    Redraw();
}

void SettingsPopup::OnSocialLoginError(const Notification&) {
    HideLoadingLayout();
}

void SettingsPopup::OnIdAlreadyLinked(const Notification& notification) {
    // Cleared before the payload is looked at, so even a notification without an account list
    // stops the next LoggedIn from repeating a link that was refused.
    linkFbOnLogin = false;
    if (notification.Data.type() != typeid(std::vector<SelectableAccountData>)) return;
    NotificationCenter::Post(this, NotifType::ShowAccountSelect,
                             notification.DataAs<std::vector<SelectableAccountData>>());
}

void SettingsPopup::OnNewLoginCredentials(const Notification& notification) {
    if (notification.Data.type() != typeid(Credentials)) return;
    // The new credentials are stored before the socket is dropped and the launch scene opened, so
    // that they are in place when the game starts over from there.
    if (UserDataManager* store = UserDataManager::Instance())
        store->SetLoginCredentials(notification.DataAs<Credentials>());
    Ask(social.DisconnectFromSocket);
    if (SceneManager* scenes = SceneManager::Instance()) scenes->GotoLaunchScene();
}

void SettingsPopup::CloseClicked() {
    if (closedCalled) return;
    Hide(true);
}

}  // namespace qv
