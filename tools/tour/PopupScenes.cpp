#include "engine/scene/Layouts.h"
#include "engine/ui/InputField.h"
#include "frame/QVLocalizationManager.h"
#include "popups/ChangeNicknamePopup/ChangeNicknamePopup.h"
#include "popups/ForceUpdatePopup/QVForceUpdatePopup.h"
#include "popups/NoConnectionPopup/QVNoConnectionPopup.h"
#include "popups/RatePopup/RatePopup.h"
#include "popups/RetreatPopup/QVRetreatPopup.h"
#include "tools/tour/Sheet.h"

namespace qv::tour {
namespace {

/// The menu's header and battle page, for a popup to cover.
void MenuBehind(Node& s) {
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
}

template <class T>
T* Open(Node& s) {
    QVLocalizationManager::Instance()->WakeUp("en");
    Node* popup = GetLayouts().Build(T::AssetKey, s);
    return popup ? popup->Get<T>() : nullptr;
}

}  // namespace

void BuildRetreatScene(Node& s) {
    Backdrop(s);
    Place(kit::Icon(s, "icons/symbol_ball", {90, 90}), 500, 1100);
    if (auto* popup = Open<QVRetreatPopup>(s)) popup->Show();
}

void BuildNoConnectionScene(Node& s) {
    MenuBehind(s);
    if (auto* popup = Open<QVNoConnectionPopup>(s)) popup->Show();
}

void BuildForceUpdateScene(Node& s) {
    Backdrop(s);
    Place(kit::Icon(s, "brand/logo", {760, 0}), 160, 260);
    if (auto* popup = Open<QVForceUpdatePopup>(s)) popup->Show();
}

void BuildRateScene(Node& s) {
    MenuBehind(s);
    if (auto* popup = Open<RatePopup>(s)) popup->Show();
}

void BuildChangeNicknameScene(Node& s) {
    MenuBehind(s);
    auto* popup = Open<ChangeNicknamePopup>(s);
    if (!popup) return;
    if (popup->NewNickname) popup->NewNickname->SetValue("NEON STRIKER");
    popup->Show();
}

}  // namespace qv::tour
