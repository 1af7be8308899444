#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qv {

class Node;

/// What a clip's track moves on its node.
enum class AnimatedProperty { X, Y, Rotation, ScaleX, ScaleY, Opacity };

/// A value at a time; a track runs straight from key to key.
struct Keyframe {
    float time;
    float value;
};

struct AnimationTrack {
    /// The node moved, by a path of child names from the animator's node; empty for that node itself.
    std::string path;
    AnimatedProperty property;
    std::vector<Keyframe> keys;

    float Evaluate(float time) const;
    void Apply(Node& root, float time) const;
};

/// A call made when playback passes `time`, either way.
struct AnimationEvent {
    float time;
    std::function<void()> call;
};

struct AnimationClip {
    float length = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

}  // namespace qv
