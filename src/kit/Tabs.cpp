/*
 * Moves the selection of a tab bar. Select and Place both go through Show, which reparents the one
 * marker into the chosen tab and restyles the labels; Select animates this and may report it
 * through `onSelect`, while Place does neither.
 */
#include "kit/Tabs.h"

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Easing.h"
#include "engine/ui/Text.h"
#include "kit/Palette.h"

namespace qv::kit {
namespace {

constexpr Color SelectedOutline = Color::Hex(0x10246B);
constexpr Color Unselected = Color::Hex(0x6E6A79);

}  // namespace

void Tabs::Select(int index) {
    // Compared before Show overwrites `selected`. Picking the current tab again runs Show but
    // makes no call.
    const bool changed = index != selected;
    Show(index, true);
    if (changed && onSelect && index >= 0 && index < static_cast<int>(Items.size())) onSelect(index);
}

void Tabs::Place(int index) {
    Show(index, false);
}

void Tabs::Show(int index, bool animate) {
    selected = index;
    // Stops tweens still running from an earlier change, which would otherwise pull against the
    // new ones.
    slide.Cancel();
    for (Tween& fade : fades) fade.Cancel();
    fades.clear();
    const bool inRange = index >= 0 && index < static_cast<int>(Items.size()) && Items[index];
    if (Marker) {
        Marker->SetActive(inRange);
        if (inRange) {
            // The marker keeps its place on screen as it changes tabs, then slides into the new one.
            const Vec2 at = Marker->WorldPosition();
            Marker->SetParent(*Items[index]);
            // First among the children, so that the tab's label is drawn over the marker.
            Marker->SetSiblingIndex(0);
            Marker->SetWorldPosition(at);
            if (animate)
                slide = Animate(*Marker, *this).LocalX(0, ChangeTime).Ease(OutBack);
            else
                Marker->SetPosition({0, 0});
        }
    }
    for (int i = 0; i < static_cast<int>(Items.size()); ++i) {
        if (!Items[i]) continue;
        auto* label = Items[i]->GetInChildren<qv::Text>();
        if (!label) continue;
        const bool on = i == selected;
        TextStyle style = label->Style();
        style.outline = on ? 0.15f : 0;
        style.shadow = on ? Vec2{0, -0.07f * style.size} : Vec2{0, 0};
        style.outlineColor = style.shadowColor = SelectedOutline;
        label->SetStyle(style);
        // The selected label is raised by 6 at once, even when its colour fades.
        label->GetNode().SetY(on ? 6 : 0);
        const Color to = on ? palette::Text : Unselected;
        if (animate)
            fades.push_back(Animate(label->GetNode(), *this).Color(to, ChangeTime));
        else
            label->SetColor(to);
    }
}

}  // namespace qv::kit
