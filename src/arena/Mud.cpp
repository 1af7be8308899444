/*
 * Scales a patch between nothing and 1.5 over 0.4 s; Show leaves the active flag alone, while Hide
 * clears it after shrinking.
 */
#include "arena/Mud.h"

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Easing.h"

namespace qv {

void Mud::Awake() {
    GetNode().SetScale(0);
    GetNode().SetActive(false);
}

void Mud::Show() {
    Animate(*this).Scale(defaultScale, Seconds(0.4f)).Ease(Easing(OutBack));
}

void Mud::Hide() {
    Animate(*this).Scale(0, Seconds(0.4f)).Ease(Easing(OutBack)).Then([this] { GetNode().SetActive(false); });
}

}  // namespace qv
