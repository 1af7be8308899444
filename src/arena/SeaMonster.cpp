/*
 * Swims the monster in a straight line from a start point to its mirror image through the origin,
 * then hides it. Start (14, 5) ends at (-14, -5), both scaled by Reach.
 */
#include "arena/SeaMonster.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Tweens.h"

namespace qv {

void SeaMonster::Awake() {
    if (Monster) Monster->SetActive(false);
}

bool SeaMonster::IsSwimming() const {
    return Monster && Monster->IsActiveSelf();
}

void SeaMonster::Show() {
    if (!Monster) return;
    float x;
    if (!isInitialized) {
        x = Random::Value() < 0.5f ? -14.0f : 14.0f;
        isInitialized = true;
    } else {
        // The last swim ended on the opposite side, so starting from there alternates the
        // direction without storing it.
        x = Monster->Position().x / Reach;
    }
    const float y = Random::Range(-14.0f, 14.0f);
    startPos = {x, y};
    Monster->SetRotation(std::atan2(-y, -x) * Rad2Deg - 110);
    Monster->SetPosition(startPos * Reach);
    Monster->SetActive(true);
    Animate(*Monster, *this).LocalMove(-startPos * Reach, Seconds(MONSTER_SWIM_TIME / 1000));
    After(*this, Seconds(MONSTER_SWIM_TIME / 1000), [this] { OnComplete(); });
}

void SeaMonster::OnComplete() {
    if (Monster) Monster->SetActive(false);
}

}  // namespace qv
