#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"

namespace qv {

class Engine;
class Window;

/// Drives an engine from the wall clock (a `ManualClock` in tests): the window's events, one frame, the drawing.
/// Without a window it runs headless and its caller feeds the engine's input. While minimised it neither steps nor
/// draws, and the sound holds; at most 60 frames a second.
class MainLoop {
public:
    MainLoop(Engine& engine, Window* window);

    /// Frames until the engine is asked to quit.
    void Run();
    /// One pass: events, then, unless paused, a frame of the time since the last one, drawn and presented.
    void RunOnce();

    Color clearColor = Color::Black;
    /// What the last frame drew.
    const DrawList& LastFrame() const { return frame; }
    Engine& GetEngine() const { return engine; }
    /// Null when headless.
    Window* GetWindow() const { return window; }

private:
    void NoteScenesShown();

    Engine& engine;
    Window* window;
    DrawList frame;
    double lastMs;
    bool wasPaused = false;
    bool audioPaused = false;
    bool presentedOnce = false;
    std::vector<std::string> shownScenes;
};

}  // namespace qv
