/*
 * Looks up and upper-cases the game's texts through the localization manager. Without a manager,
 * Localized returns the missing-text string and Upper returns its input unchanged.
 */
#include "kit/Texts.h"

#include "frame/QVLocalizationManager.h"

namespace qv::kit {

std::string Localized(std::string_view key, const std::vector<std::string>& values) {
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    if (!texts) return std::string(QVLocalizationManager::MissingTextString);
    // Without values, the lookup that takes none is used.
    return values.empty() ? texts->GetLocalizedValue(key) : texts->GetLocalizedValue(key, values);
}

std::string LocalizedUpper(std::string_view key, const std::vector<std::string>& values) {
    return Upper(Localized(key, values));
}

std::string Upper(std::string_view text) {
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    return texts ? texts->UpperCase(text) : std::string(text);
}

}  // namespace qv::kit
