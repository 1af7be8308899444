#include "app/Application.h"

#include <fmt/core.h>

#include "app/DevicePump.h"
#include "app/Version.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Host.h"
#include "frame/SoundManager.h"
#include "model/UserDataManager.h"
#include "platform/Device.h"

namespace qv {
namespace {

/// The player's sound settings, read at each sound; a store already gone leaves sound on.
void WireSound() {
    const auto setting = [](bool QVSettings::*which) {
        return [which] {
            UserDataManager* store = UserDataManager::Instance();
            return !store || store->Settings().*which;
        };
    };
    SoundManager::Instance()->SetSettings(setting(&QVSettings::Sfx), setting(&QVSettings::Music));
}

void WirePlayerStore(Device& device, const CommandLine& flags) {
    StoreDevice store = StoreDevice::Of(device, AppVersion);
    // The catalogue lives on the game server, wherever the flags put it.
    store.serverAddress = fmt::format("http://{}:{}/", flags.host, flags.port);
    UserDataManager& players = *UserDataManager::Instance();
    players.Use(std::move(store));
    Store* platformStore = device.store.get();
    players.SetShopHooks(
        {.BuyInStore = [platformStore](const std::string& productId) { platformStore->Buy(productId); },
         .PurchaseOnServer = {}});
}

}  // namespace

void Application::Wire(const Options& options) {
    Engine& engine = host->GetEngine();
    Node& pump = engine.Persistent().AddChild("DevicePump");
    pump.Add<DevicePump>().device = device.get();
    WireSound();
    WirePlayerStore(*device, options.flags);
}

}  // namespace qv
