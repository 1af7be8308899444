/*
 * Draws a sprite, or a plain coloured rectangle without one, in the way `kind` selects. SetSprite
 * may change that kind, and Draw settles the rectangle and paint before handing them to the
 * matching sprite routine.
 */
#include "engine/ui/Picture.h"

#include "engine/assets/SpriteStore.h"
#include "engine/scene/Node.h"

namespace qv {

Picture::Picture(std::string_view spriteName) : Graphic(true) {
    SetSprite(spriteName);
}

Picture& Picture::SetSprite(const Sprite* value) {
    // Only the pointer is kept, so the sprite must stay alive as long as it is set.
    sprite = value;
    // Tiled and Filled stay as chosen, and a later sprite without a border does not turn Sliced
    // back.
    if (sprite && sprite->HasBorder() && kind == Kind::Simple) kind = Kind::Sliced;
    return *this;
}

Picture& Picture::SetSprite(std::string_view name) {
    return SetSprite(SpriteStore::Instance().Find(name));
}

void Picture::SetNativeSize() {
    if (sprite) GetNode().SetSize(sprite->size);
}

Vec2 Picture::PreferredSize() const {
    return sprite ? sprite->size : GetNode().Size();
}

namespace {

Rect Fitted(Rect rect, Vec2 natural) {
    if (natural.x <= 0 || natural.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    // The smaller ratio keeps both sides inside: a 50 by 50 sprite in 200 by 100 scales by 2 to
    // 100 by 100.
    const float scale = std::min(rect.width / natural.x, rect.height / natural.y);
    return Rect::Around(rect.Center(), natural * scale);
}

}  // namespace

void Picture::Draw(DrawList& list, const Affine& world, float opacity) const {
    static const Sprite plain;
    const Sprite& shown = sprite ? *sprite : plain;
    Rect rect = GetNode().LocalRect();
    if (preserveAspect && sprite && (kind == Kind::Simple || kind == Kind::Filled)) rect = Fitted(rect, sprite->size);
    const SpritePaint paint{DrawColor(), opacity, blend};
    switch (kind) {
        case Kind::Simple:
            if (uvOffset.x != 0 || uvOffset.y != 0) return DrawWrapped(list, shown, world, rect, uvOffset, paint);
            return DrawSprite(list, shown, world, rect, paint);
        case Kind::Sliced: return DrawNineSlice(list, shown, world, rect, paint, borderScale);
        case Kind::Tiled: return DrawTiled(list, shown, world, rect, paint, borderScale);
        case Kind::Filled:
            return DrawFilled(list, shown, world, rect, fillMethod, fillAmount, fillOrigin, clockwise, paint);
    }
}

}  // namespace qv
