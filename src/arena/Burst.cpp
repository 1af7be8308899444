/*
 * Turns a short description of a match effect into a particle system with its renderer, left
 * unplayed until the caller starts it. The emitter is a point or a line, and SetBurstLength can
 * later fit it to another length.
 */
#include "arena/Burst.h"

#include "engine/assets/SpriteStore.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/world/CanvasRenderer.h"

namespace qv {

ParticleSystem& AddBurst(Node& node, const BurstSettings& look) {
    ParticleSettings s;
    s.playOnAwake = false;
    if (look.rate > 0) {
        s.looping = true;
        s.ratePerSecond = look.rate;
    } else {
        // One throw: the system stops emitting at once and its particles live out their lives.
        s.looping = false;
        s.duration = 0.01f;
        s.ratePerSecond = 0;
        s.bursts = {{0, look.count}};
    }
    // With the default speed of 420 and a spread of 0.5, particles leave at 210 to 630; a life of
    // 0.7 becomes 0.42 to 0.7 seconds.
    s.startSpeed = {look.speed * (1 - look.speedSpread), look.speed * (1 + look.speedSpread)};
    s.startLifetime = {look.life * 0.6f, look.life};
    s.startSize = look.size;
    s.endSizeFactor = look.endSize;
    s.startColor = s.startColor2 = look.color;
    s.palette = look.palette;
    s.endTint = Color::White.WithAlpha(0);
    s.gravity = {0, -look.gravity};
    if (look.spin > 0) {
        s.startRotation = {0, 360};
        s.angularVelocity = {-look.spin, look.spin};
    }
    // A line is a cone whose radius is half its length: 200 pixels give 100. A narrower spread
    // takes the cone even without a length, since the direction and the angle are set only there.
    if (look.spread >= 180 && look.shapeLength <= 0) {
        s.shape = EmitShape::Point;
    } else {
        s.shape = EmitShape::Cone;
        s.axis = look.angle;
        s.angle = look.spread;
        s.radius = look.shapeLength / 2;
    }
    s.sprite = SpriteStore::Instance().Find(look.sprite);
    s.blend = look.blend;
    auto& system = node.Add<ParticleSystem>(std::move(s));
    node.Add<CanvasRenderer>();
    return system;
}

void SetBurstLength(ParticleSystem& burst, float pixels) {
    ParticleSettings& s = burst.Settings();
    if (s.shape == EmitShape::Point) {
        // A point throws all round; a line throws all round from along itself.
        s.shape = EmitShape::Cone;
        s.angle = 180;
    }
    s.radius = pixels / 2;
}

}  // namespace qv
