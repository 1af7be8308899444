/*
 * Builds the game, runs it and takes it down. RunQuorvex turns the flags, environment and settings
 * file into options, constructs an Application and stays in Run until the window closes. The
 * constructor resets the process-wide state, makes the device, opens the host, wires the services
 * and loads the first scene, in that order. A step that cannot go on throws, and RunQuorvex prints
 * the reason and returns 1.
 */
#include "app/Application.h"

#include <fmt/core.h>

#include <cstdlib>
#include <iostream>
#include <random>

#include "app/GameLayouts.h"
#include "app/SystemWindow.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/Textures.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Host.h"
#include "engine/scene/Layouts.h"
#include "frame/QVConstants.h"
#include "frame/QVServices.h"
#include "frame/SceneManager.h"
#include "platform/Device.h"

namespace qv {
namespace {

/// While the game runs: what it does, or each step of it with QUORVEX_LOG=debug.
LogLevel RunningLevel() {
    const char* asked = std::getenv("QUORVEX_LOG");
    return asked && std::string_view(asked) == "debug" ? LogLevel::Debug : LogLevel::Info;
}

/// Until the game runs only faults are logged, so that a failed start says one line: the reason.
class QuietStart {
public:
    QuietStart() { Log::SetLevel(LogLevel::Error); }
    ~QuietStart() { Log::SetLevel(RunningLevel()); }
    QuietStart(const QuietStart&) = delete;
    QuietStart& operator=(const QuietStart&) = delete;
};

// The device's own failures are rethrown as StartupError, so callers of the constructor meet one
// type for a start that failed.
std::unique_ptr<Device> MakeDevice(const Application::Options& options) {
    DeviceSettings device = options.settings.device;
    device.dataDir = options.flags.dataDir;
    device.tokenKey = options.tokenKey;
    device.openedFrom = options.flags.openedFrom;
    try {
        return MakeDesktopDevice(device);
    } catch (const std::runtime_error& error) {
        throw StartupError(error.what());
    }
}

std::uint64_t FreshSeed() {
    std::random_device system;
    // Two 32-bit draws fill the high and low halves: 1 and 2 would give 4294967298.
    return (std::uint64_t{system()} << 32) | system();
}

}  // namespace

Application::Application(const Options& options) : settings(options.settings) {
    const QuietStart quiet;
    // A second game in one process (tests) starts with no services and an empty queue.
    QVServices::ResetAll();
    Dispatcher::Clear();
    // Process-wide like the services above, so a later game in the process overwrites it.
    QVConstants::HOST = options.flags.host;
    // A given seed makes the game's chance repeatable.
    Random::Seed(options.seed.value_or(FreshSeed()));
    device = MakeDevice(options);

    Host::Options hostOptions;
    hostOptions.window.size = options.flags.window;
    hostOptions.headless = options.headless;
    std::string error;
    host = Host::Open(hostOptions, &error);
    if (!host) throw StartupError(fmt::format("cannot open the game's window: {}", error));
    // A headless host has no window, so the screen check, icon and texture setting are skipped.
    if (Window* window = host->GetWindow()) {
        if (std::string why = WhyNotOnScreen(); !why.empty()) throw StartupError(why);
        SetWindowIcon(*window, Resources::PathOf("sprites/brand/window_icon.png"));
        // One window for the game's life: pictures need not be kept twice.
        Textures::SetKeepPixels(false);
    }

    Engine& engine = host->GetEngine();
    // The layouts and the wiring must be in place before LoadScene, whose scene may use them as
    // soon as it loads.
    RegisterGameLayouts(engine.GetLayouts());
    Wire(options);
    engine.LoadScene(SceneManager::PreLaunchScene, true, engine.Persistent());
}

Application::~Application() {
    // The host goes first, while the device its components use is still there. The device itself
    // is freed after this body, once Unwire has cut the global hooks.
    host.reset();
    Unwire();
    QVServices::ResetAll();
    Dispatcher::Clear();
}

void Application::Run() {
    host->Run();
}

int RunQuorvex(int argc, const char* const* argv) {
    auto parsed = ParseCommandLine(argc, argv, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (const auto* exit = std::get_if<EarlyExit>(&parsed)) {
        // A code of 0 is an exit that was asked for, so its text goes to standard output; errors
        // go to standard error.
        if (exit->code == 0) {
            std::cout << exit->text;
        } else {
            std::cerr << "quorvex: " << exit->text << "\n";
        }
        return exit->code;
    }
    Application::Options options;
    options.flags = std::get<CommandLine>(parsed);
    try {
        const char* key = std::getenv("QUORVEX_TOKEN_KEY");
        // An empty variable counts as unset. The key's length is not checked here.
        if (!key || !*key) throw StartupError("QUORVEX_TOKEN_KEY is not set: it must hold the 16-character token key");
        options.tokenKey = key;
        if (options.flags.configFile) options.settings = GameSettings::Load(*options.flags.configFile);
        // Lives inside the try, so it is fully destroyed before the message of a failure in Run is
        // printed.
        Application game(options);
        game.Run();
    } catch (const std::runtime_error& error) {
        std::cerr << "quorvex: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace qv
