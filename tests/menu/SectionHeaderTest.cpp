/*
 * Builds two section headers on a list: the one given no action keeps its button hidden, and a tap
 * on the other's button runs its action once.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "menu/widgets/SectionHeader.h"
#include "tests/menu/MenuFixture.h"

namespace qv::testing {
namespace {

using SectionHeaderTest = MenuFixture;

TEST_F(SectionHeaderTest, ShowsItsButtonOnlyWithAnAction) {
    Node& list = stage->Scene().AddChild("List");
    list.Stretch();
    SectionHeader& plain = BuildSectionHeader(list, 900);
    plain.Init("BOOSTERS");
    EXPECT_EQ(plain.HeaderText->GetText(), "BOOSTERS");
    EXPECT_FALSE(plain.HeaderButton->IsActiveSelf());
    // There is no action to run here, so the click has to pass quietly.
    plain.OnClick();

    int taps = 0;
    SectionHeader& more = BuildSectionHeader(list, 900);
    more.GetNode().SetName("More");
    more.GetNode().SetPosition({-450, -300});
    more.Init("SKINS", [&] { ++taps; });
    finger->Frames(1);
    finger->Tap("More/HeaderButton");
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace qv::testing
