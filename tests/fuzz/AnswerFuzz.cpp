// One HTTP answer of each kind the game asks for, through the code that asks: the store's refresh for the parameters
// and the catalogue sets, the login manager for the three credential steps. The first byte chooses the kind.
#include <fmt/core.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "net/RegisterLoginManager.h"
#include "tests/fuzz/FuzzStage.h"

namespace {

using qv::fuzz::Stage;

// The stand-in server's answer, for the step before the one that is shaken.
constexpr const char* PreRegistration = R"({"uid":"1f6e2b","token":"9c2f4e6a8b0d1f3e5a7c9e1b3d5f7a9c"})";

// Every catalogue set out of date, so that the refresh asks for them all. Each input has versions of its own, or a
// set taken in by one input would not be asked for by the next.
std::string StaleParams() {
    static int version = 0;
    ++version;
    return fmt::format(R"({{"arena_version":{0},"db_rewards_version":{0},"boxes_version":{0},"products_version":{0},)"
                       R"("leaderboard_version":{0},"skill_level_version":{0},"items_version":{0},)"
                       R"("group_params_version":{0},"min_android_version":"1.0"}})",
                       version);
}

const char* const Sets[] = {"arenas?locale=en_US", "db_rewards",        "boxes", "products", "leagues?locale=en_US",
                            "skill_levels",        "items?locale=en_US"};
enum Kind { Params, GroupParams, PreRegister, Register, CheckDevice, FirstSet, Count = FirstSet + std::size(Sets) };

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qv::fuzz::Chosen chosen;
    if (!qv::fuzz::Choose(data, size, Count, chosen)) return 0;
    Stage& stage = Stage::Get();
    stage.FreshPlayer();
    auto& bodies = stage.http->bodies;
    bodies.clear();
    const std::string value(chosen.value);
    qv::UserDataManager& store = stage.Store();
    qv::RegisterLoginManager& login = *qv::RegisterLoginManager::Instance();
    switch (chosen.kind) {
        case Params:
            bodies["params"] = value;
            store.GetParamsAndCheckVersions({}, {});
            break;
        case GroupParams:
            bodies["params"] = StaleParams();
            store.GetParamsAndCheckVersions({}, {});
            stage.Frames();
            bodies["group_params?group=b"] = value;
            store.GetGroupParams({});
            break;
        case PreRegister:
            bodies["pre_register"] = value;
            login.CheckDevice({});
            break;
        case Register:
            bodies["pre_register"] = PreRegistration;
            bodies["register"] = value;
            login.Register("Ronja", {});
            break;
        case CheckDevice:
            bodies["pre_register"] = PreRegistration;
            bodies["check_device"] = value;
            login.CheckDevice({});
            break;
        default:
            bodies["params"] = StaleParams();
            bodies[Sets[chosen.kind - FirstSet]] = value;
            store.GetParamsAndCheckVersions({}, {});
            break;
    }
    stage.Frames(4);
    return 0;
}
