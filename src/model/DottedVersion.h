#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace qv {

/// An application version of two to four whole numbers ("1.2", "1.10.0.3"), compared component by component from
/// the left, a missing component below any present one: 1.2 < 1.2.0 < 1.10.
class DottedVersion {
public:
    /// Nothing for any other text: fewer than two or more than four parts, an empty part, a sign, a blank, or a part
    /// too large for an int.
    static std::optional<DottedVersion> Parse(std::string_view text);

    auto operator<=>(const DottedVersion&) const = default;

private:
    std::vector<int> parts;
};

}  // namespace qv
