#pragma once

#include "engine/core/Ref.h"
#include "frame/QVBaseBehaviour.h"
#include "frame/QVConstants.h"

namespace qv {

class Node;

/// One item that an arena unlocks, in its rarity's frame; a tap opens its details. Main thread only.
class ArenaBoosterItem : public QVBaseBehaviour {
public:
    Ref<Node> CommonImg, RareImg, EpicImg, Icon;

    /// A booster shows `sprite`; a skin (`isSkin`) stands inside the icon as its bar view instead.
    void SetData(int itemId, const std::string& sprite, bool isSkin, QVConstants::Rarity rarity);
    /// Asks the menu for the item's details.
    void OnSelected();

    int ItemId() const { return itemId; }

private:
    int itemId = 0;
};

/// An item cell under `parent`, `size` square, pivoted on its upper left corner.
ArenaBoosterItem& BuildArenaBoosterItem(Node& parent, float size);

}  // namespace qv
