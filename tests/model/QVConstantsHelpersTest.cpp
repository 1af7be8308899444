#include <gtest/gtest.h>

#include <array>

#include "engine/core/Clock.h"
#include "frame/QVLocalizationManager.h"
#include "frame/QVServices.h"
#include "model/BoxPosibility.h"
#include "model/QVAllItemsData.h"
#include "model/QVConstantsHelpers.h"

namespace qv {
namespace {

using namespace QVConstants;

class QVConstantsHelpersTest : public ::testing::Test {
protected:
    QVConstantsHelpersTest() {
        QVLocalizationManager::Instance()->Load(R"({"items": [
            {"key": "hours_short", "value": "{0}h"}, {"key": "mins_short", "value": "{0}m"},
            {"key": "chest", "value": "Star chest"}, {"key": "bar_skins", "value": "bar skins"},
            {"key": "boosters", "value": "boosters"}, {"key": "rarity_epic", "value": "Epic"},
            {"key": "gem", "value": "gems"}, {"key": "coin", "value": "coins"},
            {"key": "box_item_posibility_100_desc", "value": "{0} {1}"},
            {"key": "box_item_posibility_desc", "value": "{0}%: {1} {2}"},
            {"key": "box_currency_posibility_100_desc", "value": "{0} {1}"},
            {"key": "box_currency_posibility_desc", "value": "{0}%: {1} {2}"}]})");
    }
    ~QVConstantsHelpersTest() override { QVServices::ResetAll(); }

    static RewardPosibility Possible(RewardType type, int pos, int low, int high, Rarity rarity = Rarity::none,
                                     std::vector<int32_t> ids = {}) {
        RewardPosibility reward;
        reward.Type = type;
        reward.Pos = pos;
        reward.Val = {low, high};
        reward.Rarity = rarity;
        reward.ItemId = std::move(ids);
        return reward;
    }
};

TEST_F(QVConstantsHelpersTest, FindsSkinTemplatesOnlyForTheirIds) {
    std::array<int, 19> templates{};
    for (int i = 0; i < 19; ++i) templates[i] = i;
    const std::span<const int> all(templates);
    for (int id : {0, 3, 22, 40, -1}) EXPECT_EQ(GetSkin(all, id), nullptr) << id;
    EXPECT_EQ(*GetSkin(all, 1), 0);
    EXPECT_EQ(*GetSkin(all, 2), 1);
    EXPECT_EQ(*GetSkin(all, 23), 2);
    EXPECT_EQ(*GetSkin(all, 39), 18);
    EXPECT_EQ(GetSkin(all.first(5), 30), nullptr);
}

TEST_F(QVConstantsHelpersTest, ShowsHoursOnlyFromAFullHour) {
    ManualClock clock(1'800'000'000'000, 3'600'000);
    const double now = GetEpochTimeSec();
    EXPECT_EQ(GetRemTimeHoursMinsWithExpiresAt(now + 3599), "59m");
    EXPECT_EQ(GetRemTimeHoursMinsWithExpiresAt(now + 3600), "1h 0m");
    EXPECT_EQ(GetRemTimeHoursMinsWithExpiresAt(now + 2 * 3600 + 61), "2h 1m");
    EXPECT_EQ(GetRemTimeHoursMinsWithExpiresAt(now + 119.5), "2m");
    EXPECT_EQ(GetRemTimeHoursMinsWithExpiresAt(now - 120), "-2m");
}

TEST_F(QVConstantsHelpersTest, ListsWhatABoxMayGive) {
    QVAllItemsData items;
    QVItemData skin;
    skin.Id = 7;
    skin.ItemType = ItemType::bar_skin;
    skin.Title = "Nebula";
    items.Items.push_back(skin);

    BoxPosibility box;
    box.Title = "chest";
    box.Rewards = {Possible(RewardType::coin, 100, 50, 50), Possible(RewardType::item, 100, 1, 1, Rarity::none, {7}),
                   Possible(RewardType::item, 100, 1, 1, Rarity::none, {99}),
                   Possible(RewardType::item, 40, 1, 3, Rarity::epic, {1, 2}), Possible(RewardType::gem, 25, 5, 10)};
    const TooltipData data = GetBoxTooltipData(box, nullptr, &items);
    EXPECT_EQ(data.Title, "<size=46>STAR CHEST</size>");
    EXPECT_EQ(data.Width, 300);
    const std::string header = "<color=\"#ffffffff\"><size=40>---------- ";
    const std::string end = " ----------</size></color>\n";
    EXPECT_EQ(data.Txt, header + "BAR SKINS" + end + "<color=\"#ff0000ff\">Nebula</color>\n" + header + "BOOSTERS" +
                            end + "40%: 1-3 Epic\n" + header + "GEMS" + end + "25%: 5-10 gems\n" + header + "COINS" +
                            end + "50 coins\n");
    EXPECT_EQ(GetBoxTooltipDataCurrencyPosibilityString(box, RewardType::sp), "");
}

TEST_F(QVConstantsHelpersTest, ToleratesAnAmountWithoutItsRange) {
    BoxPosibility box;
    RewardPosibility odd = Possible(RewardType::coin, 100, 0, 0);
    odd.Val.clear();
    box.Rewards = {odd};
    EXPECT_NE(GetBoxTooltipDataCurrencyPosibilityString(box, RewardType::coin).find("0 coins"), std::string::npos);
}

}  // namespace
}  // namespace qv
