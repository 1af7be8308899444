#include "net/NetTexts.h"

#include "engine/text/Utf8.h"
#include "frame/QVLocalizationManager.h"

namespace qv::NetTexts {
namespace {

char32_t Upper(char32_t c, bool turkish) {
    if (turkish && c == U'i') return U'\u0130';
    if (c == U'\u0131') return U'I';
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c >= U'\u00e0' && c <= U'\u00fe' && c != U'\u00f7') return c - 32;
    // Latin Extended-A pairs the Turkish ğ and ş with their capitals one below.
    if (c == U'\u011f' || c == U'\u015f') return c - 1;
    return c;
}

}  // namespace

std::string Text(std::string_view key) {
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    if (!texts) return std::string(QVLocalizationManager::MissingTextString);
    return texts->GetLocalizedValue(key);
}

std::string UpperText(std::string_view key) {
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    const bool turkish = texts && texts->GetCurrentCulture() == "tr-TR";
    return ToUpper(Text(key), turkish);
}

std::string ToUpper(std::string_view text, bool turkish) {
    std::u32string wide = DecodeUtf8(text);
    for (char32_t& c : wide) c = Upper(c, turkish);
    return EncodeUtf8(wide);
}

}  // namespace qv::NetTexts
