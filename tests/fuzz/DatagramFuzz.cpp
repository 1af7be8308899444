// One datagram of the match server, any bytes, handed to a running two-player match.
#include <cstddef>
#include <cstdint>
#include <string>

#include "net/UDPAPI.h"
#include "tests/fuzz/FuzzStage.h"

namespace {

// Takes what the channel hands a match, as the match page would, without a match behind it.
class Match : public qv::UdpMatchListener {
public:
    void StartGame(const qv::StartGameData&) override { ++calls; }
    void StartCountDown(int) override { ++calls; }
    void UpdatePosData(const qv::PosData&) override { ++calls; }
    void Goal(const qv::GoalData&) override { ++calls; }
    void Kickoff(const qv::StartGameData&) override { ++calls; }
    void BoosterUsed(const std::vector<int>&) override { ++calls; }
    void EmoteReceieved(int) override { ++calls; }
    void UpdatePing(int) override { ++calls; }
    void GameOver() override { ++calls; }
    int calls = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qv::fuzz::Stage::Get();
    static Match match;
    qv::UDPAPI& channel = *qv::UDPAPI::Instance();
    // No socket is open, so nothing is sent; the match is only named as the one that listens.
    static const bool listening = (channel.InitUdp("u1", "m1", &match), true);
    (void)listening;
    channel.Handle(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
