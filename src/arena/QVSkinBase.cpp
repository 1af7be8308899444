/*
 * Lays a bar's sprites along its line every frame and shrinks its timer strip. Refresh does the
 * work: without a line it hides the skin and the glow, and with one it redoes the layout only when
 * an end has moved, while the strip is sized anew each time. The length it stores is also what
 * Explode spreads the burst over.
 */
#include "arena/QVSkinBase.h"

#include <algorithm>
#include <cmath>

#include "arena/Burst.h"
#include "arena/MatchCamera.h"
#include "engine/assets/SpriteStore.h"
#include "engine/core/Clock.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "frame/QVConstants.h"

namespace qv {

std::string QVSkinBase::SpriteFor(int skinId) {
    const bool known = skinId == 1 || skinId == 2 || (skinId >= 23 && skinId <= 39);
    return "skins/bar_" + std::to_string(known ? skinId : 1);
}

// The heights are read here because Refresh later overwrites these sizes and needs the original
// heights.
void QVSkinBase::Awake() {
    if (SkinBG) {
        skinHeight = SkinBG->GetNode().Size().y;
        SkinBG->GetNode().SetActive(false);
    }
    if (Timer) timerHeight = Timer->GetNode().Size().y;
    if (Glow) Glow->GetNode().SetActive(false);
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
        if (Glow) Glow->GetNode().SetActive(false);
        return;
    }
    SkinBG->GetNode().SetActive(true);
    if (Glow) Glow->GetNode().SetActive(true);
    // The remembered ends start at -1e9, so the first line counts as moved and gets laid out.
    if (ln->start != lastStart || ln->end != lastEnd) {
        lastStart = ln->start, lastEnd = ln->end;
        const MatchCamera* cam = CameraOf(GetNode());
        const auto toWorld = [&](Vec2 client) { return cam ? cam->ScreenToWorld(client + bl) : client + bl; };
        const Vec2 s = toWorld(ln->start), e = toWorld(ln->end);
        const Vec2 d = e - s;
        // In world units: a segment of 2 units with the default ExcessWidth gives 2 + 0.25 + 0.2 =
        // 2.45.
        length = glm::length(d) / PixelsPerUnit + ExcessWidth + 0.2f;
        GetNode().SetPosition(s + d / 2.0f).SetRotation(std::atan2(d.y, d.x) * Rad2Deg);
        SkinBG->GetNode().SetSize({length * PixelsPerUnit, skinHeight});
        if (Glow) Glow->GetNode().SetSize({length * PixelsPerUnit + 90, skinHeight * 3});
    }
    if (Timer && ln->lt != LineType::none) {
        const double span = EndsAt - CreatedAt;
        // The share of life left, 0 for an empty span or a bar past its end. Created at 1000 and
        // ending at 5000, a bar has 0.25 left at 4000.
        const double left = span > 0 ? std::max(0.0, EndsAt - now) / span : 0;
        Timer->GetNode().SetSize(
            {static_cast<float>((length - ExcessWidth) * left * 0.8) * PixelsPerUnit, timerHeight});
    }
}

void QVSkinBase::Explode() {
    if (!ExplodeParticles) return;
    ExplodeParticles->Stop();
    SetBurstLength(*ExplodeParticles, length * PixelsPerUnit);
    ExplodeParticles->GetNode().SetActive(true);
    ExplodeParticles->Play();
}

// Refresh must come before Explode, which uses the new position and length; with the line dropped
// last, the next Refresh hides the skin.
void QVSkinBase::ExplodeNext(const Line& lnTmp, double now) {
    ln = lnTmp;
    Refresh(now);
    Explode();
    ln.reset();
}

}  // namespace qv
