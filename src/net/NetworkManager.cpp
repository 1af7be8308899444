/*
 * Keeps the online or offline mode from two sources: a routine that probes the server while no
 * socket is open, and the socket's own notifications. An opened socket stops the routine and a
 * lost one starts it again. GameMod holds the last mode and decides whether a probe's result is
 * news, so the methods that set it also decide what is posted next.
 */
#include "net/NetworkManager.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/SceneManager.h"
#include "model/UserDataManager.h"
#include "net/NetDevice.h"
#include "net/WSAPI.h"
#include "platform/Network.h"

namespace qv {

using QVConstants::GameMod;
using QVConstants::NetStatus;
using QVConstants::NotifType;

void NetworkManager::WakeUp() {
    Log::Debug("Network Manager Wake Up");
    GameMod = GameMod::none;
    subscribeNotification(NotifType::SocketDisconnected, &NetworkManager::SocketDisconnected);
    subscribeNotification(NotifType::SocketConnected, &NetworkManager::SocketConnected);
    subscribeNotification(NotifType::LoginError, &NetworkManager::LoginError);
    SetControl(true);
    Log::Debug("WAKE UP NM");
    StartNetworkCheck();
}

// Switching on leaves a running cycle undisturbed. The flag alone would not do as a test, because
// it is true from construction, before any routine runs.
void NetworkManager::SetControl(bool active) {
    if (active) {
        if (_controllActive && IsProbing()) return;
        _controllActive = true;
        StartNetworkCheck();
    } else {
        _controllActive = false;
        StopCheck();
    }
}

bool NetworkManager::IsProbing() const {
    Engine* engine = Engine::Current();
    return _networkCheck != 0 && engine && engine->GetRoutines().IsRunning(_networkCheck);
}

// Id 0 means no routine. Dropping the probe as well abandons an attempt that is still pending.
void NetworkManager::StopCheck() {
    if (_networkCheck != 0)
        if (Engine* engine = Engine::Current()) engine->GetRoutines().Stop(_networkCheck);
    _networkCheck = 0;
    probe.reset();
}

// Stops the old cycle first, so repeated calls never leave two running.
void NetworkManager::StartNetworkCheck() {
    StopCheck();
    _networkCheck = StartRoutine(*this, Cycle());
}

Routine NetworkManager::Cycle() {
    while (_controllActive) {
        const NetDevice& device = NetDevice::Current();
        bool connected = false;
        if (device.network) {
            probe = device.network->ProbeTcp(device.host, device.port, Network::ProbeLimit);
            // A probe that has been dropped also ends the wait, and then counts as not connected.
            co_await Until{[this] { return !probe || probe->GetState() != TcpProbe::State::Pending; }};
            co_await Wait(Seconds(MaxConnectionTime));
            connected = probe && probe->GetState() == TcpProbe::State::Connected;
            if (probe && !connected) Log::Debug("Client exception : {}", probe->Failure());
        } else {
            Log::Debug("Client exception : {}", "no network");
            // Without a network the result is offline after the same wait as for a finished probe.
            co_await Wait(Seconds(MaxConnectionTime));
        }
        _networkStatus = connected ? NetStatus::active : NetStatus::nonetwork;
        const auto mode = connected ? GameMod::online : GameMod::offline;
        // From none, the first result always differs and is posted; after that, repeated equal
        // results stay silent. A probe that ends at once gives a cycle of about 3.35 s.
        if (mode != GameMod) {
            DisconnectForFbLogin = false;
            Log::Debug("Network manager socket connected = {}", EnumName(mode));
            NotificationCenter::Post(this, NotifType::ConnectionStatusChanged, mode);
        }
        GameMod = mode;
        probe.reset();
        co_await Wait(ProbePause);
    }
}

// Answers from the last finished probe, not from GameMod, which socket events also change.
void NetworkManager::NetworkCheck(Callback onSuccess, Callback onFail) {
    switch (_networkStatus) {
        case NetStatus::none: After(*this, 1s, [this, onSuccess, onFail] { NetworkCheck(onSuccess, onFail); }); break;
        case NetStatus::active: Invoke(onSuccess); break;
        case NetStatus::nonetwork: Invoke(onFail); break;
    }
}

void NetworkManager::ReportOffline() {
    // With the mode already offline, a failed probe posts nothing more, while a successful one is
    // a change and is posted.
    GameMod = GameMod::offline;
    NotificationCenter::Post(this, NotifType::ConnectionStatusChanged, GameMod::offline);
    SetControl(true);
}

void NetworkManager::RequestFreshReport() {
    const WSAPI* ws = WSAPI::Instance();
    if (ws && ws->isConnected) {
        // The open socket is the answer: nothing probes beside it, and a failed probe would report a false loss.
        _controllActive = false;
        StopCheck();
        GameMod = GameMod::online;
        NotificationCenter::Post(this, NotifType::ConnectionStatusChanged, GameMod::online);
        return;
    }
    // None equals neither result, so the next one is posted. The cycle is restarted directly
    // because SetControl would let a running one go on.
    GameMod = GameMod::none;
    _controllActive = true;
    StartNetworkCheck();
}

void NetworkManager::SocketConnected(const Notification&) {
    _controllActive = false;
    StopCheck();
}

void NetworkManager::SocketDisconnected(const Notification&) {
    GameMod = GameMod::offline;
    // A loss the game caused itself still sets the mode offline, but is not posted and does not
    // switch probing on.
    if (DisconnectForFbLogin || DisconnectForShop) return;
    Log::Debug("Network manager socket disconnected");
    NotificationCenter::Post(this, NotifType::ConnectionStatusChanged, GameMod::offline);
    SetControl(true);
}

void NetworkManager::LoginError(const Notification&) {
    // The data is deleted before the scene change, so the new launch does not begin with the login
    // that failed.
    if (UserDataManager* store = UserDataManager::Instance()) store->DeleteAllData();
    if (SceneManager* scenes = SceneManager::Instance()) scenes->GotoLaunchScene();
}

}  // namespace qv
