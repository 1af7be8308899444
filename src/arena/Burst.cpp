#include "arena/Burst.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/SpriteStore.h"
#include "engine/scene/Node.h"

namespace qv {

namespace {

std::uint64_t NextSeed() {
    static std::uint64_t seed = 1234;
    return seed += 7919;
}

}  // namespace

Burst::Burst(Settings settings) : Graphic(false), settings(std::move(settings)), chance(NextSeed()) {}

void Burst::Play() {
    if (!sprite) sprite = SpriteStore::Instance().Find(settings.sprite);
    playing = true;
    carry = 0;
    if (settings.rate <= 0) Emit(settings.count);
}

void Burst::Stop() {
    playing = false;
    particles.clear();
}

void Burst::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        const float direction = (settings.angle + chance.Range(-settings.spread, settings.spread)) * Deg2Rad;
        const float speed = settings.speed * (1 + chance.Range(-settings.speedSpread, settings.speedSpread));
        const Vec2 at{shapeLength * chance.Range(-0.5f, 0.5f), 0};
        particles.push_back(
            {at, Vec2{std::cos(direction), std::sin(direction)} * speed, 0, settings.life * chance.Range(0.6f, 1.0f)});
    }
}

void Burst::Update(float seconds) {
    if (playing && settings.rate > 0) {
        carry += settings.rate * seconds;
        const int due = static_cast<int>(carry);
        carry -= static_cast<float>(due);
        Emit(due);
    }
    for (Particle& p : particles) {
        p.age += seconds;
        p.velocity.y -= settings.gravity * seconds;
        p.at += p.velocity * seconds;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.life; });
    if (settings.rate <= 0 && particles.empty()) playing = false;
}

void Burst::Draw(DrawList& list, const Affine& world, float opacity) const {
    if (!sprite) return;
    for (const Particle& p : particles) {
        const float t = p.age / p.life;
        const float size = settings.size * (1 + (settings.endSize - 1) * t);
        SpritePaint paint{p.color * GetColor(), opacity * (1 - t) * p.color.a, settings.blend};
        DrawSprite(list, *sprite, world, Rect::Around(p.at, {size, size}), paint);
    }
}

BallTrail::BallTrail(std::string spriteName, Color color) : Graphic(false) {
    sprite = SpriteStore::Instance().Find(spriteName);
    SetColor(color);
}

void BallTrail::SetOn(bool value) {
    on = value;
    points.clear();
}

void BallTrail::Update(float) {
    if (!on || !followed) return;
    const Vec2 here = GetNode().ToLocal(followed->WorldPosition());
    if (!points.empty() && glm::distance(points.front(), here) < 1) return;
    points.insert(points.begin(), here);
    if (points.size() > 14) points.pop_back();
}

void BallTrail::Draw(DrawList& list, const Affine& world, float opacity) const {
    if (!on || !sprite) return;
    for (size_t i = 1; i < points.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(points.size());
        const float size = 60 * (1 - t) + 8;
        SpritePaint paint{GetColor(), opacity * (1 - t) * 0.8f, Blend::Additive};
        DrawSprite(list, *sprite, world, Rect::Around(points[i], {size, size}), paint);
    }
}

}  // namespace qv
