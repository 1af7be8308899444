/*
 * Looks the key up at Start and writes the result to the label on the same node, so a later change
 * of Key or Mod does not show by itself.
 */
#include "frame/LocalizedText.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "frame/QVLocalizationManager.h"

namespace qv {

void LocalizedText::Start() {
    Text* label = GetNode().Get<Text>();
    if (!label) return;
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    std::string text = texts ? texts->GetLocalizedValue(Key) : std::string(QVLocalizationManager::MissingTextString);
    // Casing goes through the manager, so without one the missing text stays as it is.
    if (texts && Mod == QVConstants::TextMod::upper) text = texts->UpperCase(text);
    if (texts && Mod == QVConstants::TextMod::lower) text = texts->LowerCase(text);
    label->SetText(std::move(text));
}

}  // namespace qv
