#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// One entry of a language table: a plain text, or a list of alternative lines.
struct LocalizationItem {
    std::string key;
    std::string value;
    std::vector<std::string> values;

    /// A list entry has no "value" of its own (or an empty one) and offers its "values" instead.
    bool IsList() const { return value.empty(); }
};

/// The content of a language table: {"items": [{"key", "value"} or {"key", "values"}, ...]}.
struct LocalizationData {
    std::vector<LocalizationItem> items;

    /// Nothing when the text is not such a document; an entry without a text key is skipped.
    static std::optional<LocalizationData> Parse(std::string_view json);
};

}  // namespace qv
