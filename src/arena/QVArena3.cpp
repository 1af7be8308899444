/*
 * Takes a lava crack for each side through idle flicker, glow and cooling, driven by the match's
 * events. Init starts the flicker; an activation cancels it and lights the crack, and a
 * deactivation dims the crack and hands it back to the flicker. One tween handle per crack holds
 * the flicker's current step, which is what lets an activation stop it.
 */
#include "arena/QVArena3.h"

#include "engine/core/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Easing.h"
#include "engine/ui/Picture.h"

namespace qv {

namespace C = QVConstants;

QVArena3::QVArena3()
    : QVArenaVariant(C::ThemeType::Black, {.line = 4.18f, .background = 3.09f}, {.line = 6.27f, .background = 2.23f},
                     {.line = 2.79f, .background = 1.35f}) {}

void QVArena3::Init(MatchData& m, MatchCamera& camera, const PageViews& views, EmoteCallback emote,
                    std::function<void()> goal, GameOverCallback over, PowerBarCallback powerBar,
                    std::function<void(const std::string&)> narrator) {
    QVArena::Init(m, camera, views, std::move(emote), std::move(goal), std::move(over), std::move(powerBar),
                  std::move(narrator));
    if (LavaCrack1) StartLavaIdleAnim(*LavaCrack1, 1);
    if (LavaCrack2) StartLavaIdleAnim(*LavaCrack2, 2);
}

// Each step fades to a random opacity of at most 0.8 and its end starts the next, so the flicker
// goes on until its tween is cancelled. Storing every new step keeps the handle on the one now
// running.
void QVArena3::StartLavaIdleAnim(Node& lava, int playerId) {
    const float d = Random::Range(0.5f, 2.5f);
    const float a = Random::Range(0.0f, 0.8f);
    Node* crack = &lava;
    (playerId == 1 ? lava1Tween : lava2Tween) = Animate(lava, *this).Alpha(a, Seconds(d)).Then([this, crack, playerId] {
        StartLavaIdleAnim(*crack, playerId);
    });
}

void QVArena3::SetAglow(Node& crack, bool on) {
    if (Node* glow = crack.Find("Glow")) glow->SetActive(on);
    if (Node* embers = crack.Find("Embers"))
        if (auto* system = embers->Get<ParticleSystem>()) on ? system->Play() : system->Stop();
}

// The cancel comes first, as the idle step's callback would otherwise start another fade on the
// same opacity. The colour changes at opacity 0, after 0.2 s, so the switch does not show; full
// opacity follows 0.8 s later.
void QVArena3::StartLavaActiveAnim(Node& lava, int playerId) {
    (playerId == 1 ? lava1Tween : lava2Tween).Cancel();
    Node* crack = &lava;
    Animate(lava, *this).Alpha(0, Seconds(0.2f)).Then([this, crack] {
        if (auto* look = crack->Get<Picture>()) look->SetColor(Color::Hex(0xFF0B00));
        SetAglow(*crack, true);
        Animate(*crack, *this).Alpha(1, Seconds(0.8f)).Ease(InQuint);
    });
}

void QVArena3::StartLavaDeactiveAnim(Node& lava, int playerId) {
    Node* crack = &lava;
    Animate(lava, *this).Alpha(0, Seconds(0.5f)).Ease(OutSine).Then([this, crack, playerId] {
        if (auto* look = crack->Get<Picture>()) look->SetColor(Color::Hex(0xCBBBBB));
        SetAglow(*crack, false);
        // Opacity returns to 1 at once, so the first idle step fades down from there.
        crack->SetOpacity(1);
        StartLavaIdleAnim(*crack, playerId);
    });
}

void QVArena3::HandleVariantActions(MatchData& m) {
    for (const QVFiredAction& action : m.FiredActions) {
        if (HandleGoalEvent(action)) continue;
        // The lava arena shows its wall hits as the others do.
        if (action.Action == FiredAction::ball_hit_wall) BallHitWall(action, false);
        // Cracks go by p1 and p2 themselves, not by own and opposing side as the goals do.
        const bool first = SideOf(action) == BlockTypes::p1;
        Node* crack = first ? LavaCrack1 : LavaCrack2;
        if (!crack) continue;
        if (action.Action == FiredAction::lava_activated) StartLavaActiveAnim(*crack, first ? 1 : 2);
        if (action.Action == FiredAction::lava_deactivated) StartLavaDeactiveAnim(*crack, first ? 1 : 2);
    }
}

}  // namespace qv
