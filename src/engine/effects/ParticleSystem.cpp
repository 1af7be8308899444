/*
 * Runs a particle system on the CPU. Play resets the clocks, and each Simulate ages the living
 * particles before it emits new ones from timed bursts, a rate over time and a rate over distance.
 * Emit enforces the particle limit and EmitOne draws each particle's values from the system's own
 * random source. RenderInto turns what is alive into textured quads.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace qv {
namespace {

// Systems that nobody seeds still differ from each other, without touching the game's own chance.
std::uint64_t NextDefaultSeed() {
    static std::uint64_t counter = 0x9e3779b97f4a7c15ull;
    return counter += 0x632be59bd9b4e019ull;
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : settings(std::move(settings)), random(NextDefaultSeed()) {}

void ParticleSystem::Awake() {
    if (settings.playOnAwake) Play();
}

void ParticleSystem::Play() {
    // A second Play must not reset the clock or repeat the opening bursts, which is why Restart
    // stops first.
    if (playing) return;
    playing = true;
    elapsed = 0;
    emitCarry = 0;
    // Measured afresh, so that ground covered while stopped leaves no trail.
    lastPlace = FramePosition(GetNode());
    // Bursts at time 0 go off here, because Simulate takes only times above 0.
    for (const auto& burst : settings.bursts)
        if (burst.time <= 0) Emit(burst.count);
}

void ParticleSystem::Stop(bool clear) {
    playing = false;
    if (clear) particles.clear();
}

void ParticleSystem::Restart() {
    Stop(true);
    Play();
}

void ParticleSystem::Emit(int count) {
    // Particles beyond maxParticles are dropped, not postponed.
    for (int i = 0; i < count && static_cast<int>(particles.size()) < settings.maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    const ParticleSettings& s = settings;
    auto draw = [&](const ValueRange& range) { return random.Range(range.min, range.max); };
    Vec2 origin{0, 0}, direction{0, 1};
    switch (s.shape) {
        case EmitShape::Point: direction = DirectionOf(random.Range(0.0f, 360.0f)); break;
        case EmitShape::Circle: {
            direction = DirectionOf(random.Range(0.0f, 360.0f));
            // The square root spreads particles evenly over the area: half the radius encloses a
            // quarter of the disc, and a draw of 0.25 lands exactly there.
            origin = direction * (s.fromEdge ? s.radius : s.radius * std::sqrt(random.Value()));
            break;
        }
        case EmitShape::Cone: {
            // The emitting line lies across the axis.
            const Vec2 across = DirectionOf(s.axis - 90);
            // With the default axis of 90 the line runs along +x, from -radius to radius.
            origin = across * random.Range(-s.radius, s.radius);
            direction = DirectionOf(s.axis + random.Range(-s.angle, s.angle));
            break;
        }
        case EmitShape::Box:
            origin = {random.Range(-0.5f, 0.5f) * s.boxSize.x, random.Range(-0.5f, 0.5f) * s.boxSize.y};
            direction = DirectionOf(s.axis);
            break;
    }
    // Only the starting point is stretched; direction and speed stay as drawn.
    origin *= s.shapeScale;
    // Braced values are evaluated left to right, so the order of the draws is fixed. Reordering
    // them changes what a given seed shows. The lower bound on lifetime keeps age / lifetime from
    // dividing by zero.
    Particle p{origin,
               direction * draw(s.startSpeed),
               0,
               std::max(draw(s.startLifetime), 1e-3f),
               draw(s.startSize),
               draw(s.startRotation),
               draw(s.angularVelocity),
               s.palette.empty()
                   ? Lerp(s.startColor, s.startColor2, random.Value())
                   : s.palette[static_cast<std::size_t>(random.Range(0, static_cast<int>(s.palette.size())))]};
    // World particles are converted once, at birth, and never follow the node again; RenderInto
    // therefore leaves out the node's matrix for them.
    if (s.space == SimulationSpace::World) {
        const Affine frame = FrameMatrix(GetNode());
        p.position = frame.Apply(p.position);
        p.velocity = frame.ApplyVector(p.velocity);
    }
    particles.push_back(p);
}

void ParticleSystem::Age(float seconds) {
    // Clamped at 0 so that strong drag over a long step stops a particle instead of reversing it:
    // drag 5 over 0.3 s would otherwise give -0.5.
    const float keep = std::max(0.0f, 1 - settings.drag * seconds);
    for (Particle& p : particles) {
        p.age += seconds;
        p.velocity = (p.velocity + settings.gravity * seconds) * keep;
        p.position += p.velocity * seconds;
        p.rotation += p.angularVelocity * seconds;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Simulate(float seconds) {
    // Ageing comes first so that particles born in this step start at age 0, and it goes on after
    // Stop so that the remaining ones die out.
    Age(seconds);
    if (!playing) return;
    const float before = elapsed;
    elapsed += seconds;
    // The window excludes its start and includes its end, so a burst on the border of two steps
    // goes off once.
    for (const auto& burst : settings.bursts)
        if (burst.time > 0 && burst.time > before && burst.time <= elapsed) Emit(burst.count);
    // Fractions carry over to later steps. At 10 per second and steps of 0.25 s, the first step
    // makes 2.5, emits 2 and keeps 0.5; the next reaches 3 and emits 3.
    emitCarry += settings.ratePerSecond * seconds;
    if (settings.ratePerUnit > 0) {
        const Vec2 place = FramePosition(GetNode());
        if (lastPlace) emitCarry += settings.ratePerUnit * glm::distance(*lastPlace, place);
        lastPlace = place;
    }
    const int due = static_cast<int>(emitCarry);
    emitCarry -= static_cast<float>(due);
    Emit(due);
    if (elapsed < settings.duration) return;
    if (!settings.looping) {
        playing = false;
        return;
    }
    // A loop starts the duration again, and with it the bursts.
    elapsed = std::fmod(elapsed, std::max(settings.duration, 1e-3f));
    // Catches the bursts in the part of the new round already passed, including those at time 0.
    // The next step's window opens at this elapsed time, so they do not repeat.
    for (const auto& burst : settings.bursts)
        if (burst.time <= elapsed) Emit(burst.count);
}

void ParticleSystem::Render(DrawList& list, const RenderContext& context) const {
    RenderInto(list, context.view, context.local, context.opacity);
}

void ParticleSystem::RenderInto(DrawList& list, const Affine& frame, const Affine& local, float opacity) const {
    if (particles.empty()) return;
    // World particles are already in frame units; local ones still need the node's matrix.
    const Affine toScreen = settings.space == SimulationSpace::World ? frame : frame * local;
    const Rect uv = settings.sprite ? settings.sprite->uv : Rect{0, 0, 1, 1};
    const TextureId texture = settings.sprite ? settings.sprite->texture : WhiteTexture;
    // 16-bit indices: a batch takes at most this many particles.
    constexpr std::size_t PerBatch = 16000;
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    for (std::size_t first = 0; first < particles.size(); first += PerBatch) {
        vertices.clear();
        indices.clear();
        const std::size_t last = std::min(particles.size(), first + PerBatch);
        for (std::size_t i = first; i < last; ++i) {
            const Particle& p = particles[i];
            // Stays below 1, since Age removes particles that reach their lifetime.
            const float t = p.age / p.lifetime;
            // Half the size, because the quad's corners run from -1 to 1.
            const float half = p.size * Lerp(1.0f, settings.endSizeFactor, t) / 2;
            const std::uint32_t rgba = PackColor(p.color * Lerp(Color::White, settings.endTint, t), opacity);
            const Affine place = toScreen * Affine::TranslateRotateScale(p.position, p.rotation, {half, half});
            // Counts from 0 again in each batch. The last full-batch quad starts at 63996, so its
            // indices still fit 16 bits.
            const auto base = static_cast<std::uint16_t>(vertices.size());
            // The lower corners take the larger v, as y points up here while v grows downward in
            // the sprite.
            vertices.push_back({place.Apply({-1, -1}), {uv.x, uv.y + uv.height}, rgba});
            vertices.push_back({place.Apply({1, -1}), {uv.x + uv.width, uv.y + uv.height}, rgba});
            vertices.push_back({place.Apply({1, 1}), {uv.x + uv.width, uv.y}, rgba});
            vertices.push_back({place.Apply({-1, 1}), {uv.x, uv.y}, rgba});
            for (const int k : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(base + k));
        }
        list.AddTriangles(texture, settings.blend, vertices, indices);
    }
}

}  // namespace qv
