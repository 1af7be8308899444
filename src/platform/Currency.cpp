#include "platform/Currency.h"

#include <unicode/locid.h>
#include <unicode/ucurr.h>
#include <unicode/unistr.h>

namespace qv {

std::string CurrencySymbol(std::string_view isoCode) {
    const std::string code(isoCode);
    if (code.size() != 3) return code;
    icu::UnicodeString wide = icu::UnicodeString::fromUTF8(code);
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i) {
        const icu::Locale& locale = locales[i];
        // A language alone names no region, and so no currency of its own.
        if (*locale.getCountry() == '\0') continue;
        UErrorCode status = U_ZERO_ERROR;
        UChar used[4] = {};
        ucurr_forLocale(locale.getName(), used, 4, &status);
        if (U_FAILURE(status) || wide.compare(used, 3) != 0) continue;
        UBool isChoice = false;
        int32_t length = 0;
        status = U_ZERO_ERROR;
        const UChar* symbol =
            ucurr_getName(wide.getTerminatedBuffer(), locale.getName(), UCURR_SYMBOL_NAME, &isChoice, &length, &status);
        if (U_FAILURE(status) || !symbol) continue;
        std::string text;
        icu::UnicodeString(symbol, length).toUTF8String(text);
        return text;
    }
    return code;
}

}  // namespace qv
