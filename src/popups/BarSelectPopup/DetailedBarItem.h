#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "frame/QVBaseBehaviour.h"
#include "model/QVItemData.h"

namespace qv {

class Node;
class Text;

/// A bar skin's card in the collection: in use, owned, for sale with its price, or locked. A tap on an owned skin
/// selects it; on any other, it asks for its details. Main thread only.
class DetailedBarItem : public QVBaseBehaviour {
public:
    Ref<Node> NewBadge, SkinHolder, RarityImg, ActiveImg, LockImg, BuyBtn, CostType;
    Ref<Text> Title, Owned, Cost;

    void Init(const QVItemData& data, bool owned, bool active, std::function<void(int)> itemSelected, bool locked,
              bool isNew, std::function<void(int)> buy);
    void OnClicked();
    void InfoClicked();
    void BuyBtnClicked();
    int ItemId() const { return data.Id; }

private:
    QVItemData data;
    bool owned = false;
    bool locked = false;
    std::function<void(int)> itemSelected, buy;
    Node* skin = nullptr;
};

/// A card under `parent`, 280 by 400, its buy button hanging 30 below.
DetailedBarItem& BuildDetailedBarItem(Node& parent);

}  // namespace qv
