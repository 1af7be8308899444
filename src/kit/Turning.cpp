/*
 * Adds speed times elapsed seconds to the node's rotation, wrapped so it stays within 360.
 */
#include "kit/Turning.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace qv::kit {

void Turning::Update(float seconds) {
    Node& node = GetNode();
    node.SetRotation(std::fmod(node.Rotation() + speed * seconds, 360.0f));
}

}  // namespace qv::kit
