/*
 * Implements the checked reading that the records share. Lookups by key go through `Find`, which
 * makes null and absent the same; the typed readers then return the fallback or convert the value
 * through the static `As...` functions. Failures end in `FailAt`, with a path that grows as nested
 * readers and array elements are entered.
 */
#include "model/JsonRead.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace qv {
namespace {

[[noreturn]] void FailAt(const std::string& path, std::string_view what) {
    throw RecordError(fmt::format("\"{}\" {}", path, what));
}

}  // namespace

// Keeps a reference to `value`, not a copy, so the JSON must outlive the reader and the nested
// readers made from it. The parameter `path` has been moved from by the time the body runs, hence
// `this->path`.
JsonReader::JsonReader(const Json& value, std::string path) : object(value), path(std::move(path)) {
    if (!value.is_object()) FailAt(this->path.empty() ? "(record)" : this->path, "is not an object");
}

const Json* JsonReader::Find(std::string_view key) const {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return nullptr;
    return &*found;
}

std::string JsonReader::PathOf(std::string_view key) const {
    // Path "d" and key "v" give "d.v"; at the root the key stands alone.
    return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
}

void JsonReader::Fail(std::string_view key, std::string_view what) const {
    FailAt(PathOf(key), what);
}

bool JsonReader::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

bool JsonReader::IsUndefined(std::string_view key) const {
    const Json* value = Find(key);
    return value && value->is_string() && value->get_ref<const std::string&>() == "undefined";
}

double JsonReader::AsDouble(const Json& value, const std::string& path) {
    if (!value.is_number()) FailAt(path, "is not a number");
    return value.get<double>();
}

float JsonReader::AsFloat(const Json& value, const std::string& path) {
    const double number = AsDouble(value, path);
    // Checked before the cast, because converting a double beyond float's range is undefined.
    if (std::abs(number) > std::numeric_limits<float>::max()) FailAt(path, "does not fit a float");
    return static_cast<float>(number);
}

int JsonReader::AsInt(const Json& value, const std::string& path) {
    // Must come before the signed branch: `is_number_integer` is true for unsigned values too, and
    // a huge one read as int64 would wrap and could pass the range check.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > std::numeric_limits<int>::max()) FailAt(path, "does not fit an int");
        return static_cast<int>(value.get<std::uint64_t>());
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            FailAt(path, "does not fit an int");
        }
        return static_cast<int>(number);
    }
    const double number = AsDouble(value, path);
    // A number written as 3.0 is accepted as 3, while 3.5 is refused. NaN also fails here, since
    // it never equals itself, and infinity fails the range check below.
    if (number != std::trunc(number)) FailAt(path, "is not a whole number");
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        FailAt(path, "does not fit an int");
    }
    return static_cast<int>(number);
}

float JsonReader::Float(std::string_view key, float fallback) const {
    const Json* value = Find(key);
    return value ? AsFloat(*value, PathOf(key)) : fallback;
}

double JsonReader::Double(std::string_view key, double fallback) const {
    const Json* value = Find(key);
    return value ? AsDouble(*value, PathOf(key)) : fallback;
}

int JsonReader::Int(std::string_view key, int fallback) const {
    const Json* value = Find(key);
    return value ? AsInt(*value, PathOf(key)) : fallback;
}

int JsonReader::IntIn(std::string_view key, int min, int max, int fallback) const {
    const int value = Int(key, fallback);
    if (value < min || value > max) Fail(key, fmt::format("must lie from {} to {}", min, max));
    return value;
}

bool JsonReader::Bool(std::string_view key, bool fallback) const {
    const Json* value = Find(key);
    if (!value) return fallback;
    if (!value->is_boolean()) Fail(key, "is not a flag");
    return value->get<bool>();
}

std::string JsonReader::String(std::string_view key, std::string fallback) const {
    const Json* value = Find(key);
    if (!value) return fallback;
    if (!value->is_string()) Fail(key, "is not a text");
    return value->get<std::string>();
}

const Json& JsonReader::Required(std::string_view key) const {
    const Json* value = Find(key);
    if (!value) Fail(key, "is missing");
    return *value;
}

int JsonReader::RequiredInt(std::string_view key) const {
    return AsInt(Required(key), PathOf(key));
}

JsonReader JsonReader::Object(std::string_view key) const {
    return JsonReader(Required(key), PathOf(key));
}

std::optional<JsonReader> JsonReader::OptionalObject(std::string_view key) const {
    // After this line `Find` cannot return null. Any other value that is not an object still
    // throws in the constructor.
    if (!Has(key) || IsUndefined(key)) return std::nullopt;
    return JsonReader(*Find(key), PathOf(key));
}

void JsonReader::ForEach(std::string_view key,
                         const std::function<void(const Json& element, const std::string& path)>& read) const {
    const Json& array = Required(key);
    if (!array.is_array()) Fail(key, "is not an array");
    // The third element of "boxes" under "d" gets the path "d.boxes[2]", so an error inside it
    // names its position.
    for (size_t i = 0; i < array.size(); ++i) read(array[i], fmt::format("{}[{}]", PathOf(key), i));
}

void JsonReader::ForEachIfAny(std::string_view key,
                              const std::function<void(const Json& element, const std::string& path)>& read) const {
    // Only an absent or null key is skipped; a value that is no array, the text "undefined"
    // included, still throws.
    if (Has(key)) ForEach(key, read);
}

std::vector<int> JsonReader::IntArray(std::string_view key) const {
    std::vector<int> numbers;
    // One bad element throws out of the whole call, so no partial list is returned.
    ForEach(key, [&](const Json& element, const std::string& at) { numbers.push_back(AsInt(element, at)); });
    return numbers;
}

}  // namespace qv
