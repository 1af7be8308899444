/*
 * Looks up texts by key in the player's language, for labels and alerts.
 */
#include "net/NetTexts.h"

#include "frame/ExtensionMethods.h"
#include "frame/QVLocalizationManager.h"

namespace qv::NetTexts {

std::string Text(std::string_view key) {
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    // Without a manager the caller still gets a string to show, so labels need no check of their
    // own.
    if (!texts) return std::string(QVLocalizationManager::MissingTextString);
    return texts->GetLocalizedValue(key);
}

std::string UpperText(std::string_view key) {
    return ExtensionMethods::ToQVUpper(Text(key));
}

QVAlertData UnknownErrorAlert() {
    return QVAlertData(QVConstants::AlertType::attention, Text("something_went_wrong"),
                       QVConstants::AlertActionType::ok);
}

}  // namespace qv::NetTexts
