#pragma once

#include <memory>

#include "engine/scene/Routine.h"
#include "engine/scene/Routines.h"
#include "frame/QVConstants.h"
#include "frame/QVSingleton.h"
#include "platform/Network.h"

namespace qv {

struct Notification;

/// Decides whether the game is online by reaching the game server itself: while no WebSocket is open it tries a TCP
/// connection to the server's port every few seconds and posts `ConnectionStatusChanged` on every change of mode.
/// Losses of the socket that the game causes itself (the social login, the store's purchase sheet) are not
/// reported. Main thread only.
class NetworkManager : public QVSingleton<NetworkManager> {
public:
    /// Seconds between the end of an attempt and the reading of its result.
    static inline float MaxConnectionTime = 0.35f;
    /// Seconds between two probes.
    static constexpr Seconds ProbePause{3};

    QVConstants::GameMod GameMod = QVConstants::GameMod::none;
    bool DisconnectForFbLogin = false;
    bool DisconnectForShop = false;

    void WakeUp();
    void SetControl(bool active);
    void StartNetworkCheck();
    /// The last probe's result: `onSuccess` when reachable, `onFail` when not, asked again 1 s later while unknown.
    void NetworkCheck(Callback onSuccess, Callback onFail = {});
    /// Takes the mode offline, reports it and switches probing on: the next reachable probe reports online again.
    void ReportOffline();
    /// Forgets the mode and probes anew, so that the next result is reported whatever it is; with the WebSocket open it
    /// reports online at once and leaves probing off.
    void RequestFreshReport();
    /// Whether the watch is switched on.
    bool IsActive() const { return _controllActive; }
    bool IsProbing() const;

    void SocketConnected(const Notification& notification);
    void SocketDisconnected(const Notification& notification);
    void LoginError(const Notification& notification);

private:
    Routine Cycle();
    void StopCheck();

    QVConstants::NetStatus _networkStatus = QVConstants::NetStatus::none;
    bool _controllActive = true;
    RoutineId _networkCheck = 0;
    std::unique_ptr<TcpProbe> probe;
};

}  // namespace qv
