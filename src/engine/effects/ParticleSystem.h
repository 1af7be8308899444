#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/world/WorldRenderer.h"

namespace qv {

/// A value drawn evenly between two ends for each particle.
struct ValueRange {
    float min = 0, max = 0;
    ValueRange() = default;
    ValueRange(float both) : min(both), max(both) {}
    ValueRange(float min, float max) : min(min), max(max) {}
};

enum class EmitShape { Point, Circle, Cone, Box };
/// World particles stay where they were born when the system moves; local ones move with it.
enum class SimulationSpace { Local, World };

/// How a particle system looks and behaves. Distances are in the node's units (world units in a world, screen pixels
/// in a canvas), times in seconds, angles in degrees.
struct ParticleSettings {
    float duration = 1;
    bool looping = true;
    bool playOnAwake = true;
    ValueRange startLifetime{1};
    ValueRange startSpeed{1};
    ValueRange startSize{0.2f};
    ValueRange startRotation{0};
    ValueRange angularVelocity{0};
    /// Each particle takes a colour between the two, or one of `palette` when that holds any.
    Color startColor = Color::White, startColor2 = Color::White;
    std::vector<Color> palette;
    /// Over its life a particle's size goes from its start size times 1 to times `endSizeFactor`, and its colour is
    /// multiplied from white to `endTint`.
    float endSizeFactor = 1;
    Color endTint = Color::White;
    Vec2 gravity{0, 0};
    /// Fraction of its speed a particle loses each second.
    float drag = 0;

    float ratePerSecond = 10;
    /// Particles per unit the system moves in its frame: a trail that is as dense at any speed.
    float ratePerUnit = 0;
    struct Burst {
        float time;
        int count;
    };
    std::vector<Burst> bursts;
    int maxParticles = 500;

    /// Point: the node's origin. Circle: a disc of `radius` (its rim with `fromEdge`), particles fly outward. Cone:
    /// from a line of `radius` either side across `axis`, within `angle` of it. Box: a rectangle of `boxSize`,
    /// particles fly along `axis`. `shapeScale` stretches the shape.
    EmitShape shape = EmitShape::Point;
    float radius = 0.5f;
    float angle = 25;
    /// The direction cones and boxes emit in, degrees from +x: +y unless turned.
    float axis = 90;
    bool fromEdge = false;
    Vec2 boxSize{1, 1};
    Vec2 shapeScale{1, 1};
    SimulationSpace space = SimulationSpace::Local;

    const Sprite* sprite = nullptr;
    Blend blend = Blend::Normal;
};

/// Emits, moves and draws particles. All its particles go to the screen as one batch. Its chance is its own and
/// seeded, so a seeded run shows the same particles.
class ParticleSystem : public WorldRenderer {
public:
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime;
        float size, rotation, angularVelocity;
        Color color;
    };

    explicit ParticleSystem(ParticleSettings settings = {});

    ParticleSettings& Settings() { return settings; }
    const ParticleSettings& Settings() const { return settings; }
    /// Starts the sequence of chance again from `seed`.
    void Seed(std::uint64_t seed) { random = RandomSource(seed); }

    /// Starts emitting from the beginning of the duration; a system that plays already goes on.
    void Play();
    /// Stops emitting; the particles alive live on unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles.clear(); }
    /// Stops, clears and plays again.
    void Restart();
    void Emit(int count);
    bool IsPlaying() const { return playing; }
    /// Playing, or particles still alive.
    bool IsAlive() const { return playing || !particles.empty(); }
    const std::vector<Particle>& Particles() const { return particles; }

    /// Moves the system on by `seconds`; the engine does so each frame.
    void Simulate(float seconds);
    void Awake() override;
    void Update(float seconds) override { Simulate(seconds); }

    void Render(DrawList& list, const RenderContext& context) const override;
    /// Draws into a frame other than a world's: `local` maps the node's units into it and `frame` the frame's to
    /// screen pixels.
    void RenderInto(DrawList& list, const Affine& frame, const Affine& local, float opacity) const;

private:
    void EmitOne();
    void Age(float seconds);

    ParticleSettings settings;
    RandomSource random;
    std::vector<Particle> particles;
    float elapsed = 0;
    float emitCarry = 0;
    std::optional<Vec2> lastPlace;
    bool playing = false;
};

}  // namespace qv
