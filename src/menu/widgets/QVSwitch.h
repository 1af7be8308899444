#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/QVBaseBehaviour.h"

namespace qv {

class Node;

/// An on/off switch: green with the dot to the right when on, red with it to the left when off. A tap flips it and
/// tells the owner at once; the colours and the dot follow. The dot is anchored at the switch's centre and counted
/// from there, so the switch may be placed by any of its edges. Main thread only.
class QVSwitch : public QVBaseBehaviour {
public:
    static constexpr float DotTravel = 50;

    Ref<Node> RedBg, GreenBg, Dot;

    void Init(std::function<void(bool)> onChanged, bool active);
    void OnClicked();
    bool IsActive() const { return active; }

private:
    bool active = false;
    std::function<void(bool)> onChanged;
    Tween red, green, dot;
};

/// A switch under `parent`, 200 by 96.
QVSwitch& BuildSwitch(Node& parent);

}  // namespace qv
