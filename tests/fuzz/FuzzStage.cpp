#include "tests/fuzz/FuzzStage.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "frame/QVServices.h"
#include "model/ProductsData.h"
#include "net/NetDevice.h"
#include "tests/model/ProfileFixture.h"

namespace qv::fuzz {
namespace {

std::string removeAtExit;

// Both the store's mid-game player and its catalogue come from here.
const ProfileFixture& Player() {
    static const ProfileFixture fixture;
    return fixture;
}

}  // namespace

void TableHttp::Answer(const std::string& url, HttpHandler onDone) {
    for (const auto& [ending, body] : bodies)
        if (url.ends_with(ending)) {
            due.emplace_back(std::move(onDone), HttpResponse{true, 200, body, ""});
            return;
        }
    due.emplace_back(std::move(onDone), HttpResponse{false, 404, "", "HTTP 404"});
}

void TableHttp::Poll() {
    // An answer's handler may ask again; that request waits for the next poll.
    auto now = std::move(due);
    due.clear();
    for (auto& [handler, response] : now) handler(response);
}

Stage& Stage::Get() {
    // Never torn down: at exit the log and the services it would reach are gone already.
    static Stage* const stage = new Stage;
    return *stage;
}

Stage::Stage() {
    // Each refusal is logged as a warning; at this rate that is all the run would do.
    Log::SetLevel(LogLevel::Error);
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    folder = pattern;
    removeAtExit = folder;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(removeAtExit, ignored);
    });

    QVServices::ResetAll();
    Dispatcher::Clear();
    engine = std::make_unique<Engine>();
    DeviceSettings settings;
    settings.dataDir = folder;
    settings.tokenKey = "0123456789abcdef";
    device = MakeDesktopDevice(settings);
    auto table = std::make_unique<TableHttp>();
    http = table.get();
    device->http = std::move(table);

    NetDevice net = NetDevice::Of(*device, "1.0.0");
    net.host = "game.test";
    NetDevice::Use(net);
    StoreDevice store = StoreDevice::Of(*device, "1.0.0");
    store.serverAddress = net.HttpBase();
    UserDataManager::Instance()->Use(store);
    UserDataManager::Instance()->WakeUp({});
    // Without the texts running, nothing else sets it; the sets are asked for in it.
    UserDataManager::Instance()->Locale = "en_US";

    const ProfileFixture& player = Player();
    Store().SetArenas(player.arenas);
    Store().SetItems(player.items);
    Store().SetSkillLevels(player.skillLevels);
    Store().SetProducts(ProductsData(Json::parse(R"({"d": {"v": 1, "products": [
        {"section": "mixed_pack", "currency": "gem", "cost": 120, "product_id": "box.mega",
         "content": [{"type": "item", "item_id": 3, "amount": 1}, {"type": "coin", "amount": 500}]},
        {"section": "gem", "currency": "iap", "product_id": "gems.small", "content": [{"type": "gem", "amount": 80}]},
        {"section": "booster_box", "currency": "coin", "cost": 300, "product_id": "box.small",
         "content": [{"type": "box", "item_id": 1, "amount": 1}]}]}})")));
    FreshPlayer();
}

UserDataManager& Stage::Store() {
    return *UserDataManager::Instance();
}

void Stage::FreshPlayer() {
    Store().SetProfile(Player().profile);
}

void Stage::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        device->Poll();
        engine->Tick(1.0f / 60);
        Dispatcher::RunPending();
    }
}

bool Choose(const std::uint8_t* data, std::size_t size, std::size_t count, Chosen& chosen) {
    if (size == 0) return false;
    chosen.kind = data[0] % count;
    chosen.value = std::string_view(reinterpret_cast<const char*>(data + 1), size - 1);
    return true;
}

}  // namespace qv::fuzz
