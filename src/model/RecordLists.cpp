/*
 * Array readers shared by the record classes. They build a path for each element, so a
 * `RecordError` names the exact spot that was wrong.
 */
#include "model/RecordLists.h"

#include <nlohmann/json.hpp>

namespace qv {

void ForEachElement(const Json& array, std::string_view path,
                    const std::function<void(const Json& element, const std::string& path)>& read) {
    if (!array.is_array()) throw RecordError("\"" + std::string(path) + "\" is not an array");
    // The index goes into the path: the third element of "rewards" is reported as "rewards[2]".
    for (size_t i = 0; i < array.size(); ++i) read(array[i], std::string(path) + "[" + std::to_string(i) + "]");
}

std::vector<int> ReadIntArray(const Json& array, std::string_view path) {
    std::vector<int> numbers;
    ForEachElement(array, path, [&](const Json& element, const std::string& at) {
        numbers.push_back(JsonReader::AsInt(element, at));
    });
    return numbers;
}

std::vector<int> IntArrayIfAny(const JsonReader& json, std::string_view key) {
    return json.Has(key) ? json.IntArray(key) : std::vector<int>{};
}

std::vector<std::string> TextArray(const JsonReader& json, std::string_view key) {
    std::vector<std::string> texts;
    json.ForEach(key, [&](const Json& element, const std::string& path) {
        // One element of another type refuses the whole list; no texts are returned in part.
        if (!element.is_string()) throw RecordError("\"" + path + "\" is not a text");
        texts.push_back(element.get<std::string>());
    });
    return texts;
}

std::optional<std::string> OptionalText(const JsonReader& json, std::string_view key) {
    // The type is tested before `String` is called, so a number under this key gives an absent
    // text instead of refusing the record.
    if (!json.Has(key) || !json.Required(key).is_string()) return std::nullopt;
    return json.String(key);
}

}  // namespace qv
