#include "kit/ThemedButton.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "kit/Palette.h"

namespace qv::kit {
namespace {

struct RoleArt {
    const char* normal;
    const char* pressed;
    Color outline;
};

RoleArt ArtOf(ButtonRole role) {
    switch (role) {
        case Go: return {"ui/button_green", "ui/button_green_pressed", Color::Hex(0x06492E)};
        case Gold: return {"ui/button_gold", "ui/button_gold_pressed", Color::Hex(0x6B2C04)};
        case Blue: return {"ui/button_blue", "ui/button_blue_pressed", Color::Hex(0x10246B)};
        case Violet: return {"ui/button_violet", "ui/button_violet_pressed", Color::Hex(0x220D56)};
        case Red: return {"ui/button_red", "ui/button_red_pressed", Color::Hex(0x56122B)};
    }
    return ArtOf(Go);
}

constexpr const char* DisabledArt = "ui/button_disabled";
constexpr Color DisabledOutline = Color::Hex(0x2A2448);
// The baked face: its centre sits this far above the sprite's, raised by the lip and the shadow below it; pressed,
// it has sunk most of the way into the lip. Both hold while the fixed borders (36 above, 46 below) fit the height.
constexpr float RaisedLift = 8.6f;
constexpr float PressedLift = 2.2f;
constexpr float BorderHeight = 82;

float LabelSize(float height) {
    return std::clamp(0.41f * height, 26.0f, 76.0f);
}

}  // namespace

void ThemedButton::SetRole(ButtonRole value) {
    role = value;
    Refresh();
}

void ThemedButton::SetDisabled(bool on) {
    disabled = on;
    SetInteractable(!on);
    Refresh();
}

const char* ThemedButton::SpriteName() const {
    if (disabled) return DisabledArt;
    return IsPressed() ? ArtOf(role).pressed : ArtOf(role).normal;
}

float ThemedButton::FaceLift() const {
    const float shrink = std::min(1.0f, GetNode().Size().y / BorderHeight);
    return (IsPressed() && !disabled ? PressedLift : RaisedLift) * shrink;
}

void ThemedButton::Refresh() {
    Node& node = GetNode();
    if (auto* face = node.Get<Picture>()) {
        face->SetSprite(SpriteName());
        face->SetStateTint(Color::White);
    }
    Node* content = node.Find(FaceName);
    if (!content) return;
    content->SetPosition({0, FaceLift()});
    for (const auto& child : content->Children())
        if (auto* label = child->Get<qv::Text>()) {
            TextStyle style = label->Style();
            if (child->Name() == "Label" && style.weight == FontWeight::Black) style.size = LabelSize(node.Size().y);
            style.shadow = {0, -0.07f * style.size};
            style.outlineColor = style.shadowColor = disabled ? DisabledOutline : ArtOf(role).outline;
            label->SetStyle(style);
            label->SetColor(disabled ? palette::TextSecondary : palette::Text);
        }
}

void ThemedButton::Awake() {
    // The baked faces show the states; the engine's own darkening would dull them.
    pressedTint = disabledTint = Color::White;
    Refresh();
}

void ThemedButton::Start() {
    Button::Start();
    Refresh();
}

void ThemedButton::OnPointerDown(const PointerEvent& e) {
    Button::OnPointerDown(e);
    Refresh();
}

void ThemedButton::OnPointerUp(const PointerEvent& e) {
    Button::OnPointerUp(e);
    Refresh();
}

}  // namespace qv::kit
