/*
 * Runs the launch as a chain in which each answer starts the next step. A connection report passes
 * through HandleStatus to Refresh, LoadStore and Login, each carrying the attempt number it began
 * with, so that an answer belonging to an older report is dropped. A device the server does not
 * know leaves the chain for the nickname entry and comes back through StartRegister. From LoggedIn
 * on, the steps are driven by notifications (profile, league data, group parameters) under one
 * time limit, entryTimer, and the last of them opens the main scene.
 */
#include "net/LaunchSceneController.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frame/ExtensionMethods.h"
#include "frame/NotifType.h"
#include "frame/Notification.h"
#include "frame/QVLocalizationManager.h"
#include "frame/QVPopupBase.h"
#include "frame/SceneManager.h"
#include "model/LoginInfo.h"
#include "model/UserDataManager.h"
#include "net/LaunchManager.h"
#include "net/NetDevice.h"
#include "net/NetTexts.h"
#include "net/NetworkManager.h"
#include "net/PNManager.h"
#include "net/RegisterLoginManager.h"
#include "net/ShopManager.h"
#include "net/WSAPI.h"
#include "sim/BotManager.h"

namespace qv {

using QVConstants::GameMod;
using QVConstants::NotifType;

// All conditions of a tier must hold, or the next one is tried: 4000 MB, 1751 MHz and 4 cores miss
// the first and give 2/3, while 1500 MB gives 1/2 however fast the processor is. Unknown facts
// left at 0 also give 1/2.
float LaunchSceneController::ResolutionScale(int memoryMb, int processorMhz, int processorCount) {
    if (memoryMb >= 4000 && processorMhz >= 1751 && processorCount >= 8) return 1;
    if (processorMhz >= 1200 && memoryMb >= 2000) return 2.0f / 3;
    return 0.5f;
}

// Puts the entry in its waiting place off to the left, then subscribes before the services wake,
// so that a report made while they wake is not missed.
void LaunchSceneController::Start() {
    brandArt = SpriteStore::Instance().Lease("brand");
    HideStatus();
    if (NickNameDesc) NickNameDesc->SetOpacity(0);
    if (Button) Button->SetX(-1080);
    if (Mask) Mask->SetX(-1080);
    CutResolutionOnce();
    subscribeNotification(NotifType::ConnectionStatusChanged, &LaunchSceneController::ConnectionStatusChanged);
    subscribeNotification(NotifType::LoggedIn, &LaunchSceneController::LoggedIn);
    subscribeNotification(NotifType::NeedForceUpdate, &LaunchSceneController::NeedForceUpdate);
    subscribeNotification(NotifType::ProfileReceived, &LaunchSceneController::ProfileReceived);
    subscribeNotification(NotifType::LeagueDataReceived, &LaunchSceneController::LeagueDataReceived);
    subscribeNotification(NotifType::GroupParamsReceived, &LaunchSceneController::GroupParamsReceived);
    LaunchManager* launch = LaunchManager::Instance();
    // Read before WakeUp, because afterwards a first start could not be told from a return to this
    // scene.
    const bool again = launch && launch->IsInited();
    // Shown first: the screen says what it does even while the services wake.
    ShowStatus(Checking);
    if (launch) launch->WakeUp();
    // The status line was first written before the services woke, when the text table may not have
    // been loaded; it is written again here from the key kept in status.
    ShowTexts();
    // Entered again, the watch may be off or have reported already: ask it for a report of our own.
    if (again)
        if (NetworkManager* watch = NetworkManager::Instance()) watch->RequestFreshReport();
}

void LaunchSceneController::ShowTexts() {
    if (NickNameDesc)
        if (Text* prompt = NickNameDesc->GetInChildren<Text>()) prompt->SetText(NetTexts::UpperText(NicknamePrompt));
    if (Button)
        if (Text* label = Button->GetInChildren<Text>()) label->SetText(NetTexts::UpperText("ok"));
    if (StatusText && !status.empty()) StatusText->SetText(NetTexts::UpperText(status));
}

// The flag in the store outlives this scene, so a return to the launch does not cut the resolution
// a second time. It is set even when the scale is 1 and nothing is applied.
void LaunchSceneController::CutResolutionOnce() {
    UserDataManager* store = UserDataManager::Instance();
    if (!store || store->ResolutionSetted) return;
    const NetDevice& device = NetDevice::Current();
    Log::Debug("Prossesor Count = {}", device.processorCount);
    Log::Debug("Memory = {}", device.memoryMb);
    Log::Debug("processorFrequency : {}", device.processorMhz);
    store->ResolutionSetted = true;
    const float scale = ResolutionScale(device.memoryMb, device.processorMhz, device.processorCount);
    if (scale < 1) Invoke(ApplyResolutionScale, scale);
}

void LaunchSceneController::ShowStatus(const char* key) {
    status = key;
    if (StatusPanel) StatusPanel->SetActive(true);
    if (StatusText) StatusText->SetText(NetTexts::UpperText(key));
}

void LaunchSceneController::HideStatus() {
    status.clear();
    if (StatusPanel) StatusPanel->SetActive(false);
}

// The mode is copied out of the notification because the handling may be put off by a second,
// after the notification itself has gone.
void LaunchSceneController::ConnectionStatusChanged(const Notification& notification) {
    if (IsGone()) return;
    const GameMod mode = notification.DataAs<GameMod>();
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    if (!texts || !texts->IsReady() || !BotManager::Instance().IsReady()) {
        After(*this, 1s, [this, mode] { HandleStatus(mode); });
        return;
    }
    HandleStatus(mode);
}

// Checks readiness again on its own and keeps asking once a second, since one delay does not
// guarantee that the texts and the bots are loaded.
void LaunchSceneController::HandleStatus(GameMod mode) {
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    if (!texts || !texts->IsReady() || !BotManager::Instance().IsReady()) {
        After(*this, 1s, [this, mode] { HandleStatus(mode); });
        return;
    }
    if (forceUpdateShown) return;
    if (mode == GameMod::offline) {
        // Going offline also uses up a number: if step 3 is waiting for an answer, attempt becomes
        // 4 and that answer is ignored when it comes.
        ++attempt;
        if (!nicknameShown) ShowStatus(Offline);
        return;
    }
    if (mode != GameMod::online) return;
    // The nickname entry stays while the player types; the device check behind it is done. A line that said the
    // server was gone would now be wrong.
    if (nicknameShown) return HideStatus();
    ShowStatus(Checking);
    Refresh(++attempt);
}

// A failed refresh tries again under the same number, so the retries last until it succeeds, a
// newer report takes over or an update is demanded.
void LaunchSceneController::Refresh(int mine) {
    UserDataManager* store = UserDataManager::Instance();
    if (!store) return;
    // The services outlive the screen: their answers reach it only while it exists.
    store->GetParamsAndCheckVersions(WhileAlive(*this,
                                                [this, mine] {
                                                    if (!IsGone() && mine == attempt) LoadStore(mine);
                                                }),
                                     WhileAlive(*this, [this, mine](const std::string& error) {
                                         Log::Info("The catalogue refresh failed: {}", error);
                                         if (mine != attempt || forceUpdateShown) return;
                                         ShowStatus(Offline);
                                         After(*this, UserDataManager::RefreshRetryDelay, [this, mine] {
                                             // Checked a second time because a new report or the
                                             // update popup may have come during the pause.
                                             if (mine != attempt || forceUpdateShown) return;
                                             ShowStatus(Checking);
                                             Refresh(mine);
                                         });
                                     }));
}

// Without a shop the login follows directly. The shop's answer carries no success flag, so the
// login does not depend on what was loaded.
void LaunchSceneController::LoadStore(int mine) {
    ShopManager* shop = ShopManager::Instance();
    if (!shop) return Login(mine);
    shop->LoadIapProducsts(WhileAlive(*this, [this, mine] {
        if (!IsGone() && mine == attempt) Login(mine);
    }));
}

// A registered player logs in at once; otherwise the server is asked whether it knows the device,
// and only an unknown one gets the nickname entry. The outcome of StartLoginProcess comes back as
// the LoggedIn notification, not through a callback here.
void LaunchSceneController::Login(int mine) {
    UserDataManager* store = UserDataManager::Instance();
    RegisterLoginManager* login = RegisterLoginManager::Instance();
    if (!store || !login) return;
    if (store->IsRegistered()) {
        ShowStatus(LoggingIn);
        login->StartLoginProcess();
        return;
    }
    login->CheckDevice(WhileAlive(*this, [this, mine](bool known) {
        if (IsGone() || mine != attempt) return;
        RegisterLoginManager* login = RegisterLoginManager::Instance();
        if (known) {
            ShowStatus(LoggingIn);
            login->StartLoginProcess();
            return;
        }
        HideStatus();
        NicknameAnim();
    }));
}

// Two moves of half a second: the button and the narrow well slide together from -1080 to -380,
// then the button goes on to 170 while the well widens from 150 to 700. Both change by 550 in that
// second move. The flag is set at once, so an online report during the slide already leaves the
// entry alone.
void LaunchSceneController::NicknameAnim() {
    nicknameShown = true;
    if (NicknameError) NicknameError->SetText(nicknameLine.empty() ? "" : NetTexts::Text(nicknameLine));
    if (NickNameDesc) Animate(*NickNameDesc, *this).Alpha(1, 0.5s);
    if (Button) Animate(*Button, *this).LocalX(-380, 0.5s);
    if (Mask)
        Animate(*Mask, *this).LocalX(-380, 0.5s).Then([this] {
            if (Button) Animate(*Button, *this).LocalX(170, 0.5s);
            if (Mask) Animate(*Mask, *this).Width(700, 0.5s);
        });
}

// The entry's moves in reverse: the well narrows first, then both slide out. Clearing the flag at
// the start makes a second submit during the slide do nothing.
void LaunchSceneController::NicknameAnimBack() {
    nicknameShown = false;
    if (Button) Animate(*Button, *this).LocalX(-380, 0.5s);
    if (NickNameDesc) Animate(*NickNameDesc, *this).Alpha(0, 0.5s);
    if (Mask)
        Animate(*Mask, *this).Width(150, 0.5s).Then([this] {
            if (Button) Animate(*Button, *this).LocalX(-1080, 0.5s);
            if (Mask) Animate(*Mask, *this).LocalX(-1080, 0.5s);
        });
}

// An absent field counts as empty text, which SubmitNickname ignores.
void LaunchSceneController::NicknameSetted() {
    SubmitNickname(NicknameField ? NicknameField->Value() : std::string());
}

void LaunchSceneController::SubmitNickname(const std::string& text) {
    const std::string name = ExtensionMethods::TrimWhiteSpace(text);
    // The field's submit and the button both lead here, so one name may arrive twice; the second
    // finds nicknameShown false and stops.
    if (name.empty() || !nicknameShown) return;
    NicknameAnimBack();
    pendingNickname = name;
    // One second is the length of the two half-second moves out, so a quick failure does not bring
    // the entry back while it is still leaving.
    After(*this, 1s, [this, name] { StartRegister(name); });
}

// On failure the error key is stored before NicknameAnim, which reads it to fill the error line;
// on success it is cleared so that a later entry opens without the old message.
void LaunchSceneController::StartRegister(const std::string& name) {
    RegisterLoginManager* login = RegisterLoginManager::Instance();
    if (!login) return;
    login->Register(name, WhileAlive(*this, [this, name](bool stored) {
                        if (IsGone()) return;
                        if (stored) {
                            nicknameLine.clear();
                            ShowStatus(LoggingIn);
                            RegisterLoginManager::Instance()->StartLoginProcess();
                            return;
                        }
                        // The entry comes back with what the player typed and a line that says it did not work.
                        nicknameLine = RegisterFailed;
                        if (NicknameField) NicknameField->SetValue(name);
                        NicknameAnim();
                    }));
}

void LaunchSceneController::LoggedIn(const Notification& notification) {
    UserDataManager* store = UserDataManager::Instance();
    const LoginInfo& info = notification.DataAs<LoginInfo>();
    try {
        // Device time minus server time: a device at 1010 and a server at 1000 give 10, positive
        // when the device is ahead.
        store->ServerDeltaTimeSec = QVConstants::GetEpochTimeSec() - info.ServerTimestampSec();
    } catch (const std::exception&) {
        Log::Warning("The login's server time cannot be read; no shift is applied");
        store->ServerDeltaTimeSec = 0;
    }
    // A repeated login gets a full new limit, and the timer of the earlier one cannot cut it
    // short.
    entryTimer.Cancel();
    entryTimer = After(*this, EntryLimit, [this] { EntryStalled(); });
    if (WSAPI* ws = WSAPI::Instance()) ws->GetMyProfile();
}

void LaunchSceneController::EntryStalled() {
    Log::Info("The records that open the menu never all came after the login; the road starts again");
    // A retry still waiting would otherwise ask for the group parameters in the middle of the new
    // start.
    groupRetry.Cancel();
    WSAPI* ws = WSAPI::Instance();
    // As for a failed login: the socket's loss reports offline, and the next report logs in again.
    if (ws && ws->isConnected) {
        ws->DisconnectFromSocket();
        return;
    }
    // With no open socket there is no loss to be noticed, so the watch is told directly.
    if (NetworkManager* watch = NetworkManager::Instance()) watch->ReportOffline();
}

void LaunchSceneController::ProfileReceived(const Notification& notification) {
    UserDataManager* store = UserDataManager::Instance();
    const auto& profile = notification.DataAs<std::shared_ptr<QVProfile>>();
    // The store gets a copy of its own, separate from the shared profile in the notification.
    store->SetProfile(std::make_unique<QVProfile>(*profile));
    // -1 stands for no league remembered yet. This must follow SetProfile, because the league is
    // read from the stored profile.
    if (store->LastLeagueId() == -1) store->SetLastLeagueId(store->Profile()->League);
    if (WSAPI* ws = WSAPI::Instance()) ws->GetLeagueData();
}

// The data is not read here; its arrival is only the cue for the next request.
void LaunchSceneController::LeagueDataReceived(const Notification&) {
    RequestGroupParams();
}

// Only a failure comes back through the callback; success arrives as GroupParamsReceived.
// Cancelling first keeps at most one retry waiting, and the retries do not restart entryTimer.
void LaunchSceneController::RequestGroupParams() {
    groupRetry.Cancel();
    UserDataManager* store = UserDataManager::Instance();
    store->GetGroupParams(WhileAlive(*this, [this](const std::string& error) {
        Log::Info("The group parameters cannot be had: {}", error);
        if (IsGone()) return;
        // The socket is fine, only the HTTP side failed: say so and ask again, as for the catalogue.
        ShowStatus(Offline);
        groupRetry = After(*this, UserDataManager::RefreshRetryDelay, [this] {
            ShowStatus(LoggingIn);
            RequestGroupParams();
        });
    }));
}

void LaunchSceneController::GroupParamsReceived(const Notification&) {
    // Both timers stop before the scene changes: a stall reported now would drop the connection of
    // a login that has succeeded.
    entryTimer.Cancel();
    groupRetry.Cancel();
    if (PNManager* reminders = PNManager::Instance()) reminders->Init();
    if (SceneManager* scenes = SceneManager::Instance()) scenes->GotoMainScene();
}

void LaunchSceneController::NeedForceUpdate(const Notification&) {
    ShowForceUpdatePopup();
}

void LaunchSceneController::ShowForceUpdatePopup() {
    // Nothing in this class clears the flag again, so from here on connection reports and failed
    // refreshes are ignored. It is set before the popup is built.
    forceUpdateShown = true;
    HideStatus();
    ReplacePopup(_forceUpdatePopup, "ForceUpdatePupup", Popups ? *Popups : GetNode(), *this);
}

}  // namespace qv
