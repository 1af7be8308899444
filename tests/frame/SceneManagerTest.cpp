/*
 * Follows the switching of scenes from the boot scene onwards. The fixture registers plain launch
 * and main scenes that note which scenes exist while they are being built, and the tests compare
 * these notes with the log lines and the engine's list of scenes. A switch is only requested by a
 * call and carried out in a later frame, with the new scene built before the old one is taken
 * down. The remaining tests cover loads that fail, coincide or overtake each other.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Window.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/MainLoop.h"
#include "engine/ui/Picture.h"
#include "frame/NotificationCenter.h"
#include "frame/PreLaunch.h"
#include "frame/SceneManager.h"
#include "tests/common/TempDir.h"
#include "tests/frame/FrameFixture.h"

namespace qv {
namespace {

constexpr Color LaunchColor = Color::Hex(0x2060c0);

class SceneManagerTest : public testing::FrameTest {
protected:
    SceneManagerTest() {
        Layouts& layouts = engine->GetLayouts();
        PreLaunch::Register(layouts);
        // The launch scene stands in for the real one: a coloured screen that notes who was there when it was built.
        layouts.Register("LaunchScene", [this](Node& root) {
            auto& fill = root.AddChild("Fill").Add<Picture>();
            fill.GetNode().Stretch();
            fill.SetColor(LaunchColor);
            // Names is read during the build, so the note shows whether the old scene was still
            // standing then.
            builtBeside.push_back(Names());
        });
        layouts.Register("MainScene", [this](Node&) { builtBeside.push_back(Names()); });
    }

    // Joins the names in the engine's order, so "MainScene LaunchScene" means that the launch
    // scene was added second.
    std::string Names() const {
        std::string names;
        for (const Node* scene : engine->Scenes()) names += (names.empty() ? "" : " ") + scene->Name();
        return names;
    }

    /// Boots into the launch scene and clears what booting wrote down.
    SceneManager& Booted() {
        engine->LoadScene("PreLaunch", true, engine->Persistent());
        Frames(3);
        logLines.clear();
        builtBeside.clear();
        return *SceneManager::Instance();
    }

    // Picks the log lines of the scene switching, so that other messages do not disturb the
    // comparisons.
    std::vector<std::string> SceneLines() const {
        std::vector<std::string> lines;
        for (const auto& line : logLines)
            if (line.starts_with("SCENE")) lines.push_back(line);
        return lines;
    }

    std::vector<std::string> builtBeside;
};

TEST_F(SceneManagerTest, TheBootSceneLeadsToTheLaunchSceneInARealWindow) {
    ManualClock clock;
    std::string error;
    auto window = Window::Open({.size = Vec2(540, 960)}, &error);
    ASSERT_TRUE(window) << error;
    // The window has 540 by 960 pixels but must report the same screen size as the engine, or
    // layouts would differ between the two.
    ASSERT_EQ(window->ScreenSize(), engine->ScreenSize());
    MainLoop loop(*engine, window.get());
    engine->LoadScene("PreLaunch", true, engine->Persistent());
    for (int frame = 0; frame < 4; ++frame) {
        clock.Advance(std::chrono::milliseconds(16));
        loop.RunOnce();
    }

    EXPECT_EQ(Names(), "LaunchScene");
    EXPECT_EQ(SceneManager::Instance()->CurrentScene, "LaunchScene");
    // The boot scene is still listed while the launch scene is built, and the new scene is already
    // in the list by then.
    EXPECT_EQ(builtBeside, std::vector<std::string>{"PreLaunch LaunchScene"});
    EXPECT_EQ(SceneLines(), (std::vector<std::string>{"SCENE MANAGER WAKE UP", "SCENE LOADING : LaunchScene",
                                                      "SCENE LOADED : LaunchScene", "SCENE UNLOADING : PreLaunch"}));
    TempDir dir;
    ASSERT_TRUE(window->Screenshot(dir.Path() / "launch.png"));
    const auto shot = ReadImage(dir.Path() / "launch.png");
    ASSERT_TRUE(shot);
    // The middle of the picture is covered by the stretched fill, so its colour proves that the
    // launch scene is really drawn.
    const std::uint8_t* pixel = shot->Row(shot->height / 2) + (shot->width / 2) * 4;
    EXPECT_EQ((std::array<int, 3>{pixel[0], pixel[1], pixel[2]}), (std::array<int, 3>{0x20, 0x60, 0xc0}));
}

TEST_F(SceneManagerTest, WakesOnlyOnce) {
    SceneManager& scenes = Booted();
    // A second wake-up must not load the launch scene again, hence no log lines at all.
    scenes.WakeUp();
    Frames(2);
    EXPECT_TRUE(SceneLines().empty());
    EXPECT_EQ(Names(), "LaunchScene");
}

TEST_F(SceneManagerTest, TakesTheOldSceneDownOnlyOnceTheNewOneStands) {
    SceneManager& scenes = Booted();
    scenes.GotoMainScene();
    Frames();
    ASSERT_EQ(Names(), "MainScene");

    scenes.GotoLaunchScene();
    // The call alone changes nothing on screen; the swap happens in the next frame.
    EXPECT_EQ(Names(), "MainScene");
    Frames();
    EXPECT_EQ(builtBeside, (std::vector<std::string>{"LaunchScene MainScene", "MainScene LaunchScene"}));
    EXPECT_EQ(Names(), "LaunchScene");
    EXPECT_EQ(SceneLines().back(), "SCENE UNLOADING : MainScene");
}

TEST_F(SceneManagerTest, AFailedLoadLeavesTheShownSceneWithoutALoadedLine) {
    SceneManager& scenes = Booted();
    scenes.GotoScene("NoSuchScene");
    Frames(2);
    EXPECT_EQ(Names(), "LaunchScene");
    // The name is set when the switch is requested, so after a failure it differs from the scene
    // actually shown.
    EXPECT_EQ(scenes.CurrentScene, "NoSuchScene");
    EXPECT_EQ(SceneLines(), std::vector<std::string>{"SCENE LOADING : NoSuchScene"});

    // The next switch still takes down the scene that was on screen.
    scenes.GotoLaunchScene();
    Frames(2);
    EXPECT_EQ(Names(), "LaunchScene");
    EXPECT_EQ(SceneLines().back(), "SCENE UNLOADING : LaunchScene");
}

TEST_F(SceneManagerTest, TwoLoginErrorHandlersInOneDeliveryMakeOneLaunchScene) {
    SceneManager& scenes = Booted();
    scenes.GotoMainScene();
    Frames();
    // The main scene is the only one left at this point, so the first in the list is the one to
    // hang the ears on.
    Node& main = *engine->Scenes().front();
    // Both handlers request the launch scene during the same Post, before any frame has run. The
    // two requests must merge into one build, one loaded line and one unloading of the main scene.
    for (const char* name : {"login", "watch"})
        AddEar(main, name).subscribeNotification(testing::LoginError, [&](const Notification&) {
            scenes.GotoLaunchScene();
        });
    logLines.clear();
    builtBeside.clear();
    NotificationCenter::Post(nullptr, testing::LoginError);
    Frames(3);
    EXPECT_EQ(Names(), "LaunchScene");
    EXPECT_EQ(builtBeside.size(), 1u);
    EXPECT_EQ(LogCount("SCENE LOADED"), 1);
    EXPECT_EQ(LogCount("SCENE UNLOADING : MainScene"), 1);
}

TEST_F(SceneManagerTest, ASwitchOverALoadUnderWaySupersedesIt) {
    SceneManager& scenes = Booted();
    // No frame passes between the two calls, so the main scene's load is still pending when the
    // second request replaces it.
    scenes.GotoMainScene();
    scenes.GotoLaunchScene();
    Frames(3);
    EXPECT_EQ(Names(), "LaunchScene");
    EXPECT_EQ(scenes.CurrentScene, "LaunchScene");
    // The launch scene from booting is unloaded exactly once, although two switches were requested
    // while it was on screen.
    EXPECT_EQ(LogCount("SCENE UNLOADING : LaunchScene"), 1);
}

}  // namespace
}  // namespace qv
