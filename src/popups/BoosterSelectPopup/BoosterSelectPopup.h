#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "frame/QVPopupBase.h"
#include "popups/Showcase/CollectionGrid.h"

namespace qv {

class Node;
class Text;
class DetailedBoosterItem;
class QVItemData;
class SectionHeader;

/// Every booster of the catalogue in a scrolling three-column grid: those owned (new ones badged once), those to be
/// had now, with a way to the shop, and those locked behind later arenas. It changes nothing on the server.
/// Main thread only.
class BoosterSelectPopup : public QVPopupBase {
public:
    static constexpr const char* AssetKey = "BoosterSelectPopup";
    static constexpr GridMetrics Grid{};

    Ref<Node> ScrollContent;
    Ref<Text> Header;

    /// Reads the ids already shown as owned.
    void Init();
    void UpdateUI();
    void CloseClicked();
    /// Brings the first card of `itemId` into the middle of the list; nothing for an id it does not show.
    void ScrollToItem(int itemId, std::function<void(DetailedBoosterItem&)> onComplete = {});

    const std::vector<DetailedBoosterItem*>& Boosters() const { return boosters; }
    const std::vector<SectionHeader*>& Headers() const { return headers; }

    void Start() override;

private:
    void AddSectionHeader(const char* key, const GridSpot& spot, bool withButton);
    void AddBoosterItem(const QVItemData& data, int count, const GridSpot& spot, bool locked, bool isNew);
    void GoToShop();

    std::vector<int> boostersThatOwnedBefore;
    std::vector<DetailedBoosterItem*> boosters;
    std::vector<SectionHeader*> headers;
};

/// The booster collection's look: the layout of its asset key.
void BuildBoosterSelectPopup(Node& root);

}  // namespace qv
