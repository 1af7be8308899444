#pragma once

#include <memory>
#include <string>

#include "engine/render/Window.h"

namespace qv {

class AudioDevice;
class Engine;
class MainLoop;

/// What the game runs in: the window (none when headless), the sound output, the engine sized to the window's
/// logical screen, and the loop that drives them from the wall clock.
class Host {
public:
    struct Options {
        WindowOptions window;
        /// No window: the logical screen of a window of `window.size` (the design without one).
        bool headless = false;
        /// Sound into memory instead of the speakers, for tests.
        bool loopbackSound = false;
    };

    /// Null, with the reason in `error`, when a window was wanted and none could be opened.
    static std::unique_ptr<Host> Open(const Options& options, std::string* error = nullptr);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    Engine& GetEngine() { return *engine; }
    /// Null when headless.
    Window* GetWindow() { return window.get(); }
    AudioDevice& GetAudio() { return *audio; }
    MainLoop& GetLoop() { return *loop; }

    /// Runs frames until the game quits.
    void Run();

private:
    Host() = default;

    std::unique_ptr<Window> window;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<MainLoop> loop;
};

}  // namespace qv
