/*
 * Starts the whole application in-process and checks what holds only when its parts are wired
 * together: launch, quitting, sound, settings passed to services, on-screen answers and teardown.
 * The fixture prepares options over a temporary directory; each test adjusts them, builds its own
 * application, then drives frames by hand or through a UI driver. Much of what is checked sits in
 * process-wide singletons and statics, so the tests reach it without going through the application
 * object, and the last one checks that some of it is cleared.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Application.h"
#include "engine/core/Clock.h"
#include "engine/render/Window.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Host.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/MainLoop.h"
#include "engine/ui/UiDriver.h"
#include "frame/SceneManager.h"
#include "frame/SoundManager.h"
#include "model/UserDataManager.h"
#include "net/AdManager.h"
#include "net/LaunchSceneController.h"
#include "net/NetDevice.h"
#include "platform/Device.h"
#include "popups/AlertPopup/AlertPopup.h"
#include "tests/common/TempDir.h"

namespace qv {
namespace {

// Stands in for the real sound output and writes the key of each effect, track and loop into one
// list, in the order played. The list belongs to the test and is held by reference, so it must
// outlive every call made here.
class Heard : public SoundOutput {
public:
    explicit Heard(std::vector<std::string>& keys) : keys(keys) {}
    void Preload(const std::string&) override {}
    void PlayEffect(const std::string& key, float, float) override { keys.push_back(key); }
    void PlayTrack(const std::string& key) override { keys.push_back(key); }
    void Loop(const std::string& key, float) override { keys.push_back(key); }
    void StopLoop() override {}
    void StopEffects() override {}
    void SetLoopVolume(float) override {}

private:
    std::vector<std::string>& keys;
};

class ApplicationTest : public ::testing::Test {
protected:
    ApplicationTest() {
        // The final 0 keeps a value already present in the environment, so a run can still choose
        // another video or audio driver from outside.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("ALSOFT_DRIVERS", "null", 0);
        options.flags.dataDir = dir.Path() / "data";
        options.flags.window = Vec2(270, 480);
        // Nothing listens there: the launch finds no server, whatever else runs on this machine.
        options.flags.port = 1;
        options.tokenKey = "0123456789abcdef";
        options.seed = 7;
    }

    std::vector<std::string> SceneNames(Engine& engine) const {
        std::vector<std::string> names;
        for (const Node* scene : engine.Scenes()) names.push_back(scene->Name());
        return names;
    }

    // An application is local to a test body, so it is destroyed before this directory, which
    // holds its data, goes away.
    TempDir dir;
    ManualClock clock;
    Application::Options options;
};

// The one test here that leaves headless off, since it needs a window to exist and to queue input
// events into.
TEST_F(ApplicationTest, BootsIntoTheLaunchSceneInAWindowAndEndsOnlyOnQuit) {
    Application game(options);
    Window* window = game.GetHost().GetWindow();
    ASSERT_TRUE(window);
    MainLoop& loop = game.GetHost().GetLoop();
    Engine& engine = game.GetHost().GetEngine();
    // The window is 270 by 480, yet the UI measures 1080 by 1920: the same shape at four times the
    // size, so layout units are not window pixels.
    EXPECT_EQ(engine.ScreenSize(), Vec2(1080, 1920));
    for (int frame = 0; frame < 5; ++frame) {
        clock.Advance(std::chrono::milliseconds(16));
        loop.RunOnce();
    }
    EXPECT_EQ(SceneNames(engine), std::vector<std::string>{"LaunchScene"});
    EXPECT_EQ(SceneManager::Instance()->CurrentScene, "LaunchScene");
    // The launch screen fills the window, whatever its layout assumes of the node it is built into.
    UiDriver finger(loop, clock);
    EXPECT_EQ(finger.Find("Backdrop").Size(), engine.ScreenSize());
    EXPECT_EQ(finger.ScreenFaults(), std::vector<std::string>{});
    EXPECT_TRUE(engine.GetLayouts().Has(AlertPopup::AssetKey));

    // Escape is the back key; only the window's close ends the game.
    window->Queue({.kind = InputEvent::Kind::Back});
    loop.RunOnce();
    EXPECT_FALSE(engine.QuitRequested());
    // Queued before Run, so that the loop finds its reason to end once it starts; without a quit
    // event this call would not return.
    window->Queue({.kind = InputEvent::Kind::Quit});
    game.Run();
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(ApplicationTest, SoundFollowsThePlayersSettings) {
    options.headless = true;
    Application game(options);
    std::vector<std::string> heard;
    SoundManager& sound = *SoundManager::Instance();
    sound.SetOutput(std::make_unique<Heard>(heard));
    UserDataManager& players = *UserDataManager::Instance();
    // This is a copy: changes to it count only once they are handed back through SetSettings.
    QVSettings settings = players.Settings();

    // Each round turns one kind of sound off and plays both. The first lets only the music
    // through, the second only the click, so exactly two keys in that order show that neither
    // switch affects the other.
    settings.Sfx = false;
    players.SetSettings(settings);
    sound.PlayClick();
    sound.PlayMainThemeMusic();
    settings.Music = false;
    settings.Sfx = true;
    players.SetSettings(settings);
    sound.PlayClick();
    sound.PlayMainThemeMusic();
    EXPECT_EQ(heard, (std::vector<std::string>{SoundManager::MAIN_MUSIC, SoundManager::BUTTON_CLICK}));
}

// The flags and settings reach the services that use them, and the device's answers come once a frame.
TEST_F(ApplicationTest, FlagsAndSettingsReachTheServices) {
    options.headless = true;
    options.flags.host = "localhost";
    options.settings.device.advertisingId = "ad-7";
    options.settings.purchaseEventId = "ev-1";
    options.settings.adverts.rewardedZoneId = "zone-1";
    Application game(options);
    // The port in this address is the fixture's 1, so host and port are both seen to arrive.
    EXPECT_EQ(NetDevice::Current().HttpBase(), "http://localhost:1/");
    EXPECT_EQ(NetDevice::Current().purchaseEventId, "ev-1");
    // Compares addresses: the network side must point at the device's own cipher, not at an equal
    // one.
    EXPECT_EQ(NetDevice::Current().tokenCipher, &*game.GetDevice().tokenCipher);
    EXPECT_EQ(AdManager::Config.rewardedZoneId, "zone-1");

    std::optional<AdvertisingId> answer;
    game.GetDevice().adverts->RequestAdvertisingId([&](AdvertisingId id) { answer = id; });
    // The request must not answer from inside the call; the callback runs during the next engine
    // tick.
    EXPECT_FALSE(answer);
    game.GetHost().GetEngine().Tick(0.016f);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->id, "ad-7");
    // Shows that the data directory from the flags is the one really written to.
    EXPECT_TRUE(std::filesystem::exists(options.flags.dataDir / "preferences.db"));
}

// The pretend store and adverts ask the player on screen, and what the player taps is what they hear.
TEST_F(ApplicationTest, ThePlayerAnswersThePretendStoreAndAdverts) {
    options.headless = true;
    options.settings.device.storePrices = {{"gems_1", 4.5}};
    Application game(options);
    UiDriver finger(game.GetHost().GetLoop(), clock);
    Device& device = game.GetDevice();
    std::vector<std::string> heard;
    device.store->Initialize(
        {"gems_1"}, {.onPurchase = [&](StorePurchase p) { heard.push_back("paid " + p.productId); },
                     .onPurchaseFailed = [&](std::string id, std::string) { heard.push_back("failed " + id); }});
    // Frames are run after each step so that a sheet can appear, or a tap can take effect, before
    // the next check.
    finger.Frames(2);

    device.store->Buy("gems_1");
    finger.Frames(2);
    EXPECT_TRUE(finger.Exists("PurchaseSheet"));
    // Cancelling counts as a failed purchase, and the same product can be bought straight
    // afterwards, which gives the list "failed" and then "paid".
    finger.Tap("PurchaseSheet/Cancel");
    finger.Frames(2);
    device.store->Buy("gems_1");
    finger.Frames(2);
    finger.Tap("PurchaseSheet/Buy");
    finger.Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"failed gems_1", "paid gems_1"}));
    EXPECT_FALSE(finger.Exists("PurchaseSheet"));

    bool completed = false, dismissed = false;
    device.adverts->Start({}, {.onDismissed = [&] { dismissed = true; }, .onCompleted = [&] { completed = true; }});
    device.adverts->Load();
    finger.Seconds(1);
    device.adverts->Show("shop");
    finger.Frames(2);
    // Closing the card early must report a dismissal and no completion, so the two callbacks are
    // tracked separately.
    finger.Tap("AdvertCard/Close");
    finger.Frames(2);
    EXPECT_TRUE(dismissed);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(finger.Exists("AdvertCard"));
}

TEST_F(ApplicationTest, NothingOfAGameOutlivesIt) {
    options.headless = true;
    { Application game(options); }
    // Both are statics that outlast the application; left set, they could lead later code into
    // objects already destroyed.
    EXPECT_EQ(NetDevice::Current().http, nullptr);
    EXPECT_FALSE(LaunchSceneController::ApplyResolutionScale);
}

}  // namespace
}  // namespace qv
