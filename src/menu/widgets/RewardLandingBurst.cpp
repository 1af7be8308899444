/*
 * Spawns a one-shot particle burst for coins, trophies and gems, and schedules its removal. The
 * returned node destroys itself after about 0.65 s, so a caller must not keep the bare pointer
 * beyond that.
 */
#include "menu/widgets/RewardLandingBurst.h"

#include <utility>

#include "engine/assets/SpriteStore.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/world/CanvasRenderer.h"
#include "kit/Palette.h"

namespace qv {
namespace {

using QVConstants::RewardType;

constexpr int Sparks = 14;
constexpr float LongestLife = 0.55f;

}  // namespace

Node* RewardLandingBurst(Node& layer, RewardType type, Vec2 at) {
    const bool gold = type == RewardType::coin || type == RewardType::trophy;
    // Leaves before anything is added to `layer`, so other types cost no node.
    if (!gold && type != RewardType::gem) return nullptr;
    ParticleSettings s;
    s.looping = false;
    s.duration = 0.1f;
    // With no steady rate, the single burst at time 0 is the only source of sparks.
    s.ratePerSecond = 0;
    s.bursts = {{0, Sparks}};
    s.shape = EmitShape::Circle;
    s.radius = 18;
    s.fromEdge = true;
    s.startSpeed = {160, 340};
    s.drag = 2.5f;
    s.startLifetime = {0.3f, LongestLife};
    s.startSize = {16, 30};
    s.endSizeFactor = 0.3f;
    s.endTint = Color::White.WithAlpha(0);
    s.startColor = gold ? kit::palette::Reward : kit::palette::Me;
    s.startColor2 = gold ? kit::palette::RewardLight : Color::White;
    s.sprite = SpriteStore::Instance().Find("ui/glow");
    s.blend = Blend::Additive;
    Node& node = layer.AddChild("LandingBurst");
    node.SetSize({1, 1});
    node.SetWorldPosition(at);
    auto& sparks = node.Add<ParticleSystem>(std::move(s));
    node.Add<CanvasRenderer>();
    // Waits for the longest spark life plus a margin, 0.55 + 0.1 s. The Ref covers a node that was
    // destroyed earlier, for instance together with its layer.
    After(sparks, Seconds(LongestLife + 0.1f), [burst = Ref<Node>(&node)] {
        if (burst) burst->Destroy();
    });
    return &node;
}

}  // namespace qv
