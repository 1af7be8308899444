/*
 * Lays out overlapping boxes on one screen, sends touches at them and checks who hears of it. Most
 * touches go through UiDriver, which finds a control by name or path and throws UiFailure if it
 * cannot be touched; two tests feed raw events to the engine. Controls write their names into
 * `heard`, so its order shows which handlers ran and in what order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/InputEvent.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Picture.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiDriver.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct PointerRouterTest : testing::Test {
    // `screen` and `finger` are both made from `engine`, so it stays first.
    Engine engine;
    Node& screen = engine.AddScene("Main");
    UiDriver finger{engine};
    std::vector<std::string> heard;

    // A box at `rect` on screen, whatever its parent.
    Node& Box(Node& parent, std::string name, Rect rect) {
        Node& node = parent.AddChild(std::move(name));
        node.SetAnchors({0, 0});
        node.SetPivot({0, 0});
        node.SetSize(rect.Size());
        // With the pivot at the lower left, the position is that corner. Setting it in screen
        // terms, after size and pivot, makes the parent's own place drop out.
        node.SetWorldPosition(rect.Min());
        // The picture is what the pointer hits: a box without any handler still covers what lies
        // beneath it.
        node.Add<Picture>();
        return node;
    }
    Button& Control(Node& parent, const std::string& name, Rect rect) {
        auto& button = Box(parent, name, rect).Add<Button>();
        // The name is captured by value, since the handler outlives the argument.
        button.OnClick([this, name] { heard.push_back(name); });
        return button;
    }
};

TEST_F(PointerRouterTest, TopmostControlTakesTheTapAndACoveredOneGetsNothing) {
    Control(screen, "under", {100, 100, 300, 300});
    Control(screen, "over", {200, 200, 300, 300});
    // (250, 250) is inside both boxes and the later sibling is on top; (150, 150) is inside
    // "under" alone.
    finger.TapAt({250, 250});
    finger.TapAt({150, 150});
    EXPECT_THAT(heard, ElementsAre("over", "under"));

    Box(screen, "dim", {0, 0, 1080, 1920});  // a popup's dim layer, with no handler of its own
    finger.TapAt({150, 150});
    EXPECT_THAT(heard, ElementsAre("over", "under"));
    // Caught by hand because the message is checked too: it has to name the node in the way by its
    // path.
    try {
        finger.Tap("under");
        FAIL() << "a covered control was tapped";
    } catch (const UiFailure& failure) {
        EXPECT_THAT(failure.what(), HasSubstr("covered by \"Main/dim\""));
    }
}

TEST_F(PointerRouterTest, EventsGoToTheNearestHandlerOfTheirKind) {
    Node& strip = Box(screen, "strip", {0, 500, 1080, 300});
    // The strip listens for drags and the item for clicks. A touch that begins on the icon can
    // therefore end up at either, depending on whether it moves.
    auto& drags = strip.Add<PointerEvents>();
    drags.onBeginDrag = [&](const PointerEvent&) { heard.push_back("strip begins"); };
    drags.onDrag = [&](const PointerEvent& e) { heard.push_back(fmt::format("strip drags {}", e.position.x)); };
    drags.onEndDrag = [&](const PointerEvent&) { heard.push_back("strip ends"); };
    Button& item = Control(strip, "item", {100, 550, 200, 200});
    Box(item.GetNode(), "icon", {150, 600, 100, 100});  // a picture on the item: taps still reach the item

    finger.Tap("item/icon");
    EXPECT_THAT(heard, ElementsAre("item"));

    heard.clear();
    bool wasPressed = false;
    // Replaces the handler that wrote "strip begins", which is why the list below has no such
    // entry. It notes whether the item is still pressed at the moment the drag begins.
    drags.onBeginDrag = [&](const PointerEvent&) { wasPressed = item.IsPressed(); };
    // The icon's middle is at x = 200, so three steps of 20 pixels give 220, 240 and 260.
    finger.Drag("icon", {60, 0}, 3);
    // The first step (20 px) passes the threshold; the press ends with no click.
    EXPECT_THAT(heard, ElementsAre("strip drags 220", "strip drags 240", "strip drags 260", "strip ends"));
    EXPECT_TRUE(wasPressed);
    EXPECT_FALSE(item.IsPressed());
}

TEST_F(PointerRouterTest, ClickNeedsTheReleaseOverTheSameControl) {
    Control(screen, "a", {0, 0, 100, 100});
    Control(screen, "b", {200, 0, 100, 100});
    engine.Feed({.kind = InputEvent::Kind::PointerDown, .position = {50, 50}});
    // The release is over "b", which never saw the press, so neither control may count a click.
    // Both events are handled in one tick.
    engine.Feed({.kind = InputEvent::Kind::PointerUp, .position = {250, 50}});
    engine.Tick(0.016f);
    EXPECT_TRUE(heard.empty());
}

TEST_F(PointerRouterTest, GroupsLetThePointerThroughOrSwallowIt) {
    Control(screen, "below", {0, 0, 500, 500});
    Node& layer = Box(screen, "layer", {0, 0, 500, 500});
    Control(layer, "inside", {0, 0, 500, 500});
    auto& group = layer.Add<Group>();

    // A group that is not interactable still stops the pointer: "inside" does not click, and
    // "below" does not get the tap either.
    group.interactable = false;
    finger.TapAt({250, 250});
    EXPECT_TRUE(heard.empty());

    // Now the whole layer lets the pointer through, its own picture included. `interactable` is
    // still false, so "inside" stays silent.
    group.blocksPointer = false;
    finger.TapAt({250, 250});
    EXPECT_THAT(heard, ElementsAre("below"));
}

TEST_F(PointerRouterTest, ClippedAndOffScreenControlsCannotBeTouched) {
    Node& view = Box(screen, "view", {0, 0, 500, 500});
    view.Add<ClipRect>();
    Control(view, "shown", {0, 0, 200, 200});
    Control(view, "scrolled away", {600, 0, 200, 200});
    Control(screen, "beyond", {1200, 0, 100, 100});
    // The point lies within "scrolled away" (x 600 to 800) but outside the view, which clips at
    // 500.
    finger.TapAt({700, 100});
    EXPECT_TRUE(heard.empty());
    EXPECT_THROW(finger.Tap("scrolled away"), UiFailure);
    // Begins at x = 1200, beyond the right edge of a screen 1080 wide.
    EXPECT_THROW(finger.Tap("beyond"), UiFailure);
    EXPECT_THROW(finger.Tap("nothing"), UiFailure);
    // Half scrolled out of the view: the finger touches the half that shows.
    Control(view, "half", {400, 300, 200, 100});
    // The box runs from 400 to 600 and shows up to 500. Its full middle falls right on the clip's
    // edge, so the driver has to aim at the middle of the part that shows.
    finger.Tap("Main/view/half");
    EXPECT_THAT(heard, ElementsAre("half"));
    view.SetActive(false);
    EXPECT_THROW(finger.Tap("shown"), UiFailure);
}

// The handler closes its own popup: it still finishes, and the popup is gone for the next tap.
TEST_F(PointerRouterTest, PopupClosingInItsOwnHandler) {
    Node& popup = Box(screen, "popup", {0, 0, 1080, 1920});
    // OnClick replaces the handler that Control set: "close" itself is never heard.
    Control(popup, "close", {0, 0, 100, 100}).OnClick([&] {
        // The name is read after this call, so the node has to live on until the handler has
        // returned.
        popup.Destroy();
        heard.push_back(popup.Name() + " closes");
    });
    finger.Tap("popup/close");
    EXPECT_THAT(heard, ElementsAre("popup closes"));
    EXPECT_FALSE(finger.Exists("close"));
}

// The per-frame flags hold for the tick that handled the event and are gone after the next one,
// while IsDown and Position describe the lasting state.
TEST_F(PointerRouterTest, FrameStateForCodeThatPolls) {
    PointerRouter& pointer = engine.GetPointer();
    engine.Feed({.kind = InputEvent::Kind::PointerDown, .position = {10, 20}});
    engine.Feed({.kind = InputEvent::Kind::Back});
    engine.Tick(0.016f);
    EXPECT_TRUE(pointer.PressedThisFrame());
    EXPECT_TRUE(pointer.IsDown());
    EXPECT_TRUE(pointer.BackPressedThisFrame());
    // Taking the back press uses it up, so a second asker in the same frame gets false and only
    // one place reacts to it.
    EXPECT_TRUE(pointer.TakeBack());
    EXPECT_FALSE(pointer.TakeBack());
    EXPECT_EQ(pointer.Position(), Vec2(10, 20));
    engine.Feed({.kind = InputEvent::Kind::PointerUp, .position = {30, 20}});
    engine.Tick(0.016f);
    EXPECT_FALSE(pointer.PressedThisFrame());
    EXPECT_TRUE(pointer.ReleasedThisFrame());
    EXPECT_FALSE(pointer.BackPressedThisFrame());
    // The position stays at the point of release after the finger has gone.
    EXPECT_EQ(pointer.Position(), Vec2(30, 20));
}

}  // namespace
}  // namespace qv
