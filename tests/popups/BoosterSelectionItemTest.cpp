#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "menu/widgets/BoosterSelectionItem.h"
#include "tests/support/PopupFixture.h"

namespace qv::testing {
namespace {

using ::testing::ElementsAre;

struct BoosterSelectionItemTest : PopupFixture {
    BoosterSelectionItemTest() { StockSmallCatalogue(); }
    BoosterSelectionItem& MakeItem(bool isNew) {
        BoosterSelectionItem& item = BuildBoosterSelectionItem(*scene, 160);
        auto record = [this](const char* what) {
            return [this, what](const PointerEvent&, BoosterSelectionItem& it) {
                events.push_back(std::string(what) + " " + std::to_string(it.GetBoosterId()) +
                                 (it.CountText->GetNode().IsActiveSelf() ? " count" : " badge"));
            };
        };
        item.Init(
            "icons/booster_cannon", 4, 3, isNew,
            [this](BoosterSelectionItem& it) { events.push_back("select " + std::to_string(it.GetBoosterId())); },
            record("begin"), record("drag"), record("end"), record("down"));
        finger->Frames();
        return item;
    }
    std::vector<std::string> events;
};

TEST_F(BoosterSelectionItemTest, ANewBoosterShowsItsBadgeUntilPressedThenTheCount) {
    BoosterSelectionItem& item = MakeItem(true);
    EXPECT_TRUE(item.NewBadge->IsActiveSelf());
    EXPECT_FALSE(item.CountText->GetNode().IsActiveSelf());
    EXPECT_EQ(item.CountText->GetText(), "4");
    finger->Tap("BoosterItem");
    EXPECT_THAT(events, ElementsAre("down 3 count", "select 3"));
    EXPECT_FALSE(item.NewBadge->IsActiveSelf());
}

TEST_F(BoosterSelectionItemTest, DragsAreHandedToTheOwnerWithTheIcon) {
    MakeItem(false);
    finger->Drag("BoosterItem", {0, 300}, 3);
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(events.front(), "down 3 count");
    EXPECT_EQ(events[1], "begin 3 count");
    EXPECT_EQ(events.back(), "end 3 count");
}

}  // namespace
}  // namespace qv::testing
