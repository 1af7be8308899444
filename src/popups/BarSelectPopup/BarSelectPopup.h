#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "frame/QVPopupBase.h"
#include "popups/Showcase/CollectionGrid.h"
#include "popups/Showcase/SkinCommands.h"

namespace qv {

class Node;
class Text;
class Notification;
class QVItemData;
class DetailedBarItem;

/// Every bar skin of the catalogue in a scrolling three-column grid: those owned (the one in use marked), those for
/// sale with their price, and those locked behind later arenas. An owned skin is selected with a tap, which closes
/// the popup; a bought skin moves into the owned rows as the grid is rebuilt. The gem count leads to the shop.
/// Main thread only.
class BarSelectPopup : public QVPopupBase {
public:
    static constexpr const char* AssetKey = "BarSelectPopup";
    static constexpr GridMetrics Grid{.TopPadding = 20};

    Ref<Node> ScrollContent, GemPanel;
    Ref<Text> Header, GemText;

    void Init(SkinCommands commands = SkinCommands::Server());
    void UpdateUI();
    void BarSelected(int id);
    void CloseClicked();
    /// Brings the card of `itemId` into the middle of the list; nothing for an id it does not show.
    void ScrollToItem(int itemId, std::function<void(DetailedBarItem&)> onComplete = {});
    void GemClicked();

    const std::map<int, DetailedBarItem*>& BarItems() const { return barItems; }
    /// The title of a section key, or null when the grid has none.
    Node* SectionTitle(const std::string& key) const;

    void Start() override;

private:
    void AddSectionHeader(const char* key, const GridSpot& spot);
    void AddBarItem(const GridSpot& spot, const QVItemData& data, bool owned, bool active, bool locked, bool isNew);
    void Put(Node& node, const GridSpot& spot, bool title);
    void SkinBought(const Notification&);

    SkinCommands commands = SkinCommands::Server();
    std::vector<int> skinsThatOwnedBefore;
    bool isFirst = true;
    int shownGem = 0;
    std::map<int, DetailedBarItem*> barItems;
    std::map<std::string, Node*> sectionHeaders;
};

/// The bar-skin collection's look: the layout of its asset key.
void BuildBarSelectPopup(Node& root);

}  // namespace qv
