#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/tween/Tween.h"
#include "frame/QVSingleton.h"
#include "platform/UdpSocket.h"

namespace qv {

class GoalData;
class PosData;
class StartGameData;
class WSCommand;

/// What the datagram channel hands a running two-player match; the match page implements it.
class UdpMatchListener {
public:
    virtual ~UdpMatchListener() = default;
    virtual void StartGame(const StartGameData& data) = 0;
    virtual void StartCountDown(int seconds) = 0;
    virtual void UpdatePosData(const PosData& data) = 0;
    virtual void Goal(const GoalData& data) = 0;
    virtual void Kickoff(const StartGameData& data) = 0;
    virtual void BoosterUsed(const std::vector<int>& data) = 0;
    virtual void EmoteReceieved(int emote) = 0;
    virtual void UpdatePing(int milliseconds) = 0;
    virtual void GameOver() = 0;
};

/// The real-time channel of a match between two people: one background thread sends the queued commands to the
/// match server and receives its events, which are applied on the main thread. Only the match server's datagrams
/// are taken; the thread sleeps while there is nothing to do. Nothing in the game opens it yet.
class UDPAPI : public QVSingleton<UDPAPI> {
public:
    /// `host` is a numeric address; false when no socket can be had.
    bool Init(const std::string& host, std::uint16_t port);
    /// Starts the match's exchange: "init_udp" and a ping every second, the first at once. `listener` must outlive
    /// the channel or be taken off by `CloseSocket`.
    void InitUdp(const std::string& userId, const std::string& matchId, UdpMatchListener* listener);
    void Block(float sx, float sy, float ex, float ey);
    void UseBooster(int boosterId);
    void SendEmote(int emoteId);
    void Ping();
    void CloseSocket();
    bool IsOpen() const { return running.load(); }
    int LastPing() const { return _ping; }

    /// Applies one received text on the main thread.
    void Handle(const std::string& text);

    void OnQuit() override { CloseSocket(); }
    void OnDestroy() override;

private:
    void Queue(const WSCommand& command);
    void Loop();

    std::unique_ptr<UdpSocket> udp;
    std::thread thread;
    std::atomic<bool> running{false};
    std::mutex lockObject;
    std::deque<std::string> send_list;
    UdpMatchListener* GSC = nullptr;
    double _lastPingedAt = 0;
    int _ping = 0;
    Tween pinging;
};

}  // namespace qv
