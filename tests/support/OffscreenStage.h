#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace qv {

class Engine;
class Node;
class Window;

/// The game's engine driven by hand in a window that shows nowhere, so that screens can be stepped through and
/// photographed without a display. Services start fresh and the sound goes unheard.
class OffscreenStage {
public:
    /// `screen` is the window's size in pixels; the scene is laid out on the logical screen that the game
    /// would have in such a window. Null, with the reason in `error`, when no window could be opened.
    static std::unique_ptr<OffscreenStage> Open(Vec2 screen = {1080, 1920}, std::string* error = nullptr);
    ~OffscreenStage();

    Engine& GetEngine() { return *engine; }
    /// The one scene that the stage shows.
    Node& Scene() { return *scene; }

    /// Runs `count` frames of `seconds` each.
    void Frames(int count = 1, float seconds = 1.0f / 60);
    /// Draws what the scene shows now and writes it as a PNG. False, logged, on failure.
    bool Shoot(const std::filesystem::path& path, Color clear = Color::Black);

    /// What drawing the scene costs at the window's pixels: the median of whole frames, and of frames that draw one
    /// full-screen sprite instead, as the floor that the screen is measured against.
    struct Cost {
        int drawCalls = 0;
        double frameMs = 0;
        double floorMs = 0;
    };
    Cost Measure(int frames = 15);
    /// The same for an engine that draws into a window of its own.
    static Cost Measure(Window& window, Engine& engine, int frames = 15);

private:
    OffscreenStage() = default;

    std::unique_ptr<Window> window;
    std::unique_ptr<Engine> engine;
    Node* scene = nullptr;
};

}  // namespace qv
