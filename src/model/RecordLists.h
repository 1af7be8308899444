#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/EnumNames.h"
#include "model/JsonRead.h"

namespace qv {

/// The records of an array that must be there, each read from its element (with `args` after the reader).
template <class T, class... Args>
std::vector<T> ReadList(const JsonReader& json, std::string_view key, const Args&... args) {
    std::vector<T> list;
    json.ForEach(key, [&](const Json& element, const std::string& path) {
        list.emplace_back(JsonReader(element, path), args...);
    });
    return list;
}

/// The same for an array that may be absent, which reads as empty.
template <class T, class... Args>
std::vector<T> ReadListIfAny(const JsonReader& json, std::string_view key, const Args&... args) {
    return json.Has(key) ? ReadList<T>(json, key, args...) : std::vector<T>{};
}

/// Each element of a bare array, such as an answer's data that is itself a list; refuses anything else.
void ForEachElement(const Json& array, std::string_view path,
                    const std::function<void(const Json& element, const std::string& path)>& read);

/// The records of a bare array, each read from its element.
template <class T>
std::vector<T> ReadArray(const Json& array, std::string_view path) {
    std::vector<T> list;
    ForEachElement(array, path, [&](const Json& element, const std::string& at) {
        if constexpr (std::is_constructible_v<T, const JsonReader&>)
            list.emplace_back(JsonReader(element, at));
        else
            list.emplace_back(element);
    });
    return list;
}

std::vector<int> ReadIntArray(const Json& array, std::string_view path);

std::vector<int> IntArrayIfAny(const JsonReader& json, std::string_view key);
/// The texts of an array that must be there.
std::vector<std::string> TextArray(const JsonReader& json, std::string_view key);
/// Absent (or null) stays absent, unlike `JsonReader::String`, and so does a value that is not a text: for the
/// texts that only decorate or point somewhere, which must not refuse the record around them.
std::optional<std::string> OptionalText(const JsonReader& json, std::string_view key);
/// A cached enumeration value, which must be a member: a damaged cache must not carry a value past the tables that
/// are indexed by it.
template <class Enum>
Enum CachedEnum(const JsonReader& json, std::string_view key, Enum fallback) {
    if (!json.Has(key)) return fallback;
    const auto value = static_cast<Enum>(json.Int(key));
    if (EnumName(value).empty()) json.Fail(key, "is no member of its enumeration");
    return value;
}

}  // namespace qv
