#include "menu/widgets/MenuTexts.h"

#include "frame/QVLocalizationManager.h"

namespace qv::menu {

std::string Localized(std::string_view key, const std::vector<std::string>& values) {
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    if (!texts) return std::string(QVLocalizationManager::MissingTextString);
    return values.empty() ? texts->GetLocalizedValue(key) : texts->GetLocalizedValue(key, values);
}

std::string LocalizedUpper(std::string_view key) {
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    return texts ? texts->UpperCase(Localized(key)) : Localized(key);
}

std::string SpacedOut(std::string_view text, std::string_view gap) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        // A gap wherever the next byte starts a new character.
        if (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) != 0x80) out += gap;
    }
    return out;
}

}  // namespace qv::menu
