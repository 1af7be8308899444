#include "platform/Currency.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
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
        // Some regions write theirs in full-width forms (the yen's U+FFE5) that the game's fonts lack; their
        // compatibility forms are the same signs at the width the fonts draw.
        icu::UnicodeString written(symbol, length);
        status = U_ZERO_ERROR;
        if (const icu::Normalizer2* fold = icu::Normalizer2::getNFKCInstance(status); U_SUCCESS(status)) {
            icu::UnicodeString folded = fold->normalize(written, status);
            if (U_SUCCESS(status)) written = folded;
        }
        std::string text;
        written.toUTF8String(text);
        return text;
    }
    return code;
}

}  // namespace qv
