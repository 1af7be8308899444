/*
 * Turns the JSON text of a language table into a list of items. Parse gives up on the whole
 * document only when its outer shape is wrong; below that, a bad part costs one entry or one line,
 * because the helpers answer a missing or mistyped field with an empty result.
 */
#include "frame/LocalizationData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace qv {
namespace {

std::string TextOf(const Json& entry, const char* name) {
    const auto found = entry.find(name);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::vector<std::string> LinesOf(const Json& entry) {
    std::vector<std::string> lines;
    const auto found = entry.find("values");
    if (found == entry.end() || !found->is_array()) return lines;
    for (const auto& line : *found) {
        if (line.is_string()) lines.push_back(line.get<std::string>());
    }
    return lines;
}

}  // namespace

std::optional<LocalizationData> LocalizationData::Parse(std::string_view json) {
    const auto document = Json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    const auto items = document.find("items");
    if (items == document.end() || !items->is_array()) return std::nullopt;

    LocalizationData data;
    for (const auto& entry : *items) {
        // An entry that is no object takes the same path as one whose key is missing, not a string
        // or empty.
        const auto key = entry.is_object() ? TextOf(entry, "key") : std::string();
        if (key.empty()) {
            Log::Warning("Text table entry without a key skipped");
            continue;
        }
        data.items.push_back({key, TextOf(entry, "value"), LinesOf(entry)});
    }
    return data;
}

}  // namespace qv
