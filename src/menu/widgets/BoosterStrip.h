#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "frame/QVBaseBehaviour.h"

namespace qv {

class BoosterSelectionItem;
class Node;
class QVAllItemsData;
class QVItemData;
class QVProfile;
class ScrollView;
struct PointerEvent;

/// The catalogue's boosters by rarity, the rarest last unless `rarestFirst`; catalogue order within a rarity.
std::vector<const QVItemData*> BoostersByRarity(const QVAllItemsData* items, bool rarestFirst = false);

/// The strip of owned boosters that a slot picker chooses from, one icon per inventory entry in rarity order. A
/// drag that starts right after a press scrolls the strip and swallows the tap that ends it; a drag that starts
/// after a hold does not scroll, and its tap still counts. Main thread only.
class BoosterStrip : public QVBaseBehaviour {
public:
    static constexpr float BOOSTER_ITEMS_PADDING = 15;
    static constexpr double DRAG_ITEM_THRESHOLD_TIME = 0.1;

    Ref<Node> Content;
    Ref<ScrollView> Scroll;
    float ItemSide = 170;
    /// A tap on an icon that did not end a scroll.
    std::function<void(BoosterSelectionItem&)> Chosen;

    /// Builds the icons afresh from `profile`. With `markNew`, boosters never shown before carry the new badge and
    /// are stored as seen at once. Answers how many icons it made.
    int CreateAvailableBoosters(const QVProfile& profile, bool markNew);
    void Clear();
    /// Each icon wobbles twice about its centre, to say "pick one".
    void ShakeBoosters();
    const std::vector<Ref<BoosterSelectionItem>>& Items() const { return items; }
    bool DragBegan() const { return isDragBegan; }

    void OnBoosterItemClicked(BoosterSelectionItem& item);
    void OnBoosterItemPointerDown(const PointerEvent& event, BoosterSelectionItem& item);
    void OnBoosterItemDragBegin(const PointerEvent& event, BoosterSelectionItem& item);
    void OnBoosterItemDrag(const PointerEvent& event, BoosterSelectionItem& item);
    void OnBoosterItemDragEnd(const PointerEvent& event, BoosterSelectionItem& item);

private:
    void AddBoosterItem(const QVItemData& item, int count, int itemIndex, bool isNew);
    void ShakeObj(Node& node);

    std::vector<Ref<BoosterSelectionItem>> items;
    double boosterItemClickTime = 0;
    bool isDragBegan = false;
};

/// A strip of `size` in a well under `parent`, its icons `itemSide` square.
BoosterStrip& BuildBoosterStrip(Node& parent, Vec2 size, float itemSide);

}  // namespace qv
