#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace qv {

/// A particle effect drawn in its node's space: a burst of sprites thrown out at once, or a steady stream while it
/// plays. Its emitter is a line of `shapeLength` pixels across the node's x axis (a point when 0).
class Burst : public Graphic {
public:
    struct Settings {
        std::string sprite = "match/spark";
        int count = 24;
        /// Particles a second while playing; 0 for a single burst.
        float rate = 0;
        float speed = 420, speedSpread = 0.5f;
        /// Direction of travel in degrees and its spread either way.
        float angle = 90, spread = 180;
        float life = 0.7f;
        float size = 36, endSize = 0.2f;
        Color color = Color::White;
        Blend blend = Blend::Additive;
        float gravity = 0;
        /// When set, each particle takes one of these in place of `color`.
        std::vector<Color> palette;
    };

    explicit Burst(Settings settings);

    void Play();
    void Stop();
    /// Stop, then play: the effect starts afresh.
    void Restart() { Stop(), Play(); }
    bool IsPlaying() const { return playing; }
    int Alive() const { return static_cast<int>(particles.size()); }

    float shapeLength = 0;
    Settings settings;

    void Update(float seconds) override;
    void Draw(DrawList& list, const Affine& world, float opacity) const override;

private:
    struct Particle {
        Vec2 at, velocity;
        float age, life;
        Color color;
    };
    void Emit(int count);

    std::vector<Particle> particles;
    const Sprite* sprite = nullptr;
    float carry = 0;
    bool playing = false;
    RandomSource chance;
};

/// A fading streak behind a moving node: the node's recent world positions, drawn as shrinking sprites.
class BallTrail : public Graphic {
public:
    explicit BallTrail(std::string spriteName, Color color);
    /// Follows `target` (a node in the same world) while on.
    void Follow(Node* target) { followed = target; }
    void SetOn(bool on);
    bool IsOn() const { return on; }

    void Update(float seconds) override;
    void Draw(DrawList& list, const Affine& world, float opacity) const override;

private:
    std::vector<Vec2> points;
    Node* followed = nullptr;
    const Sprite* sprite = nullptr;
    bool on = true;
};

}  // namespace qv
