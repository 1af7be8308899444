#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/QVBaseBehaviour.h"

namespace qv {

class Node;
class QVItemData;
class ArenaBoosterItem;
class UnlockedItemsTopMenu;

/// What an arena unlocks, on two pages that slide under two tabs: boosters, then bar skins, four to a row. Ids
/// that the catalogue lacks are left out, logged. Main thread only.
class ArenaUnlockedItems : public QVBaseBehaviour {
public:
    static constexpr int Columns = 4;

    Ref<UnlockedItemsTopMenu> TopMenu;
    /// Page 0 holds the boosters, page 1 the skins.
    Ref<Node> PagesContainer, BoostersPageContainer, SkinsPageContainer;
    float ItemWidth = 180;
    float ItemHeight = 234;

    void SetData(const std::vector<int>& unlockedItems);
    void UpdateUI();
    void PageChanged(int page);
    int Page() const { return page; }
    const std::vector<ArenaBoosterItem*>& Boosters() const { return boosterItems; }
    const std::vector<ArenaBoosterItem*>& Skins() const { return skinItems; }
    float Padding() const { return padding; }

    void Start() override;

private:
    void Layout();
    void PageAnim();
    void Fill(const std::vector<const QVItemData*>& items, Node& page, std::vector<ArenaBoosterItem*>& made);

    bool laidOut = false;
    int page = 0;
    Tween pageTween;
    Vec2 pageSize;
    float padding = 0;
    std::vector<const QVItemData*> unlockedBoosters, unlockedSkins;
    std::vector<ArenaBoosterItem*> boosterItems, skinItems;
};

}  // namespace qv
