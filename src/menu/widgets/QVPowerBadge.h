#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "frame/QVBaseBehaviour.h"

namespace qv {

class Node;
class Text;

/// A power value beside the icon of its tier; after the first showing a new value counts up. A tap runs the given
/// action, or explains power in the shared tooltip. Main thread only.
class QVPowerBadge : public QVBaseBehaviour {
public:
    Ref<Node> Icon;
    Ref<Text> Value;

    void SetData(int power, bool animEnabled, std::function<void()> onClick = {});
    void OnClicked();
    int Power() const { return power; }

    /// 0 to 4: a hundred power a tier.
    static int Tier(int power);

private:
    int power = 0;
    bool isFirst = true;
    std::function<void()> onClick;
};

/// A badge under `parent`: the tier icon over a pill with the value.
QVPowerBadge& BuildPowerBadge(Node& parent);

}  // namespace qv
