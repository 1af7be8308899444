/*
 * Parses the difficulty table and finds the row whose rank lies closest to a given one. Loading
 * fills a local list and replaces the stored one after every row has passed, so a failed load
 * changes nothing. Lookups then scan the stored rows in file order.
 */
#include "sim/BotManager.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "model/BotConfig.h"
#include "model/JsonRead.h"

namespace qv {

BotManager& BotManager::Instance() {
    static BotManager manager;
    return manager;
}

bool BotManager::LoadBotConfig() {
    const std::optional<std::string> text = Resources::LoadText("bot_config");
    if (!text) {
        Log::Error("The difficulty table \"bot_config\" is missing");
        return false;
    }
    return LoadBotConfig(*text);
}

bool BotManager::LoadBotConfig(std::string_view text) {
    std::vector<std::pair<std::string, int>> ranks;
    try {
        const BotsConfig table(Json::parse(text));
        for (const BotData& row : table.config) {
            int rank = 0;
            const char* end = row.value.data() + row.value.size();
            // Rejects text with anything after the digits, such as "12a". The empty text needs its
            // own test, because parsing it stops at `end` as well.
            if (std::from_chars(row.value.data(), end, rank).ptr != end || row.value.empty()) {
                throw RecordError("rank \"" + row.value + "\" is not a whole number");
            }
            for (const auto& [key, _] : ranks) {
                if (key == row.key) throw RecordError("key \"" + row.key + "\" is repeated");
            }
            ranks.emplace_back(row.key, rank);
        }
        if (ranks.empty()) throw RecordError("it has no rows");
    } catch (const std::exception& failure) {
        Log::Error("The difficulty table cannot be read: {}", failure.what());
        return false;
    }
    // Reached when no row has thrown.
    BotRanks = std::move(ranks);
    isReady = true;
    return true;
}

std::vector<std::string> BotManager::GetBotConfig(int rank) const {
    std::string best;
    long long bestDistance = 9999999;
    for (const auto& [key, entryRank] : BotRanks) {
        // Widened before subtracting, as the difference of two ints may not fit an int.
        const long long distance = std::llabs(static_cast<long long>(entryRank) - rank);
        // With ranks 100 and 200, a `rank` of 150 is 50 from both, and the strict comparison keeps
        // the first.
        if (distance < bestDistance) {
            best = key;
            bestDistance = distance;
        }
    }
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at = best.find('_'); at != std::string::npos; at = best.find('_', from)) {
        parts.push_back(best.substr(from, at - from));
        from = at + 1;
    }
    // The text after the last "_" has no separator to end it, so it is added here: "a_b_c" gives
    // two parts in the loop and "c" now.
    parts.push_back(best.substr(from));
    return parts;
}

}  // namespace qv
