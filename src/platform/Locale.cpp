#include "platform/Locale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace qv {
namespace {

bool AllLetters(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
}

std::string Cased(std::string_view text, int (*change)(int)) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(change(static_cast<unsigned char>(c)));
    return result;
}

}  // namespace

LocaleInfo LocaleInfo::Parse(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    const std::size_t separator = name.find_first_of("_-");
    const std::string_view language = name.substr(0, separator);
    const std::string_view region =
        separator == std::string_view::npos ? std::string_view() : name.substr(separator + 1);
    LocaleInfo info;
    if (language.size() < 2 || language.size() > 3 || !AllLetters(language)) return info;
    info.language = Cased(language, ::tolower);
    if (region.size() == 2 && AllLetters(region)) info.region = Cased(region, ::toupper);
    return info;
}

LocaleInfo LocaleInfo::FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return Parse(value);
    }
    return {};
}

}  // namespace qv
