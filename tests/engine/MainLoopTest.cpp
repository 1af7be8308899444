/*
 * Runs the main loop and the host through whole frames, with a hand-moved clock, with a real
 * window and headless. Input events, fed to the engine directly or queued on the window, take
 * effect in the loop: minimising pauses the engine and stops its frames, restoring resumes them,
 * and a quit ends Run. Counter and the engine's own time show which frames really ran.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/render/InputEvent.h"
#include "engine/render/Window.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Host.h"
#include "engine/scene/MainLoop.h"
#include "engine/ui/Picture.h"
#include "engine/ui/PointerRouter.h"

namespace qv {
namespace {

struct Counter : Component {
    int updates = 0, pauses = 0, resumes = 0, quits = 0;
    void Update(float) override { ++updates; }
    void OnPause(bool paused) override { ++(paused ? pauses : resumes); }
    void OnQuit() override { ++quits; }
};

TEST(MainLoop, StepsByTheClockAndRestsWhileMinimised) {
    // Nothing hands this clock to the engine or the loop, yet the loop's steps follow it.
    ManualClock clock;
    Engine engine;
    auto& counter = engine.AddScene("Main").AddChild("box").Add<Counter>();
    counter.GetNode().SetSize({100, 100});
    counter.GetNode().Add<Picture>();
    // Without a window the loop still builds its frames, which LastFrame shows.
    MainLoop loop(engine, nullptr);

    clock.Advance(std::chrono::milliseconds(20));
    loop.RunOnce();
    EXPECT_NEAR(engine.Time(), 0.02, 1e-6);
    EXPECT_FALSE(loop.LastFrame().Empty());

    clock.Advance(std::chrono::seconds(3));  // a long stall counts as one tenth of a second
    loop.RunOnce();
    EXPECT_NEAR(engine.Time(), 0.12, 1e-6);

    engine.Feed({.kind = InputEvent::Kind::Minimized});
    clock.Advance(std::chrono::seconds(60));
    loop.RunOnce();
    loop.RunOnce();
    // The two updates come from the frames before the minimise; neither RunOnce since has added
    // one.
    EXPECT_EQ(counter.updates, 2);
    engine.Feed({.kind = InputEvent::Kind::Restored});
    // A second restore in a row must not give a second resume.
    engine.Feed({.kind = InputEvent::Kind::Restored});
    loop.RunOnce();
    EXPECT_NEAR(engine.Time(), 0.12, 1e-6);  // the minute away is not play time
    EXPECT_EQ(counter.pauses, 1);
    EXPECT_EQ(counter.resumes, 1);

    // Fed before Run, which would otherwise keep looping with nobody to end it.
    engine.Feed({.kind = InputEvent::Kind::Quit});
    loop.Run();  // returns at once
    EXPECT_EQ(counter.quits, 1);
}

TEST(MainLoop, DrawsIntoARealWindow) {
    auto window = Window::Open({.size = Vec2{270, 480}, .resizable = false});
    ASSERT_TRUE(window) << "no display";
    // The engine takes its screen size from the window, so both use the same coordinates.
    Engine engine({.screen = window->ScreenSize()});
    Node& box = engine.AddScene("Main").AddChild("box");
    box.SetSize({500, 500});
    box.Add<Picture>().SetColor(Color::Hex(0x3366ff));
    MainLoop loop(engine, window.get());
    for (int frame = 0; frame < 3; ++frame) loop.RunOnce();
    EXPECT_GT(window->LastDrawCalls(), 0);

    // The window's own events reach the engine: a minimise stops the frames, a press reaches the pointer.
    window->Queue({.kind = InputEvent::Kind::Minimized});
    loop.RunOnce();
    // Read after the pass that took in the minimise, so the count compared below covers just the
    // next pass.
    const long frames = engine.FrameCount();
    loop.RunOnce();
    EXPECT_TRUE(engine.IsPaused());
    EXPECT_EQ(engine.FrameCount(), frames);
    window->Queue({.kind = InputEvent::Kind::Restored});
    // Queued behind the restore and taken in by the same pass: the press has to survive into the
    // first frame after the pause, the one frame in which PressedThisFrame can report it.
    window->Queue({.kind = InputEvent::Kind::PointerDown, .position = {100, 100}});
    loop.RunOnce();
    EXPECT_FALSE(engine.IsPaused());
    EXPECT_TRUE(engine.GetPointer().PressedThisFrame());
}

TEST(Host, HoldsWindowSoundAndEngineTogether) {
    std::string error;
    auto host = Host::Open({.window = {.size = Vec2{450, 1000}}, .headless = true, .loopbackSound = true}, &error);
    ASSERT_TRUE(host) << error;
    EXPECT_EQ(host->GetWindow(), nullptr);
    // The screen is 1080 wide whatever the window's width, and its height keeps the proportions:
    // 1000 * 1080 / 450 = 2400.
    EXPECT_EQ(host->GetEngine().ScreenSize(), Vec2(1080, 2400));
    EXPECT_EQ(Engine::Current(), &host->GetEngine());
    host->GetEngine().Feed({.kind = InputEvent::Kind::Quit});
    host->Run();
    EXPECT_TRUE(host->GetEngine().QuitRequested());

    // Lets go of the first host before the second opens, so the two never exist side by side;
    // Engine::Current() can name one engine only.
    host.reset();
    auto windowed = Host::Open({.window = {.size = Vec2{270, 480}, .resizable = false}, .loopbackSound = true}, &error);
    ASSERT_TRUE(windowed) << error;
    EXPECT_EQ(windowed->GetEngine().ScreenSize(), windowed->GetWindow()->ScreenSize());
}

}  // namespace
}  // namespace qv
