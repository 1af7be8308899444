/*
 * Draws one straight bar preview between two screen points, in a colour picked by skin and type at
 * Init, and draws nothing while no line is set.
 */
#include "arena/QVBlockBase.h"

#include "arena/MatchCamera.h"
#include "engine/render/Lines.h"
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
    // The ghost's points are used as they are; for other types the anchor is added to reach the
    // screen position.
    const Vec2 offset = bType == BlockTypes::p1ghost ? Vec2{0, 0} : bl;
    const auto toLocal = [&](Vec2 screen) {
        const Vec2 w = cam ? cam->ScreenToWorld(screen + offset) : screen + offset;
        return GetNode().Parent() ? GetNode().ToLocal(GetNode().Parent()->ToScreen(w)) : w;
    };
    const Vec2 points[] = {world.Apply(toLocal(Line->start)), world.Apply(toLocal(Line->end))};
    // The width follows the node's scale: a transform that doubles lengths gives 0.8 units in
    // pixels instead of 0.4.
    const float width = 0.4f * PixelsPerUnit * glm::length(world.ApplyVector({1, 0}));
    // Round ends of ten corners each, as the finger's stroke has; the colour carries the ghost's half opacity.
    DrawLine(list, points, width, currentColor, opacity, 10);
}

}  // namespace qv
