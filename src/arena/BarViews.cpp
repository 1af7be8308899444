/*
 * Shows a line between two screen points in two ways: as a skinned bar whose nodes are stretched
 * over it, and as a plain stroke with round caps drawn straight into the draw list. The points are
 * shifted by the anchor given to Init, except for a ghost stroke, and mapped through the match
 * camera when there is one. The skinned bar is refreshed by Update and hides itself while it has
 * no line.
 */
#include "arena/BarViews.h"

#include <algorithm>
#include <cmath>

#include "arena/Burst.h"
#include "arena/MatchCamera.h"
#include "engine/assets/SpriteStore.h"
#include "engine/core/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "frame/QVConstants.h"

namespace qv {

// Ids 1, 2 and 23 to 39 have a sprite of their own; others fall back to skin 1, so 24 gives
// skins/bar_24 and 5 gives skins/bar_1.
std::string QVSkinBase::SpriteFor(int skinId) {
    const bool known = skinId == 1 || skinId == 2 || (skinId >= 23 && skinId <= 39);
    return "skins/bar_" + std::to_string(known ? skinId : 1);
}

void QVSkinBase::Awake() {
    if (SkinBG) {
        skinHeight = SkinBG->GetNode().Size().y;
        SkinBG->GetNode().SetActive(false);
    }
    if (Timer) timerHeight = Timer->GetNode().Size().y;
    if (ExplodeParticles) ExplodeParticles->GetNode().SetActive(false);
}

void QVSkinBase::Init(BlockTypes bt, Vec2 anchor) {
    bType = bt;
    bl = anchor;
}

void QVSkinBase::Update(float) {
    Refresh(QVConstants::GetEpochTimeMS());
}

void QVSkinBase::Refresh(double now) {
    if (!SkinBG) return;
    if (!ln) {
        SkinBG->GetNode().SetActive(false);
        return;
    }
    SkinBG->GetNode().SetActive(true);
    // Position, rotation and size are worked out again only when an endpoint has changed; the
    // timer below follows the time instead.
    if (ln->start != lastStart || ln->end != lastEnd) {
        lastStart = ln->start, lastEnd = ln->end;
        const MatchCamera* cam = CameraOf(GetNode());
        const auto toWorld = [&](Vec2 client) { return cam ? cam->ScreenToWorld(client + bl) : client + bl; };
        const Vec2 s = toWorld(ln->start), e = toWorld(ln->end);
        const Vec2 d = e - s;
        length = glm::length(d) / PixelsPerUnit + ExcessWidth + 0.2f;
        GetNode().SetPosition(s + d / 2.0f).SetRotation(std::atan2(d.y, d.x) * Rad2Deg);
        SkinBG->GetNode().SetSize({length * PixelsPerUnit, skinHeight});
    }
    if (Timer && ln->lt != LineType::none) {
        const double span = EndsAt - CreatedAt;
        // With a span of 4000 ms and 1000 ms to go, left is 0.25 and the timer covers a fifth of
        // the length less ExcessWidth. Past EndsAt it stays at 0, and an empty span gives 0
        // without a division.
        const double left = span > 0 ? std::max(0.0, EndsAt - now) / span : 0;
        Timer->GetNode().SetSize(
            {static_cast<float>((length - ExcessWidth) * left * 0.8) * PixelsPerUnit, timerHeight});
    }
}

void QVSkinBase::Explode() {
    if (!ExplodeParticles) return;
    ExplodeParticles->Stop();
    ExplodeParticles->shapeLength = length * PixelsPerUnit;
    ExplodeParticles->GetNode().SetActive(true);
    ExplodeParticles->Play();
}

// Refresh comes first because Explode reads the length it works out. Dropping the line at the end
// makes the next Refresh hide the bar.
void QVSkinBase::ExplodeNext(const Line& lnTmp, double now) {
    ln = lnTmp;
    Refresh(now);
    Explode();
    ln.reset();
}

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
        // The camera's result is in the parent's space, so it goes out to the screen and back into
        // this node's own space.
        return GetNode().Parent() ? GetNode().ToLocal(GetNode().Parent()->ToScreen(w)) : w;
    };
    const Vec2 s = toLocal(Line->start), e = toLocal(Line->end);
    const Vec2 d = e - s;
    const float width = 0.4f * PixelsPerUnit;
    const Affine along = world * Affine::TranslateRotateScale(s, std::atan2(d.y, d.x) * Rad2Deg, {1, 1});
    const SpritePaint paint{currentColor, opacity * currentColor.a};
    const Sprite plain;
    DrawSprite(list, plain, along, Rect{0, -width / 2, glm::length(d), width}, paint);
    // Round caps, as the finger's stroke has.
    const Sprite* cap = SpriteStore::Instance().Find("match/ball_light");
    if (cap) {
        DrawSprite(list, *cap, along, Rect::Around({0, 0}, {width, width}), paint);
        DrawSprite(list, *cap, along, Rect::Around({glm::length(d), 0}, {width, width}), paint);
    }
}

}  // namespace qv
