/*
 * Checks a switch, a league row and the letter-spacing helper apart from the menu's pages. Both
 * widgets are built on a stretched node of their own and tapped like on a real screen. What a tap
 * causes is read from a list filled by a callback or by a notification watcher, so a tap that does
 * nothing leaves the list unchanged.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "frame/QVBaseBehaviour.h"
#include "kit/Kit.h"
#include "menu/widgets/LeagueListItem.h"
#include "menu/widgets/MenuTexts.h"
#include "menu/widgets/QVSwitch.h"
#include "model/BoxPosibilities.h"
#include "tests/menu/MenuFixture.h"

namespace qv::testing {
namespace {

using SmallWidgetsTest = MenuFixture;

TEST_F(SmallWidgetsTest, ASwitchTellsItsOwnerAtOnceAndItsDotFollows) {
    Node& screen = stage->Scene().AddChild("Screen");
    screen.Stretch();
    QVSwitch& toggle = BuildSwitch(screen);
    // Placed by its right edge, as a settings row places it: the dot still travels about the middle.
    kit::Piece(toggle.GetNode()).Right(36);
    std::vector<bool> heard;
    toggle.Init([&heard](bool on) { heard.push_back(on); }, true);
    EXPECT_FLOAT_EQ(toggle.RedBg->Opacity(), 0);
    EXPECT_FLOAT_EQ(toggle.Dot->Position().x, QVSwitch::DotTravel);
    finger->Frames();
    finger->Tap("Screen/Switch");
    // The owner hears the new value before the dot has moved. The single entry also shows that
    // Init did not report its starting value.
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_FALSE(toggle.IsActive());
    finger->Seconds(0.4f);
    EXPECT_FLOAT_EQ(toggle.RedBg->Opacity(), 1);
    EXPECT_FLOAT_EQ(toggle.GreenBg->Opacity(), 0);
    EXPECT_NEAR(toggle.Dot->Position().x, -QVSwitch::DotTravel, 0.01f);
    const Rect track = toggle.GetNode().ScreenRect();
    EXPECT_TRUE(track.Contains(toggle.Dot->ScreenRect().Center())) << "the dot left its track";
}

/// Writes down the box contents asked for.
class BoxWatch : public QVBaseBehaviour {
public:
    std::vector<int> boxes;
    void Awake() override {
        subscribeNotification(QVConstants::NotifType::ShowShopPackDetailsPopup,
                              [this](const Notification& n) { boxes.push_back(n.DataAs<BoxPosibility>().Id); });
    }
};

TEST_F(SmallWidgetsTest, OnlyATapOnTheLeagueChestOpensItsContents) {
    BoxPosibilities boxes;
    boxes.Boxes.resize(2);
    boxes.Boxes[0].Id = 4;
    // The chest used below is the second entry, so opening it by position instead of by id would
    // give the wrong box.
    boxes.Boxes[1].Id = 6;
    store->SetBoxPosibilities(std::move(boxes));
    Node& screen = stage->Scene().AddChild("Screen");
    screen.Stretch();
    auto& watch = screen.Add<BoxWatch>();
    LeagueListItem& row = BuildLeagueListItem(screen);
    row.SetData(6, "Gold League", "1,500 trophies", "icons/box_6", "icons/league_3", false, "ui/glow");
    EXPECT_EQ(row.LeagueTitle->GetText(), "GOLD LEAGUE");
    finger->Frames();
    finger->TapAt(row.LeagueTitle->GetNode().ScreenRect().Center());
    EXPECT_TRUE(watch.boxes.empty()) << "a tap beside the chest";
    finger->TapAt(row.LeagueChestIcon->GetNode().ScreenRect().Center());
    EXPECT_EQ(watch.boxes, std::vector<int>{6});
    row.SetData(9, "Void", "", "icons/box_1", "icons/league_1", false, "ui/glow");
    finger->TapAt(row.LeagueChestIcon->GetNode().ScreenRect().Center());
    EXPECT_EQ(watch.boxes, std::vector<int>{6}) << "a chest the catalogue lacks opens nothing";
    // The place is measured while the chest is still shown, because the next SetData takes it
    // away.
    const Vec2 chest = row.LeagueChestIcon->GetNode().ScreenRect().Center();
    row.SetData(6, "Gold League", "", "", "icons/league_3", false, "ui/glow");
    finger->TapAt(chest);
    EXPECT_EQ(watch.boxes, std::vector<int>{6}) << "a league without a chest shows none to tap";
}

TEST(SpacedOut, PutsTheGapBetweenWholeCharactersOnly) {
    struct Case {
        const char* text;
        const char* gap;
        const char* spaced;
    };
    // In UTF-8 the letters ş, ı and Ö take two bytes each, so a gap placed after every byte would
    // break them. No gap follows the last character, which leaves a single letter and an empty
    // text unchanged.
    for (const Case c : {Case{"Orbit", " ", "O r b i t"}, Case{"Işık", "   ", "I   ş   ı   k"}, Case{"Ö", " ", "Ö"},
                         Case{"", " ", ""}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(menu::SpacedOut(c.text, c.gap), c.spaced);
    }
}

}  // namespace
}  // namespace qv::testing
