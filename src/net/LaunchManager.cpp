/*
 * Starts the game's managers once and handles the app's move to the background and back. Going
 * away closes the connections and notes the time; coming back compares that time with the clock to
 * choose between the launch scene and carrying on. Managers that do not exist are mostly skipped.
 */
#include "net/LaunchManager.h"

#include "engine/core/Log.h"
#include "frame/QVConstants.h"
#include "frame/QVLocalizationManager.h"
#include "frame/SceneManager.h"
#include "frame/SoundManager.h"
#include "model/UserDataManager.h"
#include "net/AdManager.h"
#include "net/NetDevice.h"
#include "net/NetworkManager.h"
#include "net/RegisterLoginManager.h"
#include "net/UDPAPI.h"
#include "net/WSAPI.h"
#include "sim/BotManager.h"

namespace qv {

void LaunchManager::WakeUp() {
    if (_inited) return;
    if (QVLocalizationManager* texts = QVLocalizationManager::Instance())
        texts->WakeUp(NetDevice::Current().systemLanguage);
    if (AdManager* adverts = AdManager::Instance()) adverts->Init();
    BotManager::Instance().LoadBotConfig();
    if (RegisterLoginManager* login = RegisterLoginManager::Instance()) login->WakeUp();
    // Set before the store completes: a second start of the launch scene must not wake anything twice.
    _inited = true;
    if (UserDataManager* store = UserDataManager::Instance()) {
        // The network watch starts only when the store reports that it is done, not when this
        // method returns.
        store->WakeUp([] {
            Log::Debug("User Data Manager Wake Up On Complete");
            if (NetworkManager* watch = NetworkManager::Instance()) watch->WakeUp();
        });
    }
}

void LaunchManager::OnPause(bool paused) {
    Log::Debug("APPLICATION PAUSE - status : {}", paused ? "True" : "False");
    if (paused) {
        // Read on return to measure the absence.
        _onAppBackedAt = QVConstants::GetEpochTimeSec();
        if (SoundManager* sound = SoundManager::Instance()) sound->StopLoopAudioFile();
        if (WSAPI* ws = WSAPI::Instance()) ws->DisconnectFromSocket();
        if (UDPAPI* udp = UDPAPI::Instance()) udp->CloseSocket();
        if (NetworkManager* watch = NetworkManager::Instance()) watch->SetControl(false);
        return;
    }
    const UserDataManager* store = UserDataManager::Instance();
    const QVProfile* profile = store ? store->Profile() : nullptr;
    // No wins and fewer than three matches: 0 won in 2 matches counts as new, 0 won in 3 does not.
    // Without a profile the player is not treated as new.
    const bool newPlayer = profile && profile->TotalWon <= 0 && profile->TotalMatch < 3;
    // A new player goes back to the launch scene however short the absence; others only when it
    // exceeds the limit, not when it equals it.
    if (QVConstants::GetEpochTimeSec() - _onAppBackedAt > MaxAbsenceSec || newPlayer) {
        // The store needs no check here, since newPlayer is true only if a profile was read from
        // it.
        if (newPlayer) UserDataManager::Instance()->DeleteCompletedTutorialsData();
        if (SceneManager* scenes = SceneManager::Instance()) scenes->GotoLaunchScene();
        return;
    }
    // After a short absence the sockets closed on pause are not reopened here; the watch gets
    // control back in offline mode.
    if (NetworkManager* watch = NetworkManager::Instance()) {
        watch->GameMod = QVConstants::GameMod::offline;
        watch->SetControl(true);
    }
}

}  // namespace qv
