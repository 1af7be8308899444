#pragma once

#include "engine/core/Ref.h"
#include "frame/QVBaseBehaviour.h"
#include "model/QVItemData.h"

namespace qv {

class Node;
class Text;

/// A booster's large card in the collection: its picture in its rarity's frame, its name and count, dimmed and
/// locked while not owned, with a new badge the first time. A tap on a card not owned asks for its details.
/// Main thread only.
class DetailedBoosterItem : public QVBaseBehaviour {
public:
    Ref<Node> RarityImg, Icon, LockImg, SelectedFrame, NewBadge;
    Ref<Text> Title, Count;
    int ItemId = 0;

    void Init(const QVItemData& data, int count, bool locked, bool isNew);
    void OnClicked();
    void InfoClicked();
    bool IsLocked() const { return locked; }
    int GetCount() const { return count; }

private:
    QVItemData data;
    int count = 0;
    bool locked = false;
};

/// A card under `parent`, 280 by 400.
DetailedBoosterItem& BuildDetailedBoosterItem(Node& parent);

}  // namespace qv
