#include "engine/ui/Picture.h"

#include "engine/assets/SpriteStore.h"
#include "engine/scene/Node.h"

namespace qv {

Picture::Picture(std::string_view spriteName) : Graphic(true) {
    SetSprite(spriteName);
}

Picture& Picture::SetSprite(const Sprite* value) {
    sprite = value;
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

void Picture::Draw(DrawList& list, const Affine& world, float opacity) const {
    static const Sprite plain;
    const Sprite& shown = sprite ? *sprite : plain;
    const Rect rect = GetNode().LocalRect();
    const SpritePaint paint{DrawColor(), opacity, blend};
    switch (kind) {
        case Kind::Simple: return DrawSprite(list, shown, world, rect, paint);
        case Kind::Sliced: return DrawNineSlice(list, shown, world, rect, paint, borderScale);
        case Kind::Tiled: return DrawTiled(list, shown, world, rect, paint, borderScale);
        case Kind::Filled:
            return DrawFilled(list, shown, world, rect, fillMethod, fillAmount, fillOrigin, clockwise, paint);
    }
}

}  // namespace qv
