#include "tests/support/OffscreenStage.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "engine/assets/SpriteStore.h"
#include "engine/core/Dispatcher.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Window.h"
#include "engine/scene/Engine.h"
#include "frame/QVServices.h"
#include "frame/SoundManager.h"
#include "frame/SoundOutput.h"

namespace qv {
namespace {

class Unheard : public SoundOutput {
public:
    void Preload(const std::string&) override {}
    void PlayEffect(const std::string&, float, float) override {}
    void PlayTrack(const std::string&) override {}
    void Loop(const std::string&, float) override {}
    void StopLoop() override {}
    void StopEffects() override {}
    void SetLoopVolume(float) override {}
};

}  // namespace

std::unique_ptr<OffscreenStage> OffscreenStage::Open(Vec2 screen, std::string* error) {
    // A display of the user's is taken when one is asked for; otherwise nothing shows.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::unique_ptr<OffscreenStage> stage(new OffscreenStage);
    // The logical screen that the game would have in a window of this size.
    stage->window = Window::Open({.size = screen, .resizable = false}, error);
    if (!stage->window) return nullptr;
    QVServices::ResetAll();
    Dispatcher::Clear();
    stage->engine = std::make_unique<Engine>(Engine::Options{.screen = stage->window->ScreenSize()});
    SoundManager::Instance()->SetOutput(std::make_unique<Unheard>());
    stage->scene = &stage->engine->AddScene("Stage");
    return stage;
}

OffscreenStage::~OffscreenStage() {
    engine.reset();
    QVServices::ResetAll();
    Dispatcher::Clear();
}

void OffscreenStage::Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) engine->Tick(seconds);
}

bool OffscreenStage::Shoot(const std::filesystem::path& path, Color clear) {
    DrawList list;
    engine->Draw(list);
    window->Present(list, clear);
    return window->Screenshot(path);
}

namespace {

// Each frame is drawn, presented and waited for, so that the driver's queue does not hide its time.
template <class Fill>
double MedianFrameMs(Window& window, int frames, Fill fill) {
    std::vector<double> spans;
    DrawList list;
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        list.Clear();
        fill(list);
        // All of it, as the first frame of a screen is drawn.
        window.Redraw();
        window.Present(list, Color::Black);
        window.Finish();
        spans.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::nth_element(spans, spans.begin() + spans.size() / 2);
    return spans[spans.size() / 2];
}

}  // namespace

OffscreenStage::Cost OffscreenStage::Measure(int frames) {
    return Measure(*window, *engine, frames);
}

OffscreenStage::Cost OffscreenStage::Measure(Window& window, Engine& engine, int frames) {
    const Vec2 screen = window.ScreenSize();
    Cost cost;
    cost.frameMs = MedianFrameMs(window, frames, [&](DrawList& list) { engine.Draw(list); });
    cost.drawCalls = window.LastDrawCalls();
    const Sprite* backdrop = SpriteStore::Instance().Find("backgrounds/space");
    cost.floorMs = MedianFrameMs(window, frames, [&](DrawList& list) {
        DrawSprite(list, *backdrop, Affine::Identity(), Rect{0, 0, screen.x, screen.y}, SpritePaint{});
    });
    return cost;
}

}  // namespace qv
