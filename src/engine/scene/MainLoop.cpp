/*
 * Turns clock time into engine frames. Each pass takes window events first, then passes a pause on
 * to the sound, then ticks, draws and presents, so a pause or quit among the events holds back
 * that same frame.
 */
#include "engine/scene/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Window.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace qv {

MainLoop::MainLoop(Engine& engine, Window* window) : engine(engine), window(window), lastMs(Clock::UnixMs()) {}

void MainLoop::Run() {
    while (!engine.QuitRequested()) {
        const auto start = std::chrono::steady_clock::now();
        RunOnce();
        // Headless, nothing waits here and passes follow each other at once.
        if (window) Window::WaitForNextFrame(start);
    }
}

void MainLoop::RunOnce() {
    if (window)
        for (const InputEvent& event : window->PollEvents()) engine.Feed(event);
    // Sound holds while minimised, as the frames do.
    if (AudioDevice* audio = AudioDevice::Current(); audio && engine.IsPaused() != audioPaused) {
        // The device is told only of a change from the state it was last given.
        audioPaused = engine.IsPaused();
        audio->SetPaused(audioPaused);
    }
    const double now = Clock::UnixMs();
    if (engine.IsPaused() || engine.QuitRequested()) {
        // The clock mark moves on during a pause, and this flag makes the first pass after it tick
        // with zero seconds.
        wasPaused = engine.IsPaused();
        lastMs = now;
        return;
    }
    // Time spent minimised is not play time.
    const double elapsedMs = std::exchange(wasPaused, false) ? 0 : now - lastMs;
    lastMs = now;
    engine.Tick(static_cast<float>(elapsedMs / 1000));
    // Draw adds to the list, so the last frame is cleared first.
    frame.Clear();
    engine.Draw(frame);
    if (!window) return;
    window->Present(frame, clearColor);
    // How quickly the game shows itself, and each scene, is worth knowing when tuning the start.
    if (!presentedOnce && !frame.Empty()) {
        presentedOnce = true;
        Log::Debug("The first frame is up");
    }
    NoteScenesShown();
}

void MainLoop::NoteScenesShown() {
    std::vector<std::string> names;
    for (const Node* scene : engine.Scenes()) {
        names.push_back(scene->Name());
        if (std::ranges::find(shownScenes, names.back()) == shownScenes.end())
            Log::Debug("The first frame of {} is up", names.back());
    }
    // Replaced rather than added to, so a scene that leaves and comes back is logged again.
    shownScenes = std::move(names);
}

}  // namespace qv
