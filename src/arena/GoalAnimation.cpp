/*
 * Runs the goal celebration as one timed sequence. Play resets what an earlier run left behind,
 * picks one of three letter entrances and schedules Stop for 3 s later. Each letter that arrives
 * calls Land, which grows the light, rocks the camera and plays the bursts, so these happen once
 * per letter. The entrances share `homes`, which Awake records, so GoalTextSprites has to be
 * filled before Awake and keep its size and order afterwards.
 */
#include "arena/GoalAnimation.h"

#include <cmath>

#include "arena/Burst.h"
#include "arena/MatchCamera.h"
#include "engine/core/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Picture.h"

namespace qv {

void GoalAnimation::Awake() {
    for (Picture* letter : GoalTextSprites) homes.push_back(letter->GetNode().Position());
    GetNode().SetActive(false);
}

void GoalAnimation::Init(const std::vector<std::string>& letterSprites, Color lightColor) {
    size_t k = 0;
    for (size_t j = 0; j < GoalTextSprites.size(); ++j) {
        // With five letters and four sprites, k runs 0, 1, 2, 2, 3. A list that runs out leaves
        // the remaining letters with the sprites they have.
        if (k < letterSprites.size()) GoalTextSprites[j]->SetSprite(letterSprites[k]);
        // The word's two like letters share one sprite.
        if (j != 2) ++k;
    }
    if (Light) Light->SetColor(lightColor);
}

void GoalAnimation::Play() {
    GetTweens().CancelAll(GetNode());
    GetNode().SetOpacity(1);
    if (Light) Light->GetNode().SetScale(0);
    GetNode().SetActive(true);
    for (ParticleSystem* burst : {GoalParticles, GoalBokehParticles})
        if (burst) burst->Stop();
    for (size_t i = 0; i < GoalTextSprites.size(); ++i) {
        GetTweens().CancelAll(GoalTextSprites[i]->GetNode());
        GoalTextSprites[i]->GetNode().SetPosition(homes[i]);
    }
    // The width the camera shows, in the celebration's units: a letter that flies in starts just off the screen,
    // whatever its shape.
    const Vec2 screen = GetScreenSize();
    // Subtracting the two edges cancels the node's offset and keeps only its scale: at scale 0.5 a
    // 1080 pixel screen measures 2160 units.
    cameraWidth = std::abs(GetNode().ToLocal({screen.x, screen.y / 2}).x - GetNode().ToLocal({0, screen.y / 2}).x);
    lastEntrance = Random::Range(0, 3);
    if (lastEntrance == 0) StartLetterAnim1();
    if (lastEntrance == 1) StartLetterAnim2();
    if (lastEntrance == 2) StartLetterAnim3();
    After(*this, 3s, [this] { Stop(); });
}

void GoalAnimation::StartLetterAnim1() {
    for (Picture* letter : GoalTextSprites) {
        letter->GetNode().SetScale(0);
        Animate(letter->GetNode(), *this).Scale(2, Seconds(0.3f)).Ease(InQuint);
    }
    After(*this, Seconds(0.1f), [this] {
        for (size_t i = 0; i < GoalTextSprites.size(); ++i) {
            Node& letter = GoalTextSprites[i]->GetNode();
            const float delay = 0.1f * static_cast<float>(i + 1);
            // For a width of 1080 and a letter 200 wide this is x = -740. The first letter sets
            // off 0.1 s after this step and each next one 0.1 s later.
            letter.SetPosition({-cameraWidth / 2 - letter.Size().x, homes[i].y});
            letter.SetActive(true);
            Animate(letter, *this).LocalMove(homes[i], Seconds(0.3f)).Ease(InQuint).Delay(Seconds(delay));
            Animate(letter, *this).Scale(1, Seconds(0.3f)).Ease(InQuint).Delay(Seconds(delay)).Then([this] { Land(); });
        }
    });
}

void GoalAnimation::StartLetterAnim2() {
    for (size_t i = 0; i < GoalTextSprites.size(); ++i) {
        Node& letter = GoalTextSprites[i]->GetNode();
        // Stop ends by switching the letters off, so the entrance has to switch them on again.
        letter.SetActive(true);
        letter.SetScale(0);
        Animate(letter, *this)
            .Scale(1, Seconds(0.3f))
            .Ease(OutBack)
            .Delay(Seconds(0.1f * static_cast<float>(i + 1)))
            .Then([this] { Land(); });
    }
}

void GoalAnimation::StartLetterAnim3() {
    for (size_t i = 0; i < GoalTextSprites.size(); ++i) {
        Node& letter = GoalTextSprites[i]->GetNode();
        letter.SetActive(true);
        letter.SetScale(2.5f);
        Animate(letter, *this)
            .Scale(1, Seconds(0.3f))
            .Ease(InQuint)
            .Delay(Seconds(0.1f * static_cast<float>(i + 1)))
            .Then([this] { Land(); });
    }
}

void GoalAnimation::Land() {
    if (Light) Animate(Light->GetNode(), *this).Scale(1, Seconds(0.5f)).Ease(OutBack);
    ShakeCamOnGoal();
    for (ParticleSystem* burst : {GoalParticles, GoalBokehParticles})
        if (burst) burst->Play();
}

void GoalAnimation::ShakeCamOnGoal() {
    if (!Cam) return;
    // Letters land 0.1 s apart while a rock lasts about 0.4 s, so a landing replaces the rock
    // still under way.
    GetTweens().CancelAll(Cam->GetNode());
    Cam->SetTilt(1);
    MatchCamera* cam = Cam;
    // Eight ping-pong passes end back at 1, so the last step sets the tilt to 0; without it the
    // field would stay turned.
    Animate(Cam->GetNode(), *this)
        .Value(1, 0, Seconds(0.05f), [cam](float v) { cam->SetTilt(v); })
        .Loops(8, LoopMode::PingPong)
        .Then([cam] { cam->SetTilt(0); });
}

void GoalAnimation::Stop() {
    Animate(*this).Alpha(0, Seconds(0.2f));
    if (Light) {
        Animate(Light->GetNode(), *this).Scale(0, Seconds(0.3f)).Then([this] {
            for (ParticleSystem* burst : {GoalParticles, GoalBokehParticles})
                if (burst) burst->Stop();
        });
    }
    for (Picture* letter : GoalTextSprites) {
        Animate(letter->GetNode(), *this).Scale(0, Seconds(0.3f)).Ease(OutBack).Then([this, letter] {
            // The letters all shrink for the same 0.3 s, so the celebration's own node goes off as
            // they finish.
            letter->GetNode().SetActive(false);
            GetNode().SetActive(false);
        });
    }
}

}  // namespace qv
