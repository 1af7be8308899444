#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace qv {

/// A server record that cannot be read: a required object missing, a value of the wrong type or a number that does not
/// fit. The message names the key, with its path from the record's root.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads one JSON object of the server the way every record does. A key that is absent or null reads as its fallback
/// (0, false, the empty text); a key that holds a value of another type, or a number out of the field's range, throws
/// `RecordError`. An absent nested object arrives as the text "undefined".
class JsonReader {
public:
    /// Throws when `value` is not an object. `path` names it in errors.
    explicit JsonReader(const Json& value, std::string path = "");

    bool Has(std::string_view key) const;
    /// The key holds the text "undefined", the server's word for an absent object.
    bool IsUndefined(std::string_view key) const;

    float Float(std::string_view key, float fallback = 0) const;
    double Double(std::string_view key, double fallback = 0) const;
    int Int(std::string_view key, int fallback = 0) const;
    /// A whole number that must lie in [min, max] when present.
    int IntIn(std::string_view key, int min, int max, int fallback = 0) const;
    bool Bool(std::string_view key, bool fallback = false) const;
    std::string String(std::string_view key, std::string fallback = "") const;

    /// A nested object that must be there.
    JsonReader Object(std::string_view key) const;
    /// A nested object, or nothing when the key is absent, null or "undefined".
    std::optional<JsonReader> OptionalObject(std::string_view key) const;
    /// Each element of an array that must be there.
    void ForEach(std::string_view key,
                 const std::function<void(const Json& element, const std::string& path)>& read) const;
    /// The same for an array that may be absent.
    void ForEachIfAny(std::string_view key,
                      const std::function<void(const Json& element, const std::string& path)>& read) const;
    /// An array of whole numbers that must be there.
    std::vector<int> IntArray(std::string_view key) const;

    /// The raw value of a key that must be there.
    const Json& Required(std::string_view key) const;
    /// A whole number that must be there: a balance an answer sets, which read as 0 would empty the player's.
    int RequiredInt(std::string_view key) const;
    std::string PathOf(std::string_view key) const;
    [[noreturn]] void Fail(std::string_view key, std::string_view what) const;

    /// The same readings of a bare value, for array elements.
    static float AsFloat(const Json& value, const std::string& path);
    static double AsDouble(const Json& value, const std::string& path);
    static int AsInt(const Json& value, const std::string& path);

private:
    const Json* Find(std::string_view key) const;

    const Json& object;
    std::string path;
};

}  // namespace qv
