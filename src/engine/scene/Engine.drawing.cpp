/*
 * Draws each root's tree depth first, so children cover their parent and later siblings cover
 * earlier ones.
 */
#include "engine/scene/Engine.h"

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace qv {
namespace {

void DrawNode(const Node& node, DrawList& list, const Affine& parentWorld, float parentOpacity) {
    if (!node.IsActiveSelf() || node.IsDestroying() || HiddenByLayer(node)) return;
    // Opacity multiplies on the way down: 0.5 inside 0.5 draws at 0.25.
    const float opacity = parentOpacity * node.Opacity();
    if (opacity <= 0) return;
    const Affine world = parentWorld * node.LocalMatrix();
    if (const Graphic* graphic = node.Get<Graphic>(); graphic && graphic->IsEnabled())
        graphic->Draw(list, world, opacity);
    const bool clips = node.Get<ClipRect>() != nullptr;
    // Pushed after the node's own graphic, so the clip covers only the children.
    if (clips) list.PushClip(node.ScreenRect());
    for (const auto& child : node.Children()) DrawNode(*child, list, world, opacity);
    if (clips) list.PopClip();
}

}  // namespace

void Engine::Draw(DrawList& list) const {
    for (const Node* root : Roots()) DrawNode(*root, list, Affine::Identity(), 1);
}

}  // namespace qv
