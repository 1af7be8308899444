#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace qv {
class Node;
}

namespace qv::kit {

/// Equally wide tabs of which one is selected. The blue button's face is a marker that slides under the chosen tab
/// while the labels fade to their new colours.
class Tabs : public Component {
public:
    static constexpr Seconds ChangeTime{0.5f};

    std::vector<Ref<Node>> Items;
    /// The selected tab's face; it moves into each tab chosen.
    Ref<Node> Marker;
    /// Called with the index when the player picks another tab.
    std::function<void(int)> onSelect;

    /// Shows `index` as selected, sliding the marker over from where it was; out of range selects none.
    void Select(int index);
    /// The same at once, as a bar is first drawn.
    void Place(int index);
    int Selected() const { return selected; }

private:
    void Show(int index, bool animate);

    int selected = -1;
    Tween slide;
    std::vector<Tween> fades;
};

}  // namespace qv::kit
