#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace qv {

class Node;
class ParticleSystem;

/// How a match effect looks, in its node's pixels: a burst thrown out at once, or a stream while it plays.
struct BurstSettings {
    std::string sprite = "match/spark";
    int count = 24;
    /// Particles a second while playing; 0 for a single burst.
    float rate = 0;
    float speed = 420, speedSpread = 0.5f;
    /// Direction of travel in degrees and its spread either way; a spread of 180 throws all round.
    float angle = 90, spread = 180;
    float life = 0.7f;
    float size = 36, endSize = 0.2f;
    Color color = Color::White;
    Blend blend = Blend::Additive;
    float gravity = 0;
    /// When set, each particle takes one of these in place of `color`.
    std::vector<Color> palette;
    /// Degrees a second that each particle may turn either way, from a random start; 0 keeps them upright.
    float spin = 0;
    /// The emitter: a line this many pixels long across the direction of travel; a point when 0.
    float shapeLength = 0;
};

/// The engine's particle system on `node`, drawn among the canvas, set up from `look`. It waits to be played; its
/// particles fade out over their lives.
ParticleSystem& AddBurst(Node& node, const BurstSettings& look);
/// Lays a burst's emitting line to `pixels` long.
void SetBurstLength(ParticleSystem& burst, float pixels);

}  // namespace qv
