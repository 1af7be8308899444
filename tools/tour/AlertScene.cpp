#include "engine/scene/Layouts.h"
#include "frame/QVLocalizationManager.h"
#include "popups/AlertPopup/AlertPopup.h"
#include "tools/tour/Sheet.h"

namespace qv::tour {

void BuildAlertScene(Node& s) {
    Backdrop(s);
    Node& header = Place(kit::Piece(s.AddChild("Header").SetSize({1080, 140})), 0, 0);
    header.Add<Picture>("ui/header_bar");
    Place(kit::Amount(header, "icons/trophy", "1,284", 210), 220, 36);
    Place(kit::Amount(header, "icons/gem", "360", 210), 480, 36);
    Place(kit::Amount(header, "icons/coin", "12,450", 250), 780, 36);
    Place(kit::Label(s, "Nebula Dome", kit::TextRole::Title).Size({800, 100}), 140, 330);
    Place(kit::Glow(s, 700, kit::palette::Nebula), 190, 560);
    Place(kit::Icon(s, "icons/trophy_large", {360, 360}), 360, 720);
    Place(kit::Button(s, kit::Go, "Battle").Size({640, 172}), 220, 1506);

    QVLocalizationManager::Instance()->WakeUp(Language());
    Node* popup = GetLayouts().Build(AlertPopup::AssetKey, s);
    auto* alert = popup ? popup->Get<AlertPopup>() : nullptr;
    if (!alert) return;
    alert->SetData(QVAlertData(QVConstants::AlertType::attention,
                               QVLocalizationManager::Instance()->GetLocalizedValue("not_enough_coin"),
                               QVConstants::AlertActionType::yesno));
    alert->Show();
}

}  // namespace qv::tour
