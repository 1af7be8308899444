/*
 * Builds the additive lights behind rewards and the cover shown during a wait. Glow and Rays share
 * one helper that ignores the pointer, and whatever spins, the rays or the spinner, gets a
 * `Turning` component with its speed.
 */
#include "engine/ui/Picture.h"
#include "kit/Build.h"
#include "kit/Kit.h"
#include "kit/Turning.h"

namespace qv::kit {
namespace {

constexpr float RaysSpeed = 9;
constexpr float SpinnerSpeed = -240;

Piece Light(Node& parent, std::string name, std::string_view sprite, float diameter, Color tint) {
    Node& node = build::Child(parent, std::move(name), {diameter, diameter});
    Picture& picture = build::Art(node, sprite);
    picture.blend = Blend::Additive;
    picture.SetColor(tint);
    picture.SetTakesPointer(false);
    return Piece(node);
}

}  // namespace

Piece Glow(Parent to, float diameter, Color tint) {
    Node& parent = to;
    return Light(parent, "Glow", "ui/glow", diameter, tint);
}

Piece Rays(Parent to, float diameter, Color tint) {
    Node& parent = to;
    // The factor thins the tint's own alpha instead of replacing it, so a tint at 0.5 gives rays
    // at 0.275.
    Piece rays = Light(parent, "Rays", "ui/rays", diameter, tint.WithAlpha(tint.a * 0.55f));
    rays.GetNode().Add<Turning>(RaysSpeed);
    return rays;
}

Piece LoadingOverlay(Parent to) {
    Node& parent = to;
    Node& node = parent.AddChild("Loading");
    node.Stretch();
    // Rounded like a well, so that it also sits well on a panel rather than the whole screen.
    build::Art(node, "ui/well").SetColor(Color::White.WithAlpha(0.86f));
    Node& spinner = build::Child(node, "Spinner", {128, 128});
    build::Art(spinner, "ui/spinner").SetTakesPointer(false);
    spinner.Add<Turning>(SpinnerSpeed);
    // The cover is hidden twice over, so showing it takes both steps: activate the node and raise
    // its opacity.
    node.SetOpacity(0);
    node.SetActive(false);
    return Piece(node);
}

}  // namespace qv::kit
