#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "kit/Pieces.h"

namespace qv {

class Node;

/// The light of a showcase: two ray groups turning against each other and a breathing glow in the middle, tinted
/// by the rarity of what stands in front. Main thread only.
class ShowcaseLights : public Component {
public:
    /// The faster group turns back once every 14 s, the slower one forward every 30 s.
    Ref<Node> Outer, Inner, Mid;

    void SetTint(Color tint);
    /// Starts the turning and breathing again from where it is.
    void AnimateLights();
    void CancelAnimateLights();
    bool IsAnimating() const { return animating; }

private:
    Tween outer, inner, mid;
    bool animating = false;
};

/// Builds the lights, `diameter` across, under `parent`; the node holds a `ShowcaseLights`.
kit::Piece BuildShowcaseLights(kit::Parent parent, float diameter);

}  // namespace qv
