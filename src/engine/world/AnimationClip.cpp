#include "engine/world/AnimationClip.h"

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace qv {

float AnimationTrack::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].time) continue;
        const Keyframe& a = keys[i - 1];
        const Keyframe& b = keys[i];
        return b.time > a.time ? Lerp(a.value, b.value, (time - a.time) / (b.time - a.time)) : b.value;
    }
    return keys.back().value;
}

void AnimationTrack::Apply(Node& root, float time) const {
    Node* node = path.empty() ? &root : root.Find(path);
    if (!node) return;
    const float v = Evaluate(time);
    switch (property) {
        case AnimatedProperty::X: node->SetX(v); break;
        case AnimatedProperty::Y: node->SetY(v); break;
        case AnimatedProperty::Rotation: node->SetRotation(v); break;
        case AnimatedProperty::ScaleX: node->SetScale({v, node->Scale().y}); break;
        case AnimatedProperty::ScaleY: node->SetScale({node->Scale().x, v}); break;
        case AnimatedProperty::Opacity: node->SetOpacity(v); break;
    }
}

}  // namespace qv
