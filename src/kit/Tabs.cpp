#include "kit/Tabs.h"

#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "kit/Palette.h"

namespace qv::kit {
namespace {

constexpr Color SelectedOutline = Color::Hex(0x10246B);

void ShowTab(Node& tab, bool on) {
    if (auto* face = tab.Get<Picture>()) {
        if (on)
            face->SetSprite("ui/button_blue");
        else
            face->SetSprite(nullptr);
        face->SetColor(on ? Color::White : Color::Clear);
    }
    if (auto* label = tab.GetInChildren<qv::Text>()) {
        TextStyle style = label->Style();
        style.outline = on ? 0.15f : 0;
        style.shadow = on ? Vec2{0, -0.07f * style.size} : Vec2{0, 0};
        style.outlineColor = style.shadowColor = SelectedOutline;
        label->SetStyle(style);
        label->SetColor(on ? palette::Text : palette::TextSecondary);
        label->GetNode().SetY(on ? 6 : 0);
    }
}

}  // namespace

void Tabs::Select(int index) {
    const bool changed = index != selected;
    selected = index;
    for (int i = 0; i < static_cast<int>(Items.size()); ++i)
        if (Items[i]) ShowTab(*Items[i], i == selected);
    if (changed && onSelect && index >= 0 && index < static_cast<int>(Items.size())) onSelect(index);
}

}  // namespace qv::kit
