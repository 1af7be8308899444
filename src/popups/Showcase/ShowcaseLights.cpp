/*
 * Builds and drives three pictures, whose Refs BuildShowcaseLights fills in. SetTint colours them,
 * AnimateLights starts endless tweens on them and CancelAnimateLights ends these; after building,
 * the lights stand still until AnimateLights is called.
 */
#include "popups/Showcase/ShowcaseLights.h"

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Picture.h"
#include "kit/Kit.h"
#include "kit/Turning.h"

namespace qv {
namespace {

constexpr Seconds OuterTurn = 14s;
constexpr Seconds InnerTurn = 30s;
constexpr Seconds Breath = 1s;
constexpr float BreathScale = 1.05f;
constexpr float RaysAlpha = 0.55f;

void Tint(const Ref<Node>& node, Color tint) {
    if (!node) return;
    if (auto* picture = node->GetInChildren<Picture>()) picture->SetColor(tint);
}

}  // namespace

void ShowcaseLights::SetTint(Color tint) {
    // The rays stay fainter than the glow: a tint with alpha 1 gives Outer 0.55, Inner 0.55 * 0.8
    // = 0.44 and Mid the full 1.
    Tint(Outer, tint.WithAlpha(tint.a * RaysAlpha));
    Tint(Inner, tint.WithAlpha(tint.a * RaysAlpha * 0.8f));
    Tint(Mid, tint);
}

void ShowcaseLights::AnimateLights() {
    // Cancelling comes first, because endless loops do not finish by themselves and their handles
    // are overwritten below. It also clears animating, which is why the flag is set after it.
    CancelAnimateLights();
    animating = true;
    if (Outer) outer = Animate(Outer, *this).RotateBy(-360, OuterTurn).Loops(-1);
    if (Inner) inner = Animate(Inner, *this).RotateBy(360, InnerTurn).Loops(-1);
    if (Mid) mid = Animate(Mid, *this).Scale(BreathScale, Breath).Loops(-1, LoopMode::PingPong);
}

void ShowcaseLights::CancelAnimateLights() {
    animating = false;
    outer.Cancel();
    inner.Cancel();
    mid.Cancel();
}

kit::Piece BuildShowcaseLights(kit::Parent parent, float diameter) {
    Node& node = static_cast<Node&>(parent).AddChild("Lights");
    node.SetSize({diameter, diameter});
    auto& lights = node.Add<ShowcaseLights>();
    lights.Outer = kit::Rays(node, diameter).Name("Outer");
    lights.Inner = kit::Rays(node, diameter * 0.75f).Name("Inner");
    lights.Mid = kit::Glow(node, diameter * 0.7f).Name("Mid");
    // The rays turn by the two tweens alone, and only once the lights are started.
    for (const Ref<Node>& rays : {lights.Outer, lights.Inner})
        if (auto* turning = rays->Get<kit::Turning>()) turning->SetEnabled(false);
    return kit::Piece(node);
}

}  // namespace qv
