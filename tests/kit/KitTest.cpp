/*
 * Drives the kit's controls through a real engine, with no window, and checks what a player would
 * see and touch. Most tests build one or more controls on the fixture's screen, move them with raw
 * pointer events or the named taps and drags of the driver, and then read back sprites, colours,
 * positions or recorded callbacks. Time passes only when a test ticks the engine or lets the
 * driver run frames, so states halfway through an animation can be checked exactly. The tag width
 * test needs no engine and stands outside the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/InputEvent.h"
#include "engine/scene/Engine.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiDriver.h"
#include "kit/Kit.h"
#include "kit/ProgressBar.h"
#include "kit/Tabs.h"

namespace qv {
namespace {

using testing::ElementsAre;

struct KitTest : testing::Test {
    Engine engine;
    // The order of these members matters: the screen is a node of the engine and the driver is
    // bound to it, so the engine must be constructed first and destroyed last.
    Node& screen = engine.AddScene("Main");
    UiDriver finger{engine};

    // Feeds the event and runs one frame, so that a caller can check the outcome straight away.
    // The pointer stays down until Release, which lets a test look at the held state in between.
    void Press(Vec2 at) {
        engine.Feed({.kind = InputEvent::Kind::PointerDown, .position = at});
        engine.Tick(1.0f / 60);
    }
    void Release(Vec2 at) {
        engine.Feed({.kind = InputEvent::Kind::PointerUp, .position = at});
        engine.Tick(1.0f / 60);
    }
    /// The button that a finger at `at` reaches, if any.
    Component* ButtonAt(Vec2 at) { return NearestHandler(engine.GetPointer().HitTest(at), PointerHandler::Click); }
};

TEST_F(KitTest, AButtonShowsItsPressedFaceOnlyWhileHeldAndItsLabelSinksWithIt) {
    struct Case {
        kit::ButtonRole role;
        const char* normal;
        const char* pressed;
    };
    const Case cases[] = {
        {kit::Go, "ui/button_green", "ui/button_green_pressed"},
        {kit::Gold, "ui/button_gold", "ui/button_gold_pressed"},
        {kit::Blue, "ui/button_blue", "ui/button_blue_pressed"},
        {kit::Violet, "ui/button_violet", "ui/button_violet_pressed"},
        {kit::Red, "ui/button_red", "ui/button_red_pressed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.normal);
        int clicks = 0;
        Node& node = kit::Button(screen, c.role, "Play").OnClick([&] { ++clicks; });
        engine.Tick(1.0f / 60);
        Node& face = *node.Find(kit::ThemedButton::FaceName);
        const Vec2 centre = node.ScreenRect().Center();
        // The height at rest, taken before the press, is what both the sinking and the exact
        // return are measured against.
        const float raised = face.Position().y;

        EXPECT_EQ(node.Get<Picture>()->GetSprite()->name, c.normal);
        Press(centre);
        EXPECT_EQ(node.Get<Picture>()->GetSprite()->name, c.pressed);
        EXPECT_LT(face.Position().y, raised);
        // A press alone must not count as a click; the count rises only on release.
        EXPECT_EQ(clicks, 0);
        Release(centre);
        EXPECT_EQ(node.Get<Picture>()->GetSprite()->name, c.normal);
        EXPECT_EQ(face.Position().y, raised);
        EXPECT_EQ(clicks, 1);
        // The next case builds its button in the same place, so this one is removed and a frame
        // passes first.
        node.Destroy();
        engine.Tick(1.0f / 60);
    }
}

TEST_F(KitTest, ADisabledButtonLooksFlatIgnoresTapsAndComesBackInItsRole) {
    int clicks = 0;
    // The handler is attached although the button is disabled, so a count of 0 shows that the tap
    // was held back, not that nobody listened.
    Node& node = kit::Button(screen, kit::Gold, "Free").Name("Free").OnClick([&] { ++clicks; }).Disabled();
    engine.Tick(1.0f / 60);
    auto* label = node.GetInChildren<Text>();
    EXPECT_EQ(node.Get<Picture>()->GetSprite()->name, "ui/button_disabled");
    EXPECT_EQ(label->GetColor(), kit::palette::TextSecondary);
    Press(node.ScreenRect().Center());
    EXPECT_EQ(node.Get<Picture>()->GetSprite()->name, "ui/button_disabled");
    Release(node.ScreenRect().Center());
    EXPECT_EQ(clicks, 0);

    // Wrapping the existing node again is enough to enable it. No frame runs before the checks, so
    // the sprite and label colour must change at once.
    kit::Piece(node).Disabled(false);
    EXPECT_EQ(node.Get<Picture>()->GetSprite()->name, "ui/button_gold");
    EXPECT_EQ(label->GetColor(), kit::palette::Text);
    finger.Tap("Free");
    EXPECT_EQ(clicks, 1);
}

TEST_F(KitTest, EveryControlIsReachableAcrossAtLeastTheLeastTouchArea) {
    struct Case {
        const char* what;
        kit::Piece piece;
    };
    const Case cases[] = {
        {"close", kit::CloseButton(screen).At({-300, 600})},
        {"small icon button", kit::IconButton(screen, kit::Violet, "icons/symbol_gear").Size({60, 60}).At({0, 600})},
        {"flat button", kit::Button(screen, kit::Blue, "Go").Size({240, 56}).At({300, 600})},
        {"tab", kit::Piece(*kit::TabBar(screen, {300, 70}, {"A", "B", "C"}).At({0, 0}).GetNode().Find("Tab2"))},
    };
    engine.Tick(1.0f / 60);
    // Half the least touch size, less one unit, so that the probes fall just inside the edge and
    // not on it.
    const float reach = kit::space::Touch / 2 - 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node& node = c.piece;
        const Vec2 centre = node.ScreenRect().Center();
        Component* button = node.Get<Button>();
        // A null button would equal the result of a probe that hits nothing, and the checks below
        // would pass for the wrong reason.
        ASSERT_NE(button, nullptr);
        for (Vec2 offset : {Vec2{reach, 0}, Vec2{-reach, 0}, Vec2{0, reach}, Vec2{0, -reach}})
            EXPECT_EQ(ButtonAt(centre + offset), button) << offset.x << "," << offset.y;
    }
}

TEST_F(KitTest, TabsSelectTheTappedOneAndReportOnlyAChange) {
    Node& bar = kit::TabBar(screen, {900, 90}, {"Top 50", "League", "Friends"}, 1);
    auto& tabs = *bar.Get<kit::Tabs>();
    std::vector<int> picked;
    // The bar starts on index 1. The first tap on Tab2 reports 2, the second changes nothing and
    // stays silent, and Tab0 reports 0, which gives 2, 0.
    tabs.onSelect = [&](int index) { picked.push_back(index); };
    finger.Tap("Tabs/Tab2");
    finger.Tap("Tabs/Tab2");
    finger.Tap("Tabs/Tab0");
    EXPECT_THAT(picked, ElementsAre(2, 0));
    EXPECT_EQ(tabs.Selected(), 0);
}

TEST_F(KitTest, TheTabMarkerSlidesUnderTheChosenTabWhileTheLabelsFade) {
    Node& bar = kit::TabBar(screen, {900, 90}, {"Top 50", "League", "Friends"}, 1);
    auto& tabs = *bar.Get<kit::Tabs>();
    Node& marker = *tabs.Marker;
    const qv::Text& league = *bar.Find("Tab1")->GetInChildren<qv::Text>();
    const qv::Text& friends = *bar.Find("Tab2")->GetInChildren<qv::Text>();
    EXPECT_EQ(marker.Parent(), bar.Find("Tab1"));
    EXPECT_FLOAT_EQ(marker.Position().x, 0);
    const float from = marker.WorldPosition().x;

    // Selecting moves the marker under the new tab at once but keeps its place on screen, so its
    // local x starts away from 0 and slides back to it.
    tabs.Select(2);
    EXPECT_EQ(marker.Parent(), bar.Find("Tab2"));
    EXPECT_FLOAT_EQ(marker.WorldPosition().x, from);  // it starts where it was
    // After a tenth of a second both the slide and the fade must be part way; a jump to the end
    // would fail the checks below.
    engine.Tick(0.1f);
    const float to = bar.Find("Tab2")->WorldPosition().x;
    EXPECT_GT(marker.WorldPosition().x, from);
    EXPECT_LT(marker.WorldPosition().x, to);
    EXPECT_GT(league.GetColor().g, Color::Hex(0x6E6A79).g + 0.05f);  // still fading
    // Another half second, enough for both animations to finish.
    for (int i = 0; i < 30; ++i) engine.Tick(1.0f / 60);
    EXPECT_NEAR(marker.Position().x, 0, 0.01f);
    EXPECT_EQ(friends.GetColor(), Color::White);
    EXPECT_NEAR(league.GetColor().g, Color::Hex(0x6E6A79).g, 0.01f);
}

TEST_F(KitTest, AListHidesTheRowsItCutsOffUntilADragBringsThemUp) {
    Node& list = kit::List(screen, {600, 400});
    Node& rows = *kit::ListContent(list);
    // Six rows at a step of 110 make 660 in a list 400 high, so 260 is cut off. Row5 spans 550 to
    // 650 and starts wholly out of view, while Row2, at 220 to 320, can be grabbed.
    rows.SetHeight(6 * 110);
    int tapped = -1;
    for (int i = 0; i < 6; ++i)
        kit::Button(rows, kit::Blue, "Row")
            .Name("Row" + std::to_string(i))
            .Size({500, 100})
            .Top(i * 110.0f)
            .OnClick([&tapped, i] { tapped = i; });
    finger.Frames();
    EXPECT_NO_THROW(finger.Reach("List/Row0"));
    EXPECT_THROW(finger.Reach("List/Row5"), UiFailure);
    // The drag of 400 is longer than the 260 there is to scroll, so the list ends at its bottom;
    // the second that follows lets it settle before the tap.
    finger.Drag("List/Row2", {0, 400}, 10);
    finger.Seconds(1);
    finger.Tap("List/Row5");
    EXPECT_EQ(tapped, 5);
}

TEST(KitTags, MakeRoomByLettersNotBytes) {
    // Turkish letters take two bytes each; a tag must not grow wider than its text for them.
    EXPECT_EQ(kit::TagWidth("GÜNÜN HEDİYESİ"), kit::TagWidth("GUNUN HEDIYESI"));
    // Guards the equality above, which a constant width would also satisfy.
    EXPECT_GT(kit::TagWidth("GUNUN HEDIYESI"), kit::TagWidth("YENI"));
    // Empty text and a single letter share one width, so very short tags have a minimum.
    EXPECT_EQ(kit::TagWidth(""), kit::TagWidth("Ş"));
}

TEST_F(KitTest, AProgressBarHoldsItsValueWithinZeroAndItsMax) {
    struct Case {
        int value, max;
        const char* figure;
        float share;
    };
    // In turn: a plain value, one above the max, one below zero, and a max of 0, which must give a
    // share of 0 and not a division by zero.
    const Case cases[] = {{7, 10, "7/10", 0.7f}, {12, 10, "10/10", 1}, {-3, 10, "0/10", 0}, {5, 0, "0/0", 0}};
    Node& node = kit::Progress(screen, 500);
    auto& bar = *node.Get<kit::ProgressBar>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure);
        bar.SetValue(c.value, c.max);
        EXPECT_EQ(bar.Figure->GetText(), c.figure);
        EXPECT_FLOAT_EQ(bar.Share(), c.share);
        EXPECT_EQ(bar.Fill->GetNode().IsActiveSelf(), c.share > 0);
        // The full fill is 12 narrower than the bar, 488 of 500, so 7/10 gives 341.6.
        EXPECT_NEAR(bar.Fill->GetNode().Size().x, c.share * (500 - 12), 0.01f);
    }
}

}  // namespace
}  // namespace qv
