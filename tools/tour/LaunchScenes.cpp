#include <memory>

#include "engine/scene/Layouts.h"
#include "engine/tween/Tweens.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/QVLocalizationManager.h"
#include "model/UserDataManager.h"
#include "net/LaunchSceneController.h"
#include "net/NetDevice.h"
#include "net/NetLayouts.h"
#include "platform/Device.h"
#include "sim/BotManager.h"
#include "tests/common/TempDir.h"
#include "tools/tour/Sheet.h"

namespace qv::tour {
namespace {

// A device of its own in a folder that goes with the tour, and a server that is nowhere: the screen waits for it.
struct OfflineDevice {
    TempDir dir;
    std::unique_ptr<Device> device;

    OfflineDevice() {
        DeviceSettings settings;
        settings.dataDir = dir.Path();
        settings.tokenKey = "TourTourTourTour";
        device = MakeDesktopDevice(settings);
    }
};

LaunchSceneController* OpenLaunchScene(Node& s) {
    static OfflineDevice offline;
    NetDevice net = NetDevice::Of(*offline.device, "1.0.0");
    net.port = 1;
    net.systemLanguage = Language();
    NetDevice::Use(net);
    UserDataManager::Instance()->Use(StoreDevice::Of(*offline.device, "1.0.0"));
    QVLocalizationManager::Instance()->WakeUp(Language());
    RegisterNetLayouts(GetLayouts());
    Node* built = GetLayouts().Build(LaunchSceneController::AssetKey, s);
    return built ? built->GetInChildren<LaunchSceneController>() : nullptr;
}

}  // namespace

void BuildLaunchScene(Node& s) {
    OpenLaunchScene(s);
}

void BuildLaunchOfflineScene(Node& s) {
    LaunchSceneController* launch = OpenLaunchScene(s);
    if (!launch) return;
    BotManager::Instance().LoadBotConfig();
    // Once the screen listens, the watch's word comes that the server cannot be reached.
    After(*launch, 0.1s, [] {
        NotificationCenter::Post(nullptr, QVConstants::NotifType::ConnectionStatusChanged,
                                 QVConstants::GameMod::offline);
    });
}

void BuildLaunchNicknameScene(Node& s) {
    if (auto* launch = OpenLaunchScene(s)) launch->NicknameAnim();
}

}  // namespace qv::tour
