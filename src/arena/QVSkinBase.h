#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/ui/Graphic.h"
#include "model/Line.h"
#include "model/MatchEnums.h"

namespace qv {

class ParticleSystem;
class Picture;

/// A placed bar of one side in its skin: the skin's sprite stretched along the bar, a timer strip that shrinks as
/// the bar's life runs out, and a burst when a power ball burns it. Its lines are in client pixels (from the field's
/// bottom-left anchor).
class QVSkinBase : public Component {
public:
    /// The skin template's sprite names for a bar skin id; unknown ids take skin 1.
    static std::string SpriteFor(int skinId);

    Picture* SkinBG = nullptr;
    /// The light under the bar, in its side's colour.
    Picture* Glow = nullptr;
    Picture* Timer = nullptr;
    ParticleSystem* ExplodeParticles = nullptr;
    /// How much longer than the segment the sprite is drawn, in world units.
    float ExcessWidth = 0.25f;
    std::optional<Line> ln;
    double CreatedAt = 0, EndsAt = 0;

    void Init(BlockTypes bt, Vec2 bl);
    /// Lays the skin along `ln` and sizes the timer for `now`.
    void Refresh(double now);
    void Explode();
    /// Bursts along a burnt bar (client pixels) and hides.
    void ExplodeNext(const Line& lnTmp, double now);
    /// Moves the copied end of the bar on by a paused span, so that the strip follows the shifted time-out.
    void Shift(double ms) { CreatedAt += ms, EndsAt += ms; }
    float Length() const { return length; }
    BlockTypes Side() const { return bType; }

    void Awake() override;
    void Update(float seconds) override;

private:
    Vec2 lastStart{-1e9f, -1e9f}, lastEnd{-1e9f, -1e9f};
    float length = 0;
    Vec2 bl{0, 0};
    BlockTypes bType = BlockTypes::p1;
    float skinHeight = 0, timerHeight = 0;
};

}  // namespace qv
