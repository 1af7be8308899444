/*
 * Draws a tree of world nodes through a camera into the canvas's draw list. Draw picks the camera,
 * fills its background, then walks DrawOrder, which gathers renderers with Collect and sorts them.
 * Each renderer gets its own matrix and opacity, and a clip when it asks to be masked. The list is
 * rebuilt on every call, so changes in the tree need no notification.
 */
#include "engine/world/World.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteMask.h"
#include "engine/world/WorldRenderer.h"

namespace qv {

// The search starts at the parent, so a node that carries a World is not reported as lying in that
// one.
World* WorldOf(const Node& node) {
    for (const Node* at = node.Parent(); at; at = at->Parent())
        if (World* world = at->Get<World>()) return world;
    return nullptr;
}

void World::SetCamera(Camera* camera) {
    chosen = camera;
}

// A chosen camera wins while its reference resolves. Otherwise the tree is searched again on each
// call, and null means that Draw adds nothing.
Camera* World::GetCamera() const {
    if (Camera* camera = chosen.Get()) return camera;
    Camera* found = GetNode().GetInChildren<Camera>();
    return found && found->IsActiveAndEnabled() ? found : nullptr;
}

void World::Collect(const Node& node, const Affine& parent, float opacity, std::vector<Item>& items) const {
    for (const auto& child : node.Children()) {
        // Skipping a child here skips its whole subtree, as the recursion below is not reached.
        if (!child->IsActiveSelf() || child->IsDestroying() || HiddenByLayer(*child)) continue;
        // Opacities multiply down the tree: 0.5 under 0.5 gives 0.25.
        const float alpha = opacity * child->Opacity();
        if (alpha <= 0) continue;
        const Affine local = parent * child->LocalMatrix();
        for (const auto& component : child->Components())
            if (const auto* renderer = dynamic_cast<const WorldRenderer*>(component.get());
                renderer && renderer->IsEnabled())
                items.push_back({renderer, local, alpha});
        Collect(*child, local, alpha, items);
    }
}

std::vector<World::Item> World::DrawOrder() const {
    std::vector<Item> items;
    Collect(GetNode(), Affine::Identity(), 1, items);
    // Collect lists a node before its descendants; the stable sort keeps that sequence among equal
    // orders, so children cover their parents.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.renderer->SortingOrder() < b.renderer->SortingOrder();
    });
    return items;
}

namespace {

// The upright box around a mask on screen: masks clip to it.
Rect MaskRect(const SpriteMask& mask, const Affine& toScreen) {
    const Rect local = mask.LocalRect();
    Vec2 min{1e30f, 1e30f}, max{-1e30f, -1e30f};
    // After a rotation any corner can be the outermost, so all four are needed: a unit square
    // turned 45 degrees gets a box about 1.41 wide.
    for (const Vec2 corner : {local.Min(), local.Max(), Vec2(local.x, local.Max().y), Vec2(local.Max().x, local.y)}) {
        const Vec2 p = toScreen.Apply(corner);
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    return Rect::Between(min, max);
}

// The nearest enabled mask wins, starting with the node itself and ending below the world's root.
// Null leaves the renderer unclipped.
const SpriteMask* MaskAbove(const Node& node) {
    for (const Node* at = &node; at && !at->Get<World>(); at = at->Parent())
        if (const SpriteMask* mask = at->Get<SpriteMask>(); mask && mask->IsActiveAndEnabled()) return mask;
    return nullptr;
}

}  // namespace

void World::Draw(DrawList& list, const Affine& /*world*/, float opacity) const {
    const Camera* camera = GetCamera();
    if (!camera) return;
    const Rect viewport = camera->ViewportPixels();
    const Vec2 screen = camera->ScreenSize();
    // Clipping is pushed only when the viewport differs from the full screen; the same flag
    // decides the pop at the end, which keeps the pair balanced.
    const bool clips = viewport != Rect{0, 0, screen.x, screen.y};
    if (clips) list.PushClip(viewport);
    if (const auto background = camera->Background())
        list.AddQuad(WhiteTexture, Blend::Normal, Affine::Identity(), viewport, {0, 0, 1, 1}, *background, opacity);
    const Affine view = camera->WorldToScreenMatrix();
    const float ppu = camera->PixelsPerUnit();
    for (const Item& item : DrawOrder()) {
        const RenderContext context{item.local, view, item.opacity * opacity, ppu};
        const SpriteMask* mask = item.renderer->GetMaskInteraction() == MaskInteraction::VisibleInsideMask
                                     ? MaskAbove(item.renderer->GetNode())
                                     : nullptr;
        if (mask) list.PushClip(MaskRect(*mask, view * FrameMatrix(mask->GetNode())));
        item.renderer->Render(list, context);
        if (mask) list.PopClip();
    }
    if (clips) list.PopClip();
}

}  // namespace qv
