/*
 * Exercises the text lookup service on a small JSON table held in memory, and once on the tables
 * it loads by itself for a device language. Most tests obtain a filled service from Loaded, then
 * ask for texts by key, with or without values for the placeholders. An entry answers either the
 * plain lookup or the list lookup, and the other one reports it as missing. The later tests cover
 * damaged tables, the recognition of Turkish and the parsing beneath the service.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/Random.h"
#include "frame/LocalizationData.h"
#include "frame/QVLocalizationManager.h"

namespace qv {
namespace {

// The entries differ in what decides their kind: "cheer" has an empty value beside its lines,
// "quiet" has no value and no lines, and "plain_with_lines" has both a text and lines, where the
// text wins.
constexpr std::string_view Fixture = R"({"items": [
    {"key": "hello", "value": "Hello"},
    {"key": "pair", "value": "{0} and {1}, {0} again"},
    {"key": "single", "value": "Only {0}"},
    {"key": "third", "value": "{0} then {2}"},
    {"key": "odd", "value": "{{0}} {01} {x} {"},
    {"key": "cheer", "value": "", "values": ["One", "Two", "Three"]},
    {"key": "quiet", "values": []},
    {"key": "plain_with_lines", "value": "Plain", "values": ["Ignored"]}
]})";

// A service is a component, which cannot be copied: tests hold their own.
std::unique_ptr<QVLocalizationManager> Loaded(std::string_view document = Fixture) {
    auto texts = std::make_unique<QVLocalizationManager>();
    texts->Load(document);
    return texts;
}

TEST(QVLocalizationManager, AnswersMissingBeforeAnyTable) {
    // Lookups must work on a service that has loaded nothing, and they answer with the same word
    // as for an unknown key.
    const QVLocalizationManager texts;
    EXPECT_FALSE(texts.IsReady());
    EXPECT_EQ(texts.GetLocalizedValue("hello"), "missing");
    EXPECT_EQ(texts.GetLocalizedValue("pair", {"5"}), "missing");
    EXPECT_EQ(texts.GetLocalizedValueFromList("cheer"), "missing");
}

TEST(QVLocalizationManager, FindsPlainEntriesOnlyByPlainLookupAndListsOnlyByListLookup) {
    const auto texts = Loaded();
    EXPECT_TRUE(texts->IsReady());
    EXPECT_EQ(texts->GetLocalizedValue("hello"), "Hello");
    EXPECT_EQ(texts->GetLocalizedValue("plain_with_lines"), "Plain");
    EXPECT_EQ(texts->GetLocalizedValue("nowhere"), "missing");
    EXPECT_EQ(texts->GetLocalizedValue("cheer"), "missing");
    EXPECT_EQ(texts->GetLocalizedValueFromList("hello"), "missing");
    EXPECT_EQ(texts->GetLocalizedValueFromList("plain_with_lines"), "missing");
    EXPECT_EQ(texts->GetLocalizedValueFromList("nowhere"), "missing");
}

// Only a number in single braces that has a value is replaced. In "odd", the inner {0} of {{0}}
// becomes v and leaves {v}, while {01} stays although there is a second value. Surplus values are
// ignored, and a number beyond the values, such as {2} with two of them, stays as written.
TEST(QVLocalizationManager, FillsNumberedPlaceholders) {
    const auto texts = Loaded();
    const struct {
        const char* key;
        std::vector<std::string> values;
        const char* expected;
    } cases[] = {
        {"pair", {"5", "rare"}, "5 and rare, 5 again"},
        {"single", {"5", "rare"}, "Only 5"},
        {"third", {"a", "b"}, "a then {2}"},
        {"pair", {}, "{0} and {1}, {0} again"},
        // What a value says is shown, never read as a placeholder of its own.
        {"pair", {"{1}", "x"}, "{1} and x, {1} again"},
        {"odd", {"v", "w"}, "{v} {01} {x} {"},
        {"nowhere", {"5"}, "missing"},
    };
    for (const auto& c : cases) EXPECT_EQ(texts->GetLocalizedValue(c.key, c.values), c.expected) << c.key;
}

TEST(QVLocalizationManager, PicksEveryLineOfAListAndNothingElse) {
    const auto texts = Loaded();
    // A fixed seed makes the draws repeatable. With three lines, 200 even draws miss one with a
    // chance of about 3 * (2/3)^200, which is practically nil.
    Random::Seed(7);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(texts->GetLocalizedValueFromList("cheer"));
    EXPECT_EQ(seen, (std::set<std::string>{"One", "Two", "Three"}));
    // A list without lines is still found, so the answer is an empty text and not "missing".
    EXPECT_EQ(texts->GetLocalizedValueFromList("quiet"), "");
}

// The entry without a key and the bare number 42 are skipped one by one; neither stops the load,
// so "b" behind them is still found.
TEST(QVLocalizationManager, KeepsTheFirstOfTwoEntriesAndLoadsTheRest) {
    const auto texts = Loaded(R"({"items": [
        {"key": "a", "value": "first"}, {"key": "a", "value": "second"},
        {"value": "no key"}, 42, {"key": "b", "value": "after"}]})");
    EXPECT_EQ(texts->GetLocalizedValue("a"), "first");
    EXPECT_EQ(texts->GetLocalizedValue("b"), "after");
}

// The four documents fail at different depths: nothing at all, cut off midway, a root that is not
// an object, and items that are not an array. Each load drops the table held before and still
// leaves the service ready.
TEST(QVLocalizationManager, ABrokenTableLeavesNoTextsBehind) {
    for (const auto document : {"", "{\"items\": [", "[]", "{\"items\": {}}"}) {
        auto texts = Loaded();
        texts->Load(document);
        EXPECT_TRUE(texts->IsReady()) << document;
        EXPECT_EQ(texts->GetLocalizedValue("hello"), "missing") << document;
    }
}

// A code counts when "tr" stands alone or is followed by a separator such as _, - or @. A further
// letter makes it another language, as in "tra".
TEST(QVLocalizationManager, TellsATurkishDeviceByNameOrCode) {
    for (const auto language : {"Turkish", "turkish", "tr", "TR", "tr_TR", "tr-TR", "tr_TR.UTF-8", "tr@latin"}) {
        EXPECT_TRUE(QVLocalizationManager::IsTurkish(language)) << language;
    }
    for (const auto language : {"", "English", "en_US", "de_DE.UTF-8", "Unknown", "tra", "ru", "C"}) {
        EXPECT_FALSE(QVLocalizationManager::IsTurkish(language)) << language;
    }
}

// Whatever is not Turkish ends up as American English, including en_GB and names that no language
// has. Each case wakes a fresh service, so no culture carries over from the case before.
TEST(QVLocalizationManager, WakesUpInTheDevicesLanguage) {
    const struct {
        const char* language;
        const char* culture;
        const char* locale;
        const char* yes;
    } cases[] = {
        {"tr_TR.UTF-8", "tr-TR", "tr_TR", "Evet"},
        {"Turkish", "tr-TR", "tr_TR", "Evet"},
        {"en_GB", "en-US", "en_US", "Yes"},
        {"Klingon", "en-US", "en_US", "Yes"},
    };
    for (const auto& c : cases) {
        QVLocalizationManager texts;
        texts.WakeUp(c.language);
        EXPECT_TRUE(texts.IsReady());
        EXPECT_EQ(texts.GetCurrentCulture(), c.culture) << c.language;
        EXPECT_EQ(texts.GetLocale(), c.locale) << c.language;
        EXPECT_EQ(texts.GetLocalizedValue("yes"), c.yes) << c.language;
    }
}

TEST(LocalizationData, AnEntryWithoutItsOwnTextIsAList) {
    const auto data = LocalizationData::Parse(Fixture);
    ASSERT_TRUE(data);
    std::map<std::string, bool> isList;
    for (const auto& item : data->items) isList[item.key] = item.IsList();
    EXPECT_TRUE(isList.at("cheer"));
    EXPECT_TRUE(isList.at("quiet"));
    EXPECT_FALSE(isList.at("hello"));
    EXPECT_FALSE(isList.at("plain_with_lines"));
}

}  // namespace
}  // namespace qv
