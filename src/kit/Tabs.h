#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace qv {
class Node;
}

namespace qv::kit {

/// Equally wide tabs of which one is selected; the selected one wears the blue button's face.
class Tabs : public Component {
public:
    std::vector<Ref<Node>> Items;
    /// Called with the index when the player picks another tab.
    std::function<void(int)> onSelect;

    /// Shows `index` as selected; out of range selects none.
    void Select(int index);
    int Selected() const { return selected; }

private:
    int selected = -1;
};

}  // namespace qv::kit
