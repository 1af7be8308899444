#include "model/RecordLists.h"

#include <nlohmann/json.hpp>

namespace qv {

std::vector<int> IntArrayIfAny(const JsonReader& json, std::string_view key) {
    return json.Has(key) ? json.IntArray(key) : std::vector<int>{};
}

std::vector<std::string> TextArray(const JsonReader& json, std::string_view key) {
    std::vector<std::string> texts;
    json.ForEach(key, [&](const Json& element, const std::string& path) {
        if (!element.is_string()) throw RecordError("\"" + path + "\" is not a text");
        texts.push_back(element.get<std::string>());
    });
    return texts;
}

std::optional<std::string> OptionalText(const JsonReader& json, std::string_view key) {
    if (!json.Has(key)) return std::nullopt;
    return json.String(key);
}

}  // namespace qv
