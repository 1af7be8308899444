/*
 * Turns each ring that is set by the time elapsed, and wraps the angle at 360 degrees so that it
 * stays small however long the gate lives.
 */
#include "arena/QVTeleportGate.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace qv {

void QVTeleportGate::Update(float seconds) {
    const auto spin = [seconds](Node* part, float degreesPerSecond) {
        if (part) part->SetRotation(std::fmod(part->Rotation() + degreesPerSecond * seconds, 360.0f));
    };
    spin(A1, 180);
    spin(A3, 180);
    spin(B2, -360);
    spin(B4, -360);
}

}  // namespace qv
