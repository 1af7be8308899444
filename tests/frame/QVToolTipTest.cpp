/*
 * Covers the tooltip bubble: where it sits relative to its anchor, when it opens and closes, and
 * how its text is composed and wrapped. SetData starts an opening that plays out over time, so the
 * tests run the engine for fractions of a second and look at scale and position in between.
 * Expected places follow from anchors of a fixed size put at known screen points. The last test
 * draws the bubble in a real window and checks the picture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Resources.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Window.h"
#include "engine/scene/MainLoop.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "frame/NotificationCenter.h"
#include "frame/QVToolTip.h"
#include "tests/common/TempDir.h"
#include "tests/frame/FrameFixture.h"

namespace qv {
namespace {

class QVToolTipTest : public testing::FrameTest {
protected:
    // The scene must be declared before the tooltip, which is built into it as the members are
    // initialised in order.
    Node& scene = engine->AddScene("Main");
    QVToolTip& tip = QVToolTip::Build(scene);

    // The widths of texts are measured with the fonts the system ships.
    QVToolTipTest() {
        Fonts::SetFolders({"/usr/share/fonts/opentype/league-spartan", "/usr/share/fonts/truetype/dejavu"});
        Frames();
    }
    // The font folders are shared by the whole program, so they are put back for the tests that
    // follow.
    ~QVToolTipTest() override { Fonts::SetFolders({Resources::PathOf("fonts")}); }

    /// A tappable thing of 120 by 80 centred at `centre` on screen.
    Node& Anchor(Vec2 centre) {
        Node& node = scene.AddChild("Anchor");
        // Anchored to the lower left corner, the node's position equals its place on the screen.
        node.SetAnchors({0, 0});
        node.SetPosition(centre);
        node.SetSize({120, 80});
        return node;
    }

    // A width of 0 leaves the limit for wrapping at the tooltip's own 300 pixels.
    TooltipData Data(Node& anchor, std::string text = "Coins buy boosters", std::string title = "", int width = 0) {
        return {std::move(title), std::move(text), anchor, width};
    }
};

// The distance of 55 is half the anchor's height of 80 plus a gap of 15: an anchor at 400 puts the
// content at 455, one at 1500 at 1445. The pivot's x is the anchor's share of the screen width, so
// at 200 it is 200 / 1080, about 0.19, and the bubble extends mostly to the right.
TEST_F(QVToolTipTest, SitsAboveALowAnchorAndBelowAHighOneGrowingAwayFromTheNearerEdge) {
    const struct {
        Vec2 anchor;
        Vec2 content;
        float pivotY, hintY, tickRotation;
    } cases[] = {
        {{200, 400}, {200, 400 + 55}, 0, 7, 180},
        {{800, 1500}, {800, 1500 - 55}, 1, -7, 0},
    };
    for (const auto& c : cases) {
        tip.Init(Data(Anchor(c.anchor)));
        EXPECT_EQ(tip.Content->WorldPosition(), c.content) << c.anchor.y;
        EXPECT_EQ(tip.Hint->Pivot(), Vec2(c.anchor.x / 1080, c.pivotY)) << c.anchor.y;
        EXPECT_EQ(tip.Hint->Position(), Vec2(0, c.hintY)) << c.anchor.y;
        EXPECT_EQ(tip.Tick->Rotation(), c.tickRotation) << c.anchor.y;
    }
}

TEST_F(QVToolTipTest, OpensAfterAPauseAndClosesOnAPressOutsideOrOnHideToolTip) {
    Node& anchor = Anchor({540, 500});
    tip.SetData(Data(anchor));
    EXPECT_TRUE(tip.GetNode().IsActiveSelf());
    EXPECT_EQ(sounds, std::vector<std::string>{"effect scale_up 1 1"});
    Run(0.15f);
    // The sound has already played, but the bubble is still at scale 0 during the pause.
    EXPECT_EQ(tip.Hint->Scale(), Vec2(0, 0));
    Run(0.4f);
    EXPECT_EQ(tip.Hint->Scale(), Vec2(1, 1));
    EXPECT_TRUE(tip.Tick->IsActiveSelf());

    UiDriver finger(*engine);
    // A press on the bubble itself must not close it.
    finger.TapAt(tip.Hint->ScreenRect().Center());
    Run(0.4f);
    EXPECT_TRUE(tip.IsOpen());

    finger.TapAt({1000, 1800});
    // The tick disappears with the press itself, while the bubble takes its time to shrink.
    EXPECT_FALSE(tip.Tick->IsActiveSelf());
    Run(0.4f);
    EXPECT_FALSE(tip.IsOpen());
    EXPECT_FALSE(tip.GetNode().IsActiveSelf());
    EXPECT_EQ(tip.Hint->Scale(), Vec2(0, 0));

    tip.SetData(Data(anchor));
    Run(0.6f);
    NotificationCenter::Post(nullptr, testing::HideToolTip);
    Run(0.4f);
    EXPECT_FALSE(tip.IsOpen());
}

// The second request does not move the open bubble: it is still at the first place after 0.25 s
// and at the second after 0.35 s. Only then does the new one open, with its own pause and growth.
TEST_F(QVToolTipTest, ANewTooltipWhileOneIsOpenWaitsForTheOldOneToClose) {
    tip.SetData(Data(Anchor({200, 400})));
    Run(0.6f);
    tip.SetData(Data(Anchor({800, 1500})));
    Run(0.25f);
    EXPECT_EQ(tip.Content->WorldPosition(), Vec2(200, 455));
    Run(0.1f);
    EXPECT_EQ(tip.Content->WorldPosition(), Vec2(800, 1445));
    EXPECT_TRUE(tip.IsOpen());
    Run(0.6f);
    EXPECT_EQ(tip.Hint->Scale(), Vec2(1, 1));
}

TEST_F(QVToolTipTest, HighlightsATitleAndWrapsOnlyASingleLineWiderThanTheLimit) {
    EXPECT_EQ(QVToolTip::Compose("", "Just text"), "Just text");
    EXPECT_EQ(QVToolTip::Compose("Gems", "Rare"), "<color=\"#ffc000ff\"><b>Gems</b></color>\nRare");

    // The limit is set only where a single line exceeds it. The long line gets 300 by default but
    // none when 2000 is allowed, a text with a line break is left as it is, and a short one fits
    // anyway.
    const std::string wide = "A single line that is far wider than three hundred pixels";
    const struct {
        std::string text;
        int width;
        float maxWidth;
    } cases[] = {
        {wide, 0, 300},
        {wide, 2000, 0},
        {"Two lines\n" + wide, 0, 0},
        {"Short", 0, 0},
    };
    Node& anchor = Anchor({540, 500});
    for (const auto& c : cases) {
        tip.SetData(Data(anchor, c.text, "", c.width));
        Run(0.6f);
        EXPECT_EQ(tip.Desc->MaxWidth(), c.maxWidth) << c.text << " " << c.width;
        tip.Hide();
        Run(0.4f);
        // Closing clears the limit, so that a wrapped text does not narrow the one shown after it.
        EXPECT_EQ(tip.Desc->MaxWidth(), 0);
    }
}

TEST_F(QVToolTipTest, InAWindowTheBubblePointsAtItsAnchor) {
    ManualClock clock;
    std::string error;
    auto window = Window::Open({.size = Vec2(540, 960)}, &error);
    ASSERT_TRUE(window) << error;
    // Glyphs are drawn at the window's pixel density. The setting is global, hence the return to 1
    // at the end.
    Fonts::SetRasterScale(window->PixelScale());
    MainLoop loop(*engine, window.get());
    Node& anchor = Anchor({300, 600});
    anchor.Add<Picture>().SetColor(Color::Hex(0x30c060));
    // Puts the anchor behind the tooltip, which was built earlier and would otherwise be drawn
    // beneath it.
    anchor.SetAsFirstSibling();
    tip.SetData(Data(anchor, "Coins buy boosters in the shop", "Coins"));
    // 40 frames of 20 ms make 0.8 s, enough for the pause and the growth to finish.
    for (int frame = 0; frame < 40; ++frame) {
        clock.Advance(std::chrono::milliseconds(20));
        loop.RunOnce();
    }
    TempDir dir;
    const auto path = dir.Path() / "tooltip.png";
    ASSERT_TRUE(window->Screenshot(path));
    if (const char* keep = std::getenv("QUORVEX_SHOTS"))
        std::filesystem::copy_file(path, std::filesystem::path(keep) / path.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    const auto shot = ReadImage(path);
    ASSERT_TRUE(shot);
    // Window pixels are half the screen's; y runs down in the picture.
    auto at = [&](Vec2 screen) {
        // The point {300, 600} is column 150 and, in a shot 960 high, row 960 - 1 - 300 = 659.
        const std::uint8_t* pixel =
            shot->Row(shot->height - 1 - static_cast<int>(screen.y / 2)) + static_cast<int>(screen.x / 2) * 4;
        return std::array<int, 3>{pixel[0], pixel[1], pixel[2]};
    };
    EXPECT_EQ(at({300, 600}), (std::array<int, 3>{0x30, 0xc0, 0x60}));
    const Rect bubble = tip.Hint->ScreenRect();
    // The anchor's upper edge is at 600 + 40 = 640; the bubble must start above it, less than 30
    // away.
    EXPECT_GT(bubble.y, 640);
    EXPECT_LT(bubble.y, 640 + 30);
    // Just inside its lower edge the bubble must still span the anchor's x, or it would point past
    // it.
    EXPECT_TRUE(bubble.Contains({300, bubble.y + 4}));
    Fonts::SetRasterScale(1);
}

}  // namespace
}  // namespace qv
