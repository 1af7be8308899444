#include "app/Application.h"

#include <fmt/core.h>

#include <cmath>

#include "app/DevicePump.h"
#include "app/StandInScreens.h"
#include "app/Version.h"
#include "engine/render/Window.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Host.h"
#include "frame/SoundManager.h"
#include "model/UserDataManager.h"
#include "net/AdManager.h"
#include "net/LaunchSceneController.h"
#include "net/NetDevice.h"
#include "net/ShopManager.h"
#include "net/WSAPI.h"
#include "platform/Device.h"

namespace qv {
namespace {

/// The player's sound settings, read at each sound; a store already gone leaves sound on.
void WireSound() {
    // Takes a pointer to a member of QVSettings and returns a getter for it, so one lambda serves
    // both sound effects and music. The store is looked up at each call and not captured, so a
    // change of settings is heard at the next sound.
    const auto setting = [](bool QVSettings::*which) {
        return [which] {
            UserDataManager* store = UserDataManager::Instance();
            return !store || store->Settings().*which;
        };
    };
    SoundManager::Instance()->SetSettings(setting(&QVSettings::Sfx), setting(&QVSettings::Music));
}

void WireNet(Device& device, const CommandLine& flags, const GameSettings& settings) {
    NetDevice net = NetDevice::Of(device, AppVersion);
    net.host = flags.host;
    net.port = flags.port;
    net.purchaseEventId = settings.purchaseEventId;
    // The copy is moved into place last, when host, port and event id are set.
    NetDevice::Use(std::move(net));
    AdManager::Config = settings.adverts;
}

void WirePlayerStore(Device& device, const CommandLine& flags) {
    StoreDevice store = StoreDevice::Of(device, AppVersion);
    // The catalogue lives on the game server, wherever the flags put it.
    store.serverAddress = fmt::format("http://{}:{}/", flags.host, flags.port);
    UserDataManager& players = *UserDataManager::Instance();
    players.Use(std::move(store));
    players.SetShopHooks({.BuyInStore =
                              [](const std::string& productId) {
                                  // The shop and the server connection are looked up when a
                                  // purchase is made; if one does not exist then, its hook does
                                  // nothing.
                                  if (ShopManager* shop = ShopManager::Instance()) shop->BuyItemWithId(productId);
                              },
                          .PurchaseOnServer =
                              [](const std::string& productId) {
                                  if (WSAPI* server = WSAPI::Instance()) server->Purchase(productId);
                              }});
}

/// A weak machine draws fewer pixels and scales them up.
void WireResolutionCut(Window* window) {
    LaunchSceneController::ApplyResolutionScale = [window](float scale) {
        // A pixel height of 1440 and a scale of 0.75 give a cap of 1080. The window is held as a
        // plain pointer, null when headless, so Unwire must drop this hook.
        if (window) window->SetResolutionCap(static_cast<int>(std::lround(window->PixelSize().y * scale)));
    };
}

}  // namespace

void Application::Wire(const Options& options) {
    Engine& engine = host->GetEngine();
    Node& pump = engine.Persistent().AddChild("DevicePump");
    // The pump borrows the device. That holds because the host, which owns the node, is destroyed
    // first.
    pump.Add<DevicePump>().device = device.get();
    Node& standIns = engine.Persistent().AddChild("StandInScreens");
    standIns.Stretch();
    standIns.Add<StandInScreens>().Attach(device->desktopStore, device->desktopAdverts, device->desktopSocial);
    WireSound();
    WireNet(*device, options.flags, options.settings);
    WirePlayerStore(*device, options.flags);
    WireResolutionCut(host->GetWindow());
}

void Application::Unwire() {
    // Both hooks are static and would otherwise keep pointing at a window and device that are
    // gone.
    LaunchSceneController::ApplyResolutionScale = nullptr;
    NetDevice::Use({});
}

}  // namespace qv
