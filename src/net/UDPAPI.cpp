/*
 * Runs the datagram exchange of a match on one background thread and keeps the game's side on the
 * main thread. Outgoing commands become JSON text in send_list, guarded by lockObject, and Loop
 * sends them one by one. Received texts go the other way through the Dispatcher to Handle, which
 * calls the listener. Init has to succeed before InitUdp, because Queue drops commands while no
 * thread runs.
 */
#include "net/UDPAPI.h"

#include <nlohmann/json.hpp>

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "frame/QVConstants.h"
#include "model/JsonRead.h"
#include "model/PosData.h"
#include "model/WSCommand.h"
#include "model/WSMessage.h"
#include "platform/UdpSocket.h"

namespace qv {
namespace {

// The longest the thread sleeps while there is nothing to send; received datagrams wake it at once.
constexpr std::chrono::milliseconds IdleWait{20};

}  // namespace

bool UDPAPI::Init(const std::string& host, std::uint16_t port) {
    CloseSocket();
    Log::Debug("Initing udp");
    udp = UdpSocket::Open(host, port);
    if (!udp) {
        Log::Warning("No datagram socket to the match server");
        return false;
    }
    running = true;
    thread = std::thread([this] { Loop(); });
    return true;
}

void UDPAPI::InitUdp(const std::string& userId, const std::string& matchId, UdpMatchListener* listener) {
    {
        // The lock covers the clearing alone: Queue takes the same mutex below, and one thread
        // must not lock a std::mutex twice.
        const std::lock_guard lock(lockObject);
        send_list.clear();
    }
    GSC = listener;
    Queue(WSCommand("init_udp", Json{{"user_id", userId}, {"match_id", matchId}}));
    pinging.Cancel();
    Ping();
    pinging = Every(*this, 1s, [this] { Ping(); });
}

void UDPAPI::Block(float sx, float sy, float ex, float ey) {
    Queue(WSCommand("block", Json{{"sx", sx}, {"sy", sy}, {"ex", ex}, {"ey", ey}}));
}
void UDPAPI::UseBooster(int boosterId) {
    Queue(WSCommand("use_booster", Json{{"b_id", boosterId}}));
}
void UDPAPI::SendEmote(int emoteId) {
    Queue(WSCommand("send_emote", Json{{"e_id", emoteId}}));
}
void UDPAPI::Ping() {
    _lastPingedAt = QVConstants::GetEpochTimeMS();
    Queue(WSCommand("ping"));
}

void UDPAPI::Queue(const WSCommand& command) {
    if (!running) return;
    const std::lock_guard lock(lockObject);
    send_list.push_back(command.ToJSON());
}

void UDPAPI::Loop() {
    const Ref<UDPAPI> self(this);
    while (running) {
        // Receiving comes first: a command goes out only in a round that finds no datagram.
        if (std::optional<std::string> received = udp->Receive()) {
            if (!received->empty())
                Dispatcher::Post([self, text = std::move(*received)] {
                    if (UDPAPI* api = self.Get()) api->Handle(text);
                });
            continue;
        }
        std::optional<std::string> next;
        {
            // The text is moved out under the lock and sent after it, so Queue does not wait for
            // the socket.
            const std::lock_guard lock(lockObject);
            if (!send_list.empty()) {
                next = std::move(send_list.front());
                send_list.pop_front();
            }
        }
        if (next)
            udp->Send(*next);
        else
            udp->WaitReadable(IdleWait);
    }
}

void UDPAPI::CloseSocket() {
    pinging.Cancel();
    running = false;
    // The thread is joined before the socket is freed, since Loop still uses it, and before the
    // lock is taken, since Loop may need that lock to finish its last round.
    if (thread.joinable()) thread.join();
    udp.reset();
    GSC = nullptr;
    const std::lock_guard lock(lockObject);
    send_list.clear();
}

void UDPAPI::OnDestroy() {
    CloseSocket();
    QVSingleton<UDPAPI>::OnDestroy();
}

void UDPAPI::Handle(const std::string& text) {
    // Texts posted before CloseSocket can still arrive after it; without a listener they are
    // dropped.
    if (!GSC) return;
    // A throw drops this datagram alone. The countdown is accepted as a number or as a text: 3 and
    // "3" both give 3.
    try {
        const WSMessage message = WSMessage::Parse(text);
        if (!message.IsEvent()) return;
        const Json& d = *message.Data;
        const std::string& n = message.Name;
        if (n == "start_game")
            GSC->StartGame(StartGameData(d));
        else if (n == "start_count_down")
            GSC->StartCountDown(std::stoi(d.is_string() ? d.get<std::string>() : d.dump()));
        else if (n == "up")
            GSC->UpdatePosData(PosData(d));
        else if (n == "goal")
            GSC->Goal(GoalData(d));
        else if (n == "kickoff")
            GSC->Kickoff(StartGameData(d));
        else if (n == "use_b") {
            std::vector<int> ids;
            if (!d.is_array()) throw RecordError("d: not an array");
            for (size_t i = 0; i < d.size(); ++i) ids.push_back(JsonReader::AsInt(d[i], "d"));
            GSC->BoosterUsed(ids);
        } else if (n == "send_e")
            GSC->EmoteReceieved(JsonReader::AsInt(d, "d"));
        else if (n == "pong") {
            // A ping at 1000 ms whose pong is handled at 1045 gives 45, the waits in the queue and
            // the Dispatcher included.
            _ping = static_cast<int>(QVConstants::GetEpochTimeMS() - _lastPingedAt);
            GSC->UpdatePing(_ping);
        } else if (n == "game_over")
            GSC->GameOver();
    } catch (const std::exception&) {
        Log::Warning("A datagram of {} bytes cannot be read", text.size());
    }
}

}  // namespace qv
