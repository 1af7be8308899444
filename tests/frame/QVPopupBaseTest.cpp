/*
 * Runs a small popup through its life: built off screen, slid in, closed, and released or parked
 * again. Open builds it under the Popups layer, Show and Hide start its tweens, and Run moves time
 * on so that positions can be read midway. An ear named "menu" records the opened and closed
 * notifications, and the sounds played are recorded beside them. The last test repeats the journey
 * in a real window and reads the colours off screenshots.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/ImageFile.h"
#include "engine/render/Window.h"
#include "engine/scene/MainLoop.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiDriver.h"
#include "frame/NotificationCenter.h"
#include "tests/common/TempDir.h"
#include "tests/frame/FrameFixture.h"
#include "tests/frame/TestPopup.h"

namespace qv {
namespace {

using testing::TestPopup;

// Holds a scene with a layer for popups and an ear that listens for both popup notifications.
class QVPopupBaseTest : public testing::FrameTest {
protected:
    Node& scene = engine->AddScene("Main");
    Node& layer = scene.AddChild("Popups");

    QVPopupBaseTest() {
        // These switches are static and outlive a test, so each test starts by putting them back.
        TestPopup::keepPages = false;
        TestPopup::withClose = true;
        layer.Stretch();
        TestPopup::Register(engine->GetLayouts());
        auto& menu = AddEar(scene, "menu");
        menu.Listen(testing::PopupOpened);
        menu.Listen(testing::PopupClosed);
    }

    // Builds the popup and lets a frame pass before handing it out. Sounds made up to then are
    // forgotten, so a test sees just those that its own calls cause.
    TestPopup& Open() {
        Node* node = engine->GetLayouts().Build("TestPopup", layer);
        Frames();
        sounds.clear();
        return *node->Get<TestPopup>();
    }

    int Heard(const std::string& sound) const { return static_cast<int>(std::ranges::count(sounds, sound)); }
};

TEST_F(QVPopupBaseTest, WaitsOneWidthToTheRightThenSlidesInAndTellsTheMenu) {
    TestPopup& popup = Open();
    EXPECT_EQ(popup.X(), 1080);
    int shown = 0;
    popup.Show([&] { ++shown; });
    EXPECT_EQ(sounds, std::vector<std::string>{"effect popup_in 1 1"});
    Run(0.3f);
    // Halfway through the time less than a tenth of the way is left, so the slide starts fast and
    // slows down.
    EXPECT_GT(popup.X(), 0);
    EXPECT_LT(popup.X(), 100);
    EXPECT_TRUE(heard.empty());
    Run(0.32f);
    EXPECT_EQ(popup.X(), 0);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(heard, std::vector<std::string>{"menu 10 true"});
}

TEST_F(QVPopupBaseTest, ClosesOnceAndIsReleasedOnceItHasSlidOut) {
    TestPopup& popup = Open();
    popup.Show();
    Run(0.7f);
    heard.clear();
    sounds.clear();
    // A Ref turns false when its node is destroyed, which a plain reference to the popup could not
    // tell.
    Ref<Node> node = popup.GetNode();
    int first = 0, second = 0;
    popup.Hide(true, [&] { ++first; });
    // The second call finds the popup already closing: it plays no further sounds, posts nothing
    // and drops its callback.
    popup.Hide(true, [&] { ++second; });
    EXPECT_EQ(sounds, (std::vector<std::string>{"effect buton_click 0.2 3", "effect popup_out 1 1"}));
    Frames();
    // The closed notification goes out as the closing starts, well before the popup has left the
    // screen.
    EXPECT_EQ(heard, std::vector<std::string>{"menu 11 true"});

    // The slide out is preceded by a pause, during which the popup stays exactly where it was.
    Run(0.18f);
    EXPECT_EQ(node->Position().x, 0);
    Run(0.3f);
    EXPECT_GT(node->Position().x, 0);
    Run(0.35f);
    EXPECT_FALSE(node);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(LogCount("Is Released :True"), 1);
}

// The interrupted slide neither calls back nor posts the opened notification, so the menu hears of
// a closing alone. Hide with false keeps the node, which is why its position can still be read at
// the end.
TEST_F(QVPopupBaseTest, ClosingDuringTheSlideInCancelsItAndSlidesBackFromWhereItWas) {
    TestPopup& popup = Open();
    bool shown = false;
    popup.Show([&] { shown = true; });
    Run(0.1f);
    const float at = popup.X();
    ASSERT_GT(at, 0);
    ASSERT_LT(at, 1080);
    popup.Hide(false);
    Run(0.19f);
    EXPECT_EQ(popup.X(), at);
    Run(0.2f);
    EXPECT_GT(popup.X(), at);
    Run(0.5f);
    EXPECT_EQ(popup.X(), 1080);
    EXPECT_FALSE(shown);
    EXPECT_EQ(heard, std::vector<std::string>{"menu 11 true"});
}

// The notifications carry the opposite of keepPages: true here gives "false" in both. Hide is
// called from within Show's callback, and the opened notification still comes before the closed
// one.
TEST_F(QVPopupBaseTest, ThePagesFlagTravelsWithBothNotifications) {
    TestPopup::keepPages = true;
    TestPopup& popup = Open();
    popup.Show([&] { popup.Hide(true); });
    Run(1.5f);
    EXPECT_EQ(heard, (std::vector<std::string>{"menu 10 false", "menu 11 false"}));
}

TEST_F(QVPopupBaseTest, TheCloseButtonTakesTouchesAroundItsXAndTheXSwings) {
    TestPopup& popup = Open();
    popup.Show();
    Run(0.7f);
    EXPECT_TRUE(popup.CanClose());
    Node* enlarge = popup.X1->FindAnywhere(QVPopupBase::EnlargeName);
    ASSERT_NE(enlarge, nullptr);
    EXPECT_EQ(enlarge->Size(), Vec2(200, 200));
    // The enlarged area is a fully transparent picture: it takes touches without being seen.
    EXPECT_EQ(enlarge->Get<Picture>()->GetColor().a, 0);

    // The X rests 2 s, then turns half a turn in 2 s, and back after the next rest.
    Run(2.0f);
    const float turning = popup.X1->Rotation();
    EXPECT_GT(turning, 0);
    EXPECT_LT(turning, 180);
    EXPECT_EQ(popup.X2->Rotation(), -turning);
    Run(1.4f);
    EXPECT_FLOAT_EQ(popup.X1->Rotation(), 180);
    Run(3.0f);
    EXPECT_LT(popup.X1->Rotation(), 0);
    EXPECT_GT(popup.X2->Rotation(), 0);

    // 90 pixels from the X's centre is outside its 80 pixel button but inside the enlarged square.
    UiDriver finger(*engine);
    finger.TapAt(popup.X1->WorldPosition() + Vec2{-90, -90} * 0.95f);
    Frames();
    EXPECT_EQ(heard.back(), "menu 11 true");
}

TEST_F(QVPopupBaseTest, WithoutAnXAPopupCannotBeClosedByTheBackKey) {
    TestPopup::withClose = false;
    TestPopup& popup = Open();
    EXPECT_FALSE(popup.CanClose());
    EXPECT_EQ(popup.GetNode().FindAnywhere(QVPopupBase::EnlargeName), nullptr);
    // Without an X there is nothing to swing, so no tween may be left running once the popup has
    // settled.
    Run(5.0f);
    EXPECT_EQ(engine->GetTweens().Count(), 0);
}

// When showing, the overlay stays off until the end and is switched on only after the callback has
// run. Hiding is the other way round: it stays on while it fades, and is already off when the
// callback runs.
TEST_F(QVPopupBaseTest, TheLoadingOverlayShowsAbruptlyWhenInactiveAndAlwaysEndsInactive) {
    TestPopup& popup = Open();
    Node& overlay = *popup.LoadingLayout;
    bool activeAtDone = true;
    popup.ShowLoadingLayout([&] { activeAtDone = overlay.IsActiveSelf(); });
    Run(0.5f);
    EXPECT_FALSE(overlay.IsActiveSelf());
    Run(0.07f);
    EXPECT_TRUE(overlay.IsActiveSelf());
    EXPECT_EQ(overlay.Opacity(), 1);
    EXPECT_FALSE(activeAtDone);

    bool inactiveAtDone = false;
    popup.HideLoadingLayout([&] { inactiveAtDone = !overlay.IsActiveSelf(); });
    Run(0.3f);
    EXPECT_TRUE(overlay.IsActiveSelf());
    Run(0.3f);
    EXPECT_FALSE(overlay.IsActiveSelf());
    EXPECT_EQ(overlay.Opacity(), 0);
    EXPECT_TRUE(inactiveAtDone);
}

// The overlay would have appeared after a little more than 0.5 s; the closing at 0.3 s cancels
// that along with its callback.
TEST_F(QVPopupBaseTest, ClosingCancelsAnOverlayFadeUnderWay) {
    TestPopup& popup = Open();
    bool done = false;
    popup.ShowLoadingLayout([&] { done = true; });
    Run(0.3f);
    popup.Hide(false);
    Run(1.0f);
    EXPECT_FALSE(done);
    EXPECT_FALSE(popup.LoadingLayout->IsActiveSelf());
}

/// The colour at the middle height of the screenshot, `fraction` across.
std::array<int, 3> Across(const Image& shot, float fraction) {
    // A pixel takes four bytes, of which the alpha is left out. In a shot 540 wide, a fraction of
    // 0.2 means column 108, at byte 432 of the row.
    const std::uint8_t* pixel = shot.Row(shot.height / 2) + static_cast<int>(shot.width * fraction) * 4;
    return {pixel[0], pixel[1], pixel[2]};
}

TEST_F(QVPopupBaseTest, InAWindowItSlidesInOverTheScreenAndOutAgain) {
    // The frames take their time from this clock, so each step is exactly 20 ms however long
    // drawing and saving really take.
    ManualClock clock;
    std::string error;
    auto window = Window::Open({.size = Vec2(540, 960)}, &error);
    ASSERT_TRUE(window) << error;
    auto& backdrop = scene.AddChild("Backdrop").Add<Picture>();
    backdrop.GetNode().Stretch();
    backdrop.SetColor(Color::Hex(0x203040));
    // The backdrop was added after the layer and would cover the popups; moving the layer to the
    // end puts it in front.
    layer.SetAsLastSibling();
    MainLoop loop(*engine, window.get());
    TempDir dir;
    // The colours at 20% and 90% across the middle of the window, after `frames` frames of 20 ms.
    auto look = [&](int frames, const std::string& name) {
        for (int frame = 0; frame < frames; ++frame) {
            clock.Advance(std::chrono::milliseconds(20));
            loop.RunOnce();
        }
        const auto path = dir.Path() / (name + ".png");
        EXPECT_TRUE(window->Screenshot(path));
        if (const char* keep = std::getenv("QUORVEX_SHOTS"))
            std::filesystem::copy_file(path, std::filesystem::path(keep) / path.filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        const auto shot = ReadImage(path);
        // A picture that cannot be read gives black, which is neither of the two colours expected,
        // so the comparison fails.
        return shot ? std::array{Across(*shot, 0.2f), Across(*shot, 0.9f)} : std::array<std::array<int, 3>, 2>{};
    };
    const std::array<int, 3> back{0x20, 0x30, 0x40}, panel{0xe0, 0xa0, 0x20};
    using Pair = std::array<std::array<int, 3>, 2>;

    TestPopup& popup = Open();
    EXPECT_EQ(look(1, "popup-parked"), (Pair{back, back}));
    popup.Show();
    // The two samples lie at 216 and 972 of the 1080 units across. After 100 ms the popup's left
    // edge is between 300 and 700, so the first still shows the backdrop and the second the panel.
    EXPECT_EQ(look(5, "popup-mid-slide"), (Pair{back, panel}));
    EXPECT_GT(popup.X(), 300);
    EXPECT_LT(popup.X(), 700);
    EXPECT_EQ(look(30, "popup-open"), (Pair{panel, panel}));
    popup.Hide(true);
    // These 360 ms include the pause before the slide out, so the popup is only part of the way
    // along.
    EXPECT_EQ(look(18, "popup-mid-slide-out"), (Pair{back, panel}));
    EXPECT_EQ(look(30, "popup-closed"), (Pair{back, back}));
    EXPECT_EQ(layer.Children().size(), 0u);
}

}  // namespace
}  // namespace qv
