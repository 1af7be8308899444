/*
 * Runs a two-state switch by cross-fading two stacked backgrounds and sliding a knob over them.
 * Init sets a state instantly and silently, while OnClicked flips it, starts the three tweens and
 * reports the new value. `active` changes first in both, and the visuals are derived from it.
 */
#include "menu/widgets/QVSwitch.h"

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "kit/Kit.h"

namespace qv {

void QVSwitch::Init(std::function<void(bool)> changed, bool on) {
    active = on;
    onChanged = std::move(changed);
    // A tween left over from an earlier tap would go on writing opacity or position over the
    // values set below.
    red.Cancel(), green.Cancel(), dot.Cancel();
    if (RedBg) RedBg->SetOpacity(active ? 0 : 1);
    if (GreenBg) GreenBg->SetOpacity(active ? 1 : 0);
    if (Dot) Dot->SetX(active ? DotTravel : -DotTravel);
}

void QVSwitch::OnClicked() {
    active = !active;
    if (RedBg) red = Animate(RedBg, *this).Alpha(active ? 0 : 1, 0.15s);
    if (GreenBg) green = Animate(GreenBg, *this).Alpha(active ? 1 : 0, 0.15s);
    // The knob runs between x = -50 and x = 50; OutBack carries it slightly past the end before it
    // settles.
    if (Dot) dot = Animate(Dot, *this).LocalX(active ? DotTravel : -DotTravel, 0.25s).Ease(OutBack);
    // The owner hears the new state at once, not when the switch has finished moving.
    if (onChanged) onChanged(active);
}

QVSwitch& BuildSwitch(Node& parent) {
    Node& node = parent.AddChild("Switch");
    node.SetSize({200, 96});
    node.Add<Picture>().SetColor(Color::Clear);
    auto& toggle = node.Add<QVSwitch>();
    toggle.RedBg = kit::Icon(node, "ui/switch_off", {180, 84}).Name("RedBg");
    toggle.GreenBg = kit::Icon(node, "ui/switch_on", {180, 84}).Name("GreenBg");
    toggle.Dot = kit::Icon(node, "ui/switch_knob", {76, 76}).Name("Dot");
    node.Add<Button>().OnClick(toggle, &QVSwitch::OnClicked);
    return toggle;
}

}  // namespace qv
