/*
 * Checks where nodes end up on the screen, first from their anchors, pivot, position and size,
 * then through rotated and scaled parents, and last under LinearLayout and FitToContent.
 * Coordinates start at the lower left with y going up. Anchored rectangles can be read as soon as
 * they are set, whereas the tests of the layout components run engine.Tick first and read the
 * sizes and places afterwards.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/ui/Layout.h"

namespace qv {
namespace {

void ExpectRect(const Rect& actual, const Rect& expected, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

struct LayoutTest : testing::Test {
    Engine engine;  // 1080 by 1920
    Node& screen = engine.AddScene("Main");
};

TEST_F(LayoutTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {200, 100}, {860, 1790, 200, 100}},
        {"bottom left, pivot centre", {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 50}, {200, 100}, {0, 0, 200, 100}},
        {"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-40, 150}, {20, 1770, 1040, 150}},
    };
    // In the top right case the anchor (1080, 1920) plus (-20, -30) puts the pivot at (1060,
    // 1890), and taking off the full size gives (860, 1790). In the stretched case the anchors
    // span 1080, so the size delta of -40 leaves 1040 wide; without a span in y, 150 is the whole
    // height.
    for (const Case& c : cases) {
        Node& node = screen.AddChild(c.what);
        node.SetAnchors(c.anchorMin, c.anchorMax);
        node.SetPivot(c.pivot);
        node.SetPosition(c.position);
        node.SetSizeDelta(c.size);
        ExpectRect(node.ScreenRect(), c.expected, c.what);
    }

    Node& panel = screen.AddChild("panel");
    panel.SetSize({400, 300});
    Node& fill = panel.AddChild("fill");
    // Insets run left, top, right, bottom. The panel's corner is at (340, 810), so the fill starts
    // at (350, 850) and measures 400 - 10 - 30 by 300 - 20 - 40.
    fill.Stretch({10, 20, 30, 40});
    ExpectRect(fill.ScreenRect(), {350, 850, 360, 240}, "stretched inset");
    panel.SetSize({600, 300});  // the stretched child follows its parent
    ExpectRect(fill.ScreenRect(), {250, 850, 560, 240}, "after the parent grew");
    EXPECT_EQ(fill.Size(), Vec2(560, 240));
    // SetSize names the resulting size even on a stretched node, unlike SetSizeDelta, which is
    // added to what the anchors span.
    fill.SetSize({100, 100});
    EXPECT_EQ(fill.Size(), Vec2(100, 100));
}

TEST_F(LayoutTest, TransformsComposeAndInvert) {
    Node& parent = screen.AddChild("parent");
    parent.SetSize({400, 200});
    parent.SetRotation(90);
    parent.SetScale(2);
    Node& child = parent.AddChild("child");
    child.SetSize({100, 50});
    child.SetPosition({50, 0});
    // Turned a quarter and doubled about the screen's centre: the child moves up, its box turns upright.
    ExpectRect(child.ScreenRect(), {490, 960 + 100 - 100, 100, 200});
    const Vec2 p{530, 1000};
    const Vec2 back = child.ToScreen(child.ToLocal(p));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);

    child.SetWorldPosition({100, 100});
    EXPECT_NEAR(child.WorldPosition().x, 100, 1e-3);
    EXPECT_NEAR(child.WorldPosition().y, 100, 1e-3);

    // Moving the pivot of a turned node leaves its rectangle where it was.
    const Rect before = child.ScreenRect();
    // Position is measured to the pivot, so changing the pivot alone would shift the rectangle.
    // This call has to move the position as well, through the parent's turn and scale.
    child.SetPivotKeepingPlace({0, 0.5f});
    ExpectRect(child.ScreenRect(), before, "pivot moved");
    EXPECT_EQ(child.Pivot(), Vec2(0, 0.5f));
}

TEST_F(LayoutTest, RowsColumnsAndFitToContent) {
    Node& row = screen.AddChild("row");
    row.SetSize({500, 100});
    auto& layout = row.Add<LinearLayout>(LinearLayout::Axis::Row);
    layout.spacing = 10;
    layout.padding = {5, 0, 5, 10};
    layout.alignAcross = Align::Start;
    for (float width : {100, 50, 70}) row.AddChild().SetSize({width, 40});
    // An inactive child gives up both its width and its gap, so the sum below has two widths and
    // one gap of 10.
    row.Children()[1]->SetActive(false);
    auto& fit = row.Add<FitToContent>();
    fit.vertical = false;
    engine.Tick(0);
    EXPECT_EQ(row.Size(), Vec2(5 + 100 + 10 + 70 + 5, 100));
    // Rows hang from the top: the padding's top is 0.
    const Rect rowRect = row.ScreenRect();
    // The bottom padding of 10 does not lift the cells: aligned to the start, a cell 40 high in a
    // row of 100 sits at 100 - 0 - 40 = 60.
    ExpectRect(row.Children()[0]->ScreenRect(), {rowRect.x + 5, rowRect.y + 60, 100, 40}, "first");
    ExpectRect(row.Children()[2]->ScreenRect(), {rowRect.x + 115, rowRect.y + 60, 70, 40}, "third");

    Node& column = screen.AddChild("column");
    auto& stack = column.Add<LinearLayout>(LinearLayout::Axis::Column);
    stack.spacing = 20;
    stack.stretchAcross = true;
    column.Add<FitToContent>().horizontal = false;
    column.SetSize({300, 0});
    column.AddChild("top").SetSize({10, 100});
    Node& nested = column.AddChild("nested");
    nested.Add<LinearLayout>();
    // The column's height depends on this node's, which depends on its own child, so a single tick
    // has to settle the inner fit before the outer one.
    nested.Add<FitToContent>();
    nested.AddChild().SetSize({40, 60});
    engine.Tick(0);
    EXPECT_EQ(column.Size(), Vec2(300, 180));
    const Rect columnRect = column.ScreenRect();
    // The height is 100 + 20 + 60 = 180, and the first child hangs from the top at 180 - 100 = 80.
    ExpectRect(column.Find("top")->ScreenRect(), {columnRect.x, columnRect.y + 80, 300, 100}, "top");
    // Its own fit would make it 40 wide; the column's stretchAcross has the last word and gives it
    // 300.
    ExpectRect(nested.ScreenRect(), {columnRect.x, columnRect.y, 300, 60}, "nested");

    // A row of three cells centred in a wider row, as a summary shows its rewards.
    Node& cells = screen.AddChild("cells");
    cells.SetSize({1000, 200});
    auto& centred = cells.Add<LinearLayout>();
    centred.spacing = 50;
    centred.alignAlong = Align::Center;
    for (int i = 0; i < 3; ++i) cells.AddChild().SetSize({200, 200});
    engine.Tick(0);
    // The cells take 3 * 200 + 2 * 50 = 700 of 1000, which leaves 150 on each side.
    EXPECT_NEAR(cells.Children()[0]->ScreenRect().x, cells.ScreenRect().x + 150, 1e-3);
    EXPECT_NEAR(cells.Children()[2]->ScreenRect().Max().x, cells.ScreenRect().Max().x - 150, 1e-3);
}

}  // namespace
}  // namespace qv
