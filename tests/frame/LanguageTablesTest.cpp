/*
 * Checks the English and Turkish text tables against each other and against the keys that the game
 * needs. TableOf turns each JSON resource into a map from key to Entry, and the fixture loads both
 * maps afresh for every test. The first test proves that the two key sets and kinds agree, so the
 * last one needs to look only at English.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <regex>
#include <set>

#include "engine/core/Json.h"
#include "engine/core/Resources.h"

namespace qv {
namespace {

// What a key promises its callers: plain or list, and the placeholders they fill.
struct Entry {
    // True when the item has no "value" or an empty one; its texts then come from "values".
    bool isList = false;
    // The union over all lines of a list, so a placeholder used in just one variant still counts.
    std::set<std::string> placeholders;
    std::vector<std::string> lines;
    // How often the key occurs in the file. A map alone would hide duplicates.
    int count = 0;
};

// Collects distinct numbered placeholders with their braces: "{0} beat {1}, {0}" gives {0} and
// {1}. Order and repetition are lost on purpose of the set, and a form such as {name} is not
// matched.
std::set<std::string> PlaceholdersOf(const std::string& text) {
    static const std::regex placeholder(R"(\{[0-9]+\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

std::map<std::string, Entry> TableOf(std::string_view name) {
    const auto text = Resources::LoadText(name);
    // An ASSERT can't be used in a function that returns a value, so a missing resource is
    // reported here and the empty document below lets the parse go on to an empty table.
    EXPECT_TRUE(text) << name;
    std::map<std::string, Entry> table;
    const auto document = Json::parse(text.value_or(R"({"items": []})"));
    for (const auto& item : document.at("items")) {
        // The first sight of a key creates its entry. A repeated key reuses it: the count rises,
        // placeholders add up, and the later kind and lines replace the earlier ones.
        auto& entry = table[item.at("key").get<std::string>()];
        ++entry.count;
        const auto value = item.value("value", std::string());
        entry.isList = value.empty();
        // An item with neither a filled "value" nor "values" makes at() throw, which fails the
        // test that was loading the table.
        entry.lines = entry.isList ? item.at("values").get<std::vector<std::string>>() : std::vector{value};
        for (const auto& line : entry.lines) {
            // Kept in a variable because both iterators passed to insert must come from the same
            // set.
            const auto found = PlaceholdersOf(line);
            entry.placeholders.insert(found.begin(), found.end());
        }
    }
    return table;
}

class LanguageTables : public testing::Test {
protected:
    const std::map<std::string, Entry> english = TableOf("lng_en");
    const std::map<std::string, Entry> turkish = TableOf("lng_tr");
};

TEST_F(LanguageTables, HoldTheSameKeysOnceEachWithTheSamePlaceholders) {
    // Stops here on an empty table, since two empty tables would otherwise pass every loop below.
    ASSERT_FALSE(english.empty());
    for (const auto& [key, entry] : english) {
        EXPECT_EQ(entry.count, 1) << "twice in English: " << key;
        const auto other = turkish.find(key);
        if (other == turkish.end()) {
            ADD_FAILURE() << "no Turkish for " << key;
            // The checks after this dereference the iterator, which is not allowed at end().
            continue;
        }
        EXPECT_EQ(entry.isList, other->second.isList) << key;
        // Sets are compared, so a translation may reorder: "{1} beat {0}" agrees with "{0} beat
        // {1}".
        EXPECT_EQ(entry.placeholders, other->second.placeholders) << key;
    }
    // The way back finds what the first loop can't see: Turkish keys unknown to English, and
    // duplicates within the Turkish table.
    for (const auto& [key, entry] : turkish) {
        EXPECT_EQ(entry.count, 1) << "twice in Turkish: " << key;
        EXPECT_TRUE(english.contains(key)) << "no English for " << key;
    }
}

TEST_F(LanguageTables, GiveEveryListSeveralLinesAndNoEmptyText) {
    for (const auto* table : {&english, &turkish}) {
        for (const auto& [key, entry] : *table) {
            if (entry.isList) {
                // The minimum holds for each language separately; the two lists may differ in
                // length.
                EXPECT_GE(entry.lines.size(), 4u) << key;
            }
            for (const auto& line : entry.lines) EXPECT_FALSE(line.empty()) << key;
        }
    }
}

// These keys are listed by hand, many built from a prefix and a name or number. A new rarity,
// booster, skill or arena has to be added here to be covered.
TEST_F(LanguageTables, HoldTheKeysThatTheGameComposes) {
    std::vector<std::string> lists = {"WhatARally",       "CurvedGoal", "ComeBack",         "SaveOnLine",
                                      "SaveOnLineTriple", "CannonGoal", "LastSecDraw",      "LastSecWin",
                                      "MoveMidLine",      "BallToPole", "BallToPoleDouble", "GoalSelf",
                                      "Powerball",        "GoalRain",   "SmartMove"};
    // The contains() test comes first because at() would throw for a missing key and end the loop
    // before the other names are reported.
    for (const auto& name : lists)
        EXPECT_TRUE(english.contains("narrator" + name) && english.at("narrator" + name).isList) << name;

    std::vector<std::string> plain;
    for (const auto* rarity : {"common", "rare", "epic", "legendary", "mythic"}) {
        plain.push_back(std::string("rarity_") + rarity);
        plain.push_back(std::string("rarity_") + rarity + "_boosters");
    }
    // The numbers have gaps: 6 and 19 are not in the list, so no description is required for them.
    for (const int booster : {3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20}) {
        plain.push_back("item_desc_" + std::to_string(booster));
    }
    for (const auto* skill : {"length", "speed", "power", "curve", "time"}) {
        plain.push_back(std::string("skill_") + skill + "_title");
        plain.push_back(std::string("skill_") + skill + "_desc");
    }
    for (int arena = 1; arena <= 3; ++arena) {
        plain.push_back("arena_" + std::to_string(arena));
        plain.push_back("arena_" + std::to_string(arena) + "_story");
    }
    // Both ends count, giving five keys from skill_level_0_max to skill_level_4_max.
    for (int skill = 0; skill <= 4; ++skill) plain.push_back("skill_level_" + std::to_string(skill) + "_max");
    for (const auto* name : {"none",
                             "coin",
                             "gem",
                             "sp",
                             "life",
                             "xp",
                             "item",
                             "box",
                             "trophy",
                             "iap",
                             "successful",
                             "attention",
                             "warning",
                             "item_class_protector",
                             "item_class_comeback_artist",
                             "item_class_strategist",
                             "win_match",
                             "goal",
                             "won_trophy",
                             "curved_goal",
                             "complete_missions",
                             "play_game",
                             "goal_in_a_game",
                             "winning_streak",
                             "teleport_goal",
                             "use_booster",
                             "comeback",
                             "powerball_goal",
                             "stylist",
                             "sniper"}) {
        plain.push_back(name);
    }
    for (const auto& key : plain) EXPECT_TRUE(english.contains(key) && !english.at(key).isList) << key;
}

}  // namespace
}  // namespace qv
