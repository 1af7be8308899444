#include "arena/QVBlockBase.h"

#include <cmath>

#include "arena/MatchCamera.h"
#include "engine/assets/SpriteStore.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace qv {

void QVBlockBase::Init(int skin, BlockTypes bt, Vec2 anchor) {
    skinId = skin, bType = bt, bl = anchor;
    currentColor =
        (skinId == 1 ? Color::Hex(0xFEBA02) : Color::Hex(0x1E78E4)).WithAlpha(bt == BlockTypes::p1ghost ? 0.5f : 1.0f);
}

void QVBlockBase::Draw(DrawList& list, const Affine& world, float opacity) const {
    if (!Line) return;
    const MatchCamera* cam = CameraOf(GetNode());
    const Vec2 offset = bType == BlockTypes::p1ghost ? Vec2{0, 0} : bl;
    const auto toLocal = [&](Vec2 screen) {
        const Vec2 w = cam ? cam->ScreenToWorld(screen + offset) : screen + offset;
        return GetNode().Parent() ? GetNode().ToLocal(GetNode().Parent()->ToScreen(w)) : w;
    };
    const Vec2 s = toLocal(Line->start), e = toLocal(Line->end);
    const Vec2 d = e - s;
    const float width = 0.4f * PixelsPerUnit;
    const Affine along = world * Affine::TranslateRotateScale(s, std::atan2(d.y, d.x) * Rad2Deg, {1, 1});
    const SpritePaint paint{currentColor, opacity * currentColor.a};
    const Sprite plain;
    const float length = glm::length(d);
    // A neon stroke: a soft halo in its colour, the body, and a bright core.
    if (const Sprite* glow = SpriteStore::Instance().Find("ui/glow")) {
        DrawSprite(list, *glow, along, Rect{-width, -width * 1.6f, length + 2 * width, width * 3.2f},
                   SpritePaint{currentColor, opacity * 0.45f, Blend::Additive});
    }
    DrawSprite(list, plain, along, Rect{0, -width / 2, length, width}, paint);
    DrawSprite(list, plain, along, Rect{0, -width * 0.14f, length, width * 0.28f},
               SpritePaint{Color::White, opacity * 0.55f});
    // Round caps, as the finger's stroke has.
    const Sprite* cap = SpriteStore::Instance().Find("match/ball_light");
    if (cap) {
        DrawSprite(list, *cap, along, Rect::Around({0, 0}, {width, width}), paint);
        DrawSprite(list, *cap, along, Rect::Around({length, 0}, {width, width}), paint);
    }
}

}  // namespace qv
