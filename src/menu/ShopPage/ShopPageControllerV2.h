#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/QVConstants.h"
#include "menu/QVMainPageBase.h"

namespace qv {

class MainMenuHeader;
class Node;
class QVInnerScrollView;
class ShopItem;
class SpecialPack;

/// The shop, page 2 of the menu: the live campaign cards, then the catalogue's products in a three-column grid
/// under section headers. Rebuilt whole on every `UpdateUI`, which the main scene asks for once it has handed over
/// the sprite tables. Main thread only.
class ShopPageControllerV2 : public QVMainPageBase {
public:
    static constexpr float TopPadding = 120, ColSpace = 60, ItemHeight = 350, SectionHeaderSpace = 95,
                           SectionSpace = 50, PackHeight = 600;
    /// The tile template's size: the tile with room above it for its tag.
    static constexpr Vec2 TileSize{304, 380};

    Ref<Node> ScrollContent, FocusBorder, MainScrollView;
    Ref<QVInnerScrollView> ShopScrollView;
    Ref<MainMenuHeader> PageHeader;
    /// Product pictures by position within their section.
    std::vector<std::string> BoosterSprites, BoxSprites, CreditSprites, GemSprites;

    void SetData(std::vector<std::string> currencySprites, std::vector<std::string> itemSprites,
                 std::vector<std::string> boxSprites, std::vector<std::string> skinTemplates);
    void UpdateUI();
    void UpdateHeader(bool animate);
    void SetDailyGift();
    /// A section the page does not show is left alone.
    void ScrollToSection(QVConstants::ShopSection section);
    ShopItem* GetShopItem(const std::string& productId) const;
    SpecialPack* GetSpecialPack(const std::string& productId) const;
    /// The header of a shown section, or null.
    Node* GetSectionHeader(QVConstants::ShopSection section) const;

    void PageSelected() override;
    void PageDeSelected() override;
    void PauseAnims() override;

    void Awake() override;
    void Start() override;

private:
    void Clear();
    void BuildPromoCards(float& promoRows);
    void AddSectionHeader(QVConstants::ShopSection section, float startX, int row, int headerIndex, int sectionCount,
                          int packRow);
    std::string ProductSprite(QVConstants::ShopSection section, int index) const;
    void FocusSection(float sectionY, int rowCount);
    void StorePurhased(const Notification& notification);
    void IapPurhased(const Notification& notification);
    ShopItem* FreeItem() const;

    std::vector<std::string> _currencySprites, _itemSprites, _mainBoxSprites, _skinTemplates;
    std::map<std::string, ShopItem*> _shopItems;
    std::map<std::string, SpecialPack*> _specialPacks;
    std::map<QVConstants::ShopSection, Node*> _shopSections;
    std::string _dailyGiftId;
    Ref<ShopItem> _freeItem;
    Tween _scrollTween, _focusTween;
};

/// Builds the shop's look into `page` and returns its controller.
ShopPageControllerV2& BuildShopPage(Node& page);

}  // namespace qv
