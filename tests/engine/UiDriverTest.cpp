/*
 * Drives whole screens with simulated taps and checks how popups, labels and buttons respond. The
 * fixture holds an Engine, one scene and a UiDriver that advances frames and presses nodes by path
 * or by point. Open() loads an AlertPopup into the scene and hands it the fixture's journal, where
 * the popup logs its opening and closing under its node's name. The layout function has to be
 * registered before Open() is called. The last test sends a tap through a real window and
 * MainLoop, with time taken from a ManualClock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/render/Window.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/MainLoop.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "tests/engine/TestFonts.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A small screen written the way the game's screens are: a component, and a layout function that builds it.
class AlertPopup : public Component {
public:
    Ref<Node> Content;
    Ref<Button> Btn1;
    std::vector<std::string>* journal = nullptr;

    // Parks the popup one full width to the right: Show() slides it in from there and
    // Btn1Clicked() sends it back.
    void Start() override { GetNode().SetX(GetNode().Size().x); }
    // journal must be set before the tween ends, since Note() dereferences it.
    void Show() {
        openTween = Animate(*this).LocalX(0, 0.6s).Ease(OutQuint).Then([this] { Note("opened"); });
    }
    // The closing flag lets the first click through and drops later ones, so the popup is released
    // once even if it is tapped again during the 0.8 s (0.2 s delay plus 0.6 s slide) it takes to
    // leave.
    void Btn1Clicked() {
        if (closing) return;
        closing = true;
        Note("closing");
        // A click may arrive while the popup is still sliding in; stopping that tween keeps two of
        // them from driving the same X.
        openTween.Cancel();
        Animate(*this).LocalX(GetNode().Size().x, 0.6s).Delay(0.2s).Ease(OutQuint).Then([this] {
            Note("closed");
            GetLayouts().Release(GetNode());
        });
    }

private:
    // Reads the node's name at the moment of the event, so a popup renamed after loading is logged
    // under its new name.
    void Note(const std::string& what) { journal->push_back(GetNode().Name() + " " + what); }

    Tween openTween;
    bool closing = false;
};

void BuildAlertPopup(Node& root) {
    root.Stretch().Add<Picture>().SetColor(Color::Black.WithAlpha(0.8f));  // dims and blocks what lies below
    auto& alert = root.Add<AlertPopup>();
    Node& content = root.AddChild("Content").SetSize({900, 620});
    content.Add<Picture>();
    alert.Content = content;
    Node& button = content.AddChild("Btn1").SetSize({300, 120}).SetPosition({-210, -200});
    button.Add<Picture>();
    alert.Btn1 = button.Add<Button>().OnClick(alert, &AlertPopup::Btn1Clicked);
}

struct UiDriverTest : testing::Test {
    std::vector<std::string> journal;
    // Declared before screen and finger because both are initialised from it, and members are
    // built in declaration order.
    Engine engine;
    Node& screen = engine.AddScene("Main");
    UiDriver finger{engine};

    AlertPopup* Open() {
        AlertPopup* opened = nullptr;
        // The callback writes to a local through a reference, so it has to run before Open()
        // returns.
        GetLayouts().Load("AlertPopup", screen, screen, [&](Node* root) {
            opened = root->Get<AlertPopup>();
            opened->journal = &journal;
            opened->Show();
        });
        finger.Frames();
        return opened;
    }
};

TEST_F(UiDriverTest, ATestTapsAPopupsButtonByName) {
    engine.GetLayouts().Register("AlertPopup", BuildAlertPopup);
    Open();
    EXPECT_THAT([&] { finger.Tap("AlertPopup/Btn1"); }, testing::Throws<UiFailure>());  // still off screen
    finger.Seconds(0.6f);
    // The path skips the Content node that lies between the popup and its button.
    finger.Tap("AlertPopup/Btn1");
    finger.Tap("AlertPopup/Btn1");  // closing already: a second close does nothing
    EXPECT_TRUE(finger.Exists("AlertPopup"));
    // One second outlasts the 0.8 s close, so the popup has been released by the next checks.
    finger.Seconds(1);
    EXPECT_THAT(journal, ElementsAre("AlertPopup opened", "AlertPopup closing", "AlertPopup closed"));
    EXPECT_FALSE(finger.Exists("AlertPopup"));
}

TEST_F(UiDriverTest, APopupOnTopCoversTheOneBelow) {
    engine.GetLayouts().Register("AlertPopup", BuildAlertPopup);
    AlertPopup* below = Open();
    // Renaming the second popup leaves one node called AlertPopup, so the path below means the
    // covered one.
    Open()->GetNode().SetName("Top");
    finger.Seconds(0.6f);
    EXPECT_THAT([&] { finger.Tap("AlertPopup/Btn1"); },
                testing::ThrowsMessage<UiFailure>(HasSubstr("covered by \"Main/Top/Content/Btn1\"")));
    // TapAt() goes by position alone, so a press at the lower button's centre reaches the upper
    // popup's button, which lies exactly over it. The 0.8 s close is not waited for, so the
    // journal ends at "Top closing".
    finger.TapAt(below->Btn1->GetNode().ScreenRect().Center());
    EXPECT_THAT(journal, ElementsAre("AlertPopup opened", "Top opened", "Top closing"));
}

TEST_F(UiDriverTest, ScreenFaultsNameWhatAPlayerWouldSeeWrong) {
    UseTestFonts();
    auto label = [&](std::string name, std::string text, Vec2 box) -> Node& {
        Node& node = screen.AddChild(std::move(name)).SetSize(box);
        node.Add<Text>(std::move(text), TextStyle{.size = 30});
        return node;
    };
    label("fine", "PLAY", {400, 100});
    label("long", "A label far too long for its box", {100, 40});
    label("unfilled", "{0} coins", {400, 100});
    label("key", "missing", {400, 100});
    label("tag", "<color=#12>red", {400, 100});
    // This placeholder is unfilled too, yet it is absent from the expected list because opacity 0
    // hides it.
    label("faded", "{1}", {400, 100}).SetOpacity(0);
    screen.AddChild("icon").SetSize({100, 100}).Add<Picture>("ui/no_such_sprite");
    finger.Frames();
    EXPECT_THAT(finger.ScreenFaults(),
                ElementsAre("Main/long: text leaves its box", "Main/unfilled: text has an unfilled placeholder",
                            "Main/key: text is \"missing\"", "Main/tag: text shows raw markup",
                            "Main/icon: sprite \"ui/no_such_sprite\" is missing"));
}

// The same finger through the whole loop: events enter at the window and the wall clock moves with the frames.
TEST(UiDriverThroughTheLoop, TapsThroughTheWindowOnTheHandDrivenClock) {
    UseTestFonts();
    ManualClock clock;
    auto window = Window::Open({.size = Vec2{270, 480}, .resizable = false});
    ASSERT_TRUE(window) << "no display";
    Engine engine({.screen = window->ScreenSize()});
    MainLoop loop(engine, window.get());
    UiDriver finger(loop, clock);
    Node& button = engine.AddScene("Main").AddChild("Play").SetSize({400, 200});
    button.Add<Picture>();
    button.AddChild("Label").Add<Text>("PLAY", TextStyle{});
    double clickedAt = 0;
    button.Add<Button>().OnClick([&] { clickedAt = Clock::UnixMs(); });
    const double start = Clock::UnixMs();
    finger.Frames();
    finger.Tap("Play");
    // Frames() and the part of Tap() up to the click advance three frames of 1/60 s, so 3 * 1000 /
    // 60 = 50 ms lie between the two readings.
    EXPECT_NEAR(clickedAt - start, 3 * 1000.0 / 60, 1e-3);
    // The text sits on the child Label, so TextOf() looks below the named node; once that child is
    // destroyed it throws instead of returning an empty string.
    EXPECT_EQ(finger.TextOf("Play"), "PLAY");
    button.Find("Label")->Destroy();
    finger.Frames();
    EXPECT_THROW(finger.TextOf("Play"), UiFailure);
}

}  // namespace
}  // namespace qv
