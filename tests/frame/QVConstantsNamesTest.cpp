/*
 * Checks the table of bot names as data: no duplicates, one spelling pattern with a length limit,
 * and fixed totals of names holding a space or an apostrophe.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "frame/QVConstants.names.h"

namespace qv {
namespace {

TEST(BotNamesSpace, HoldsDistinctNamesOfTheAgreedForm) {
    const auto& names = QVConstants::BOT_NAMES_SPACE;
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size());

    // Latin letters, a capital first, words apart by single spaces, 2 to 19 characters.
    static const std::regex form(R"([A-Z][A-Za-z']*( [A-Za-z']+)*)");
    int multiWord = 0;
    int apostrophe = 0;
    for (const auto name : names) {
        EXPECT_TRUE(name.size() >= 2 && name.size() <= 19) << name;
        EXPECT_TRUE(std::regex_match(name.begin(), name.end(), form)) << name;
        multiWord += name.find(' ') != std::string_view::npos;
        apostrophe += name.find('\'') != std::string_view::npos;
    }
    // The totals pin the table itself, so adding or removing a name with a space or an apostrophe
    // means updating them here.
    EXPECT_EQ(multiWord, 79);
    EXPECT_EQ(apostrophe, 7);
}

}  // namespace
}  // namespace qv
