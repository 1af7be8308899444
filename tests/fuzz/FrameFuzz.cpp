// One WebSocket frame, as received, through the reply parser into the player store.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "net/WSAPI.h"
#include "tests/fuzz/FuzzStage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qv::fuzz::Stage& stage = qv::fuzz::Stage::Get();
    stage.FreshPlayer();
    qv::WSAPI::Instance()->ParseMessage(std::string_view(reinterpret_cast<const char*>(data), size));
    stage.Frames(1);
    return 0;
}
