/*
 * Parses a dotted version by cutting one part at a time off the front of the text.
 */
#include "model/DottedVersion.h"

#include <charconv>

namespace qv {

std::optional<DottedVersion> DottedVersion::Parse(std::string_view text) {
    DottedVersion version;
    while (true) {
        const std::size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars takes a leading minus, which no version part may have.
        if (part.empty() || part.front() == '-' || error != std::errc() || end != part.data() + part.size()) {
            return std::nullopt;
        }
        version.parts.push_back(value);
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    if (version.parts.size() < 2 || version.parts.size() > 4) return std::nullopt;
    return version;
}

}  // namespace qv
