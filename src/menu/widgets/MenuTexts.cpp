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

}  // namespace qv::menu
