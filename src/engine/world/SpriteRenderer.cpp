/*
 * Turns a sprite, or a plain quad when there is none, into draw-list calls: Size feeds LocalRect,
 * and Render fills that rectangle.
 */
#include "engine/world/SpriteRenderer.h"

namespace qv {

Vec2 SpriteRenderer::Size() const {
    if (size) return *size;
    return sprite ? sprite->size / SpritePixelsPerUnit : Vec2{1, 1};
}

Rect SpriteRenderer::LocalRect() const {
    const Vec2 extent = Size();
    const Vec2 pivot = sprite ? sprite->pivot : Vec2{0.5f, 0.5f};
    // The pivot lands on the node's origin: extent (2, 1) with pivot (0.5, 0) gives x -1, y 0.
    return {-pivot.x * extent.x, -pivot.y * extent.y, extent.x, extent.y};
}

void SpriteRenderer::Render(DrawList& list, const RenderContext& context) const {
    Affine transform = context.view * context.local;
    // Multiplied on the right, the mirroring happens in local space, about the pivot.
    if (flipX || flipY) transform = transform * Affine::Scale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
    const SpritePaint paint{color, context.opacity, blend};
    if (!sprite) {
        list.AddQuad(WhiteTexture, blend, transform, LocalRect(), {0, 0, 1, 1}, color, context.opacity);
    } else if (size && sprite->HasBorder()) {
        DrawNineSlice(list, *sprite, transform, LocalRect(), paint, 1 / SpritePixelsPerUnit);
    } else {
        DrawSprite(list, *sprite, transform, LocalRect(), paint);
    }
}

}  // namespace qv
