#pragma once

#include <string>
#include <string_view>

namespace qv {

/// The player's language and region as the desktop's locale names them.
struct LocaleInfo {
    /// Lower-case ISO 639 code, "en" when the locale names none.
    std::string language = "en";
    /// Upper-case two-letter ISO 3166 code, empty when the locale names none.
    std::string region;

    /// Reads a POSIX locale name such as "tr_TR.UTF-8" or "de_DE@euro"; "C", "POSIX" and malformed names give the
    /// defaults.
    static LocaleInfo Parse(std::string_view name);
    /// From the first set of LC_ALL, LC_MESSAGES and LANG, the order in which the C library weighs them.
    static LocaleInfo FromEnvironment();

    bool operator==(const LocaleInfo&) const = default;
};

}  // namespace qv
