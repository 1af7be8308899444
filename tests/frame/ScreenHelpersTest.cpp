/*
 * Drives two screen helpers through simulated time and touches: the light that sweeps across a
 * button, and a scroll list that hands sideways drags to the pages around it. The fixtures place
 * nodes by their lower left corner, so node rectangles and finger positions share the same
 * coordinates.
 */
#include <gtest/gtest.h>

#include "engine/ui/Picture.h"
#include "engine/ui/UiDriver.h"
#include "frame/QVButtonAnimation.h"
#include "frame/QVInnerScrollView.h"
#include "tests/frame/FrameFixture.h"

namespace qv {
namespace {

class ScreenHelpersTest : public testing::FrameTest {
protected:
    Node& scene = engine->AddScene("Main");

    /// A node placed from the screen's lower left corner, by its own lower left corner.
    Node& Box(Node& parent, std::string name, Rect rect) {
        Node& node = parent.AddChild(std::move(name));
        node.SetAnchors({0, 0});
        node.SetPivot({0, 0});
        node.SetPosition(rect.Min());
        node.SetSize(rect.Size());
        return node;
    }
};

TEST_F(ScreenHelpersTest, TheButtonLightSweepsAfterASecondThenEveryThreeAndHoldsWhilePaused) {
    Node& button = Box(scene, "Button", {300, 300, 300, 100});
    Node& light = button.AddChild("Light");
    light.SetSize({60, 100});
    auto& sweep = button.Add<QVButtonAnimation>();
    sweep.ButtonRt = button;
    sweep.LightRt = light;
    Frames();
    // The light waits just outside the button: half of 300 plus half of 60 is 180 from the centre.
    EXPECT_EQ(light.Position().x, -180);
    Run(0.9f);
    EXPECT_EQ(light.Position().x, -180);
    // Now 1.5 s in, half a second after the sweep began. The times keep clear of the exact turning
    // points, so frame steps cannot tip a check.
    Run(0.6f);
    const float halfway = light.Position().x;
    EXPECT_GT(halfway, -180);
    EXPECT_LT(halfway, 180);

    sweep.PauseAnim();
    Run(2.0f);
    EXPECT_EQ(light.Position().x, halfway);
    sweep.ResumeAnim();
    // Only unpaused time counts: 0.9 + 0.6 + 0.6 = 2.1 s, by which the sweep has reached its far
    // end.
    Run(0.6f);
    EXPECT_EQ(light.Position().x, 180);

    // The next pass waits 3 s.
    Run(2.7f);
    EXPECT_EQ(light.Position().x, 180);
    Run(0.5f);
    EXPECT_GT(light.Position().x, -180);
    EXPECT_LT(light.Position().x, 180);
}

// The pages are three screens wide and move only sideways; the list moves only up and down. At
// 1600 - 4000 = -2400 the top of the list's content meets the top of its view.
class InnerScrollTest : public ScreenHelpersTest {
protected:
    // Swipeable pages, and apart from them (not among its parents) a list that names them as its outer view.
    Node& pages = Box(scene, "Pages", {0, 0, 1080, 1920});
    Node& pagesContent = Box(pages, "PagesContent", {0, 0, 3240, 1920});
    Node& list = Box(scene, "List", {100, 100, 800, 1600});
    Node& listContent = Box(list, "ListContent", {0, 1600 - 4000, 800, 4000});

    InnerScrollTest() {
        auto& outer = pages.Add<ScrollView>();
        outer.content = pagesContent;
        outer.vertical = false;
        pagesContent.Add<Picture>();
        auto& inner = list.Add<QVInnerScrollView>();
        inner.content = listContent;
        inner.horizontal = false;
        inner.MainScrollView = pages;
        listContent.Add<Picture>();
        Frames();
    }
};

TEST_F(InnerScrollTest, AMostlyAcrossDragMovesThePagesFromItsFirstMovementToItsEnd) {
    UiDriver finger(*engine);
    // The finger goes 300 across and only 60 up, so the drag belongs to the pages.
    finger.DragAt({600, 900}, {300, 960});
    EXPECT_LT(pagesContent.Position().x, -200);
    EXPECT_EQ(listContent.Position().y, 1600 - 4000);
    // The routing must end with the drag, or the next one would start out bound to the pages.
    EXPECT_FALSE(list.Get<QVInnerScrollView>()->RoutesToParent());
}

// A touch that does not move yet stops both the list and the pages around it, as a touch stops any glide.
TEST_F(InnerScrollTest, ATouchOnTheListStopsTheGlidingPages) {
    ScrollView& outer = *pages.Get<ScrollView>();
    ScrollView& inner = *list.Get<QVInnerScrollView>();
    // Both contents start away from their ends, which leaves them room to glide.
    pagesContent.SetX(-1000);
    listContent.SetY(-1000);
    outer.SetVelocity({-3000, 0});
    inner.SetVelocity({0, 2000});
    Frames();
    // Without this, pages that had stopped by themselves would pass the check after the tap.
    ASSERT_LT(outer.Velocity().x, -1000);
    UiDriver finger(*engine);
    finger.TapAt({600, 900});
    EXPECT_EQ(outer.Velocity(), Vec2(0, 0));
    EXPECT_EQ(inner.Velocity(), Vec2(0, 0));
}

TEST_F(InnerScrollTest, AMostlyAlongDragScrollsTheList) {
    UiDriver finger(*engine);
    finger.DragAt({600, 900}, {640, 1300});
    // The 400 upwards outweigh the 40 across; the bound asks for at least 300 of them.
    EXPECT_GT(listContent.Position().y, 1600 - 4000 + 300);
    EXPECT_EQ(pagesContent.Position().x, 0);
}

}  // namespace
}  // namespace qv
