/*
 * Builds what the game runs in and takes it down in reverse: window, sound, engine, loop. The
 * window comes before the engine because its logical screen sizes the engine, and the loop comes
 * last because it needs both.
 */
#include "engine/scene/Host.h"

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Engine.h"
#include "engine/scene/MainLoop.h"

namespace qv {

std::unique_ptr<Host> Host::Open(const Options& options, std::string* error) {
    std::unique_ptr<Host> host(new Host);
    Vec2 screen = options.window.design;
    if (!options.headless) {
        host->window = Window::Open(options.window, error);
        // Only a window that fails to open gives null here; the partly built host is freed on
        // return.
        if (!host->window) return nullptr;
        screen = host->window->ScreenSize();
    } else if (options.window.size) {
        screen = LogicalScreen(*options.window.size, options.window.design);
    }
    host->audio = options.loopbackSound ? AudioDevice::OpenLoopback() : AudioDevice::Open();
    host->engine = std::make_unique<Engine>(Engine::Options{.screen = screen});
    host->loop = std::make_unique<MainLoop>(*host->engine, host->window.get());
    return host;
}

// The engine goes first: its components' last steps may still play or stop sounds.
Host::~Host() {
    loop.reset();
    engine.reset();
    audio.reset();
    window.reset();
}

void Host::Run() {
    loop->Run();
}

}  // namespace qv
