/*
 * Pins the results of the constants' helper functions and the stored numbers and spellings of
 * their enums, so that a reordered or renamed enumerator shows up here.
 */
#include <gtest/gtest.h>

#include "engine/core/EnumNames.h"
#include "frame/QVConstants.h"

namespace qv {
namespace {

namespace C = QVConstants;

// Digits past the third are dropped: 12345 gives 12.3K, and 999999 stays 999K where rounding would
// reach 1000K. Trailing zeros go as well, so 1500 is 1.5K and not 1.50K.
TEST(QVConstants, FormatGameCurrencyCutsRatherThanRounds) {
    const std::pair<int, const char*> cases[] = {
        {-5, "-5"},      {999, "999"},      {1000, "1K"},          {1500, "1.5K"},
        {9999, "9.99K"}, {12345, "12.3K"},  {123456, "123K"},      {999999, "999K"},
        {1000000, "1M"}, {2500000, "2.5M"}, {1234567890, "1.23B"}, {2147483647, "2.14B"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(C::FormatGameCurrency(amount), text) << amount;
    EXPECT_EQ(C::FormatGameCurrency(1500, ','), "1,5K");
}

TEST(QVConstants, ColoursFallBackToBlackAndCommon) {
    EXPECT_EQ(C::ToColor("nonsense"), Color::Black);
    EXPECT_EQ(C::ToColor("nonsense", 0.5f), Color::Black);
    // The alpha passed in replaces the one in the text: 0x80 would be about 0.5, but the result
    // has 0.25.
    EXPECT_EQ(C::ToColor("#ff000080", 0.25f), Color(1, 0, 0, 0.25f));
    EXPECT_EQ(C::GetRarityColor(C::Rarity::none, 1), C::ToColor(C::COMMON_COLOR));
    EXPECT_EQ(C::GetRarityColor(C::Rarity::mythic, 1), C::ToColor(C::MYTHICAL_COLOR));
    EXPECT_EQ(C::GetArenaColor(7), C::ToColor(C::ARENA1_COLOR));
}

TEST(QVConstants, StoredValuesAndServerSpellings) {
    EXPECT_EQ(static_cast<int>(C::RewardType::none), -1);
    EXPECT_EQ(static_cast<int>(C::RewardType::coin), 0);
    EXPECT_EQ(static_cast<int>(C::TestGroups::none), -1);
    EXPECT_EQ(static_cast<int>(C::NavigationType::league_details), 24);
    EXPECT_EQ(static_cast<int>(C::TutorialType::select_bar), 23);
    // Names are compared letter by letter, so respelling an enumerator changes the text it
    // converts to and from.
    EXPECT_EQ(EnumName(C::NavigationType::prematch_booser_popup), "prematch_booser_popup");
    EXPECT_EQ(EnumFromName<C::MissionBaseType>("standart"), C::MissionBaseType::standart);
    EXPECT_EQ(EnumName(C::ThemeType::Dark), "Dark");
    for (size_t i = 0; i < C::ICE_SHEET_POINTS.size(); ++i) {
        EXPECT_EQ(C::MUD_SHEET_POINTS[i], C::ICE_SHEET_POINTS[i] * 1.5f);
    }
    EXPECT_EQ(C::GetWsUrl(), "ws://" + C::HOST + ":7070/ws");
}

}  // namespace
}  // namespace qv
