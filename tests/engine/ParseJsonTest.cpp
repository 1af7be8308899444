/*
 * Feeds ParseJson a table of texts and compares whether the result is discarded with what the row
 * expects. Refused and malformed texts are expected to end the same way, as a discarded value.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/ParseJson.h"

namespace qv {
namespace {

// The nesting is `depth` plus whatever `inside` adds: Nested(2) is [[1]].
std::string Nested(int depth, const std::string& inside = "1") {
    return std::string(depth, '[') + inside + std::string(depth, ']');
}

std::string List(int length) {
    std::string list = "0";
    for (int i = 1; i < length; ++i) list += ",0";
    return list;
}

TEST(ParseJson, RefusesNestingDeeperThanTheBoundAndNothingElse) {
    struct Row {
        const char* name;
        std::string text;
        bool accepted;
    };
    // In the objects row, MaxJsonDepth - 1 arrays and two objects make MaxJsonDepth + 1 levels,
    // one too many.
    const Row rows[] = {
        {"at the bound", Nested(MaxJsonDepth), true},
        {"one past it", Nested(MaxJsonDepth + 1), false},
        {"objects count as arrays do", Nested(MaxJsonDepth - 1, R"({"a":{"b":2}})"), false},
        {"far past it", Nested(500000), false},
        {"brackets in a text are not nesting", Nested(2, '"' + std::string(200, '[') + '"'), true},
        {"nor after an escaped quote", Nested(2, R"("\"[[[[")"), true},
        {"a deep text after a string with a brace", R"(["}", )" + Nested(MaxJsonDepth) + "]", false},
        {"not JSON", "{\"a\":", false},
        {"a long flat list", Nested(1, List(100000)), true},
    };
    for (const Row& row : rows) {
        const Json json = ParseJson(row.text);
        EXPECT_EQ(!json.is_discarded(), row.accepted) << row.name;
    }
}

}  // namespace
}  // namespace qv
