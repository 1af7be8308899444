#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "frame/QVBaseBehaviour.h"
#include "model/BoxPosibility.h"
#include "model/RewardPosibility.h"
#include "popups/Shared/DropInPopup.h"

namespace qv {

class Node;
class Picture;
class QVItemData;
class Text;

/// One booster rarity that a box can give: its chance, the amount range and the icons of the boosters of that
/// rarity that the player's arenas have unlocked.
class PackContentItem : public QVBaseBehaviour {
public:
    Ref<Text> PosValue, Value, Title;
    Ref<Node> BoostersImagesContent;

    void SetData(int posValue, std::string value, std::string title, std::vector<std::string> boosterSprites);
    const std::vector<std::string>& Sprites() const { return sprites; }

private:
    std::vector<std::string> sprites;
};

/// What a reward box can hold: its coin, gem and skill-point ranges with their chances, the bar skin it can give
/// (or a veiled one when it draws from several) and one row per booster rarity. It drops in over a darkening backdrop,
/// sends nothing and passes unseen by the menu's popup count. Main thread only.
class ShopPackDetailPopup : public DropInPopup {
public:
    static constexpr const char* AssetKey = "ShopPackDetailPopup";
    static constexpr float CONTENT_TOP_MARGIN = 190;
    static constexpr float CONTENT_BOTTOM_MARGIN = 20;
    static constexpr float SP_COIN_PANEL_HEIGHT = 370;
    static constexpr float BAR_CONTENT_PANEL_HEIGHT = 285;
    /// The row template's height, and what a certain row with few icons gives up or an uncertain one adds.
    static constexpr float RowHeight = 230;
    static constexpr float ShortRowCut = 50;
    static constexpr float ChanceRowExtra = 20;

    Ref<Text> HeaderTxt, SingleValueTxt, SingleTitleTxt, SingleChanceTxt, CoinValuesTxt, CoinTitleTxt, CoinChanceTxt,
        GemValuesTxt, GemTitleTxt, GemChanceTxt, SpValuesTxt, SpTitleTxt, SpChanceTxt, BarTitleTxt;
    Ref<Node> TopPanel, SingleContentContainer, TwoContentContainer, SingleContentCoinIcon, SingleContentGemIcon,
        SingleContentSpIcon, CoinValueContainer, GemValueContainer, SpValueContainer, TopContentLeftLight,
        TopContentRightLight, BarContentContainer, BarPoint, BarRandomMark, MiddlePanel, PackContentItemsContent,
        CloseBtn;

    void Init(BoxPosibility boxPossibility);
    void CloseClicked() { Hide(); }

    const std::vector<PackContentItem*>& Rows() const { return rows; }
    float ContentHeight() const { return popupContentHeight; }
    /// The bar skin shown, or null.
    const QVItemData* Bar() const { return bar; }
    /// Whether the box draws its skin from several, so the one shown stands for any of them.
    bool RandomBar() const { return randomBar; }

    /// Sums the ranges of `group`, keeping the greatest chance, the first member's rarity and, with `keepType`, its
    /// type.
    static RewardPosibility Merge(const std::vector<RewardPosibility>& group, bool keepType);
    static RewardPosibility MergeItems(const std::vector<RewardPosibility>& group) { return Merge(group, true); }
    static RewardPosibility MergeBoosters(const std::vector<RewardPosibility>& group) { return Merge(group, false); }
    /// "min" when both ends agree, else "min-max"; currencies in the short form.
    static std::string Range(const RewardPosibility& merged, bool currency);
    /// The chance line of an uncertain amount or row.
    static std::string ChanceText(int chance);
    static std::string GetItemTitle(QVConstants::Rarity rarity);

private:
    void UpdateUI();
    void PrepareSingleTopContent(const RewardPosibility& entry);
    /// Two or three amounts side by side, in the order coins, gems, skill points.
    void PrepareTopContent(const std::vector<RewardPosibility>& amounts);
    void PrepareMiddleContent(const std::vector<RewardPosibility>& boosters);
    void PlaceBar();
    /// The bar's name, or the random-skin text when the box draws from several.
    std::string BarTitle() const;

    BoxPosibility boxPossibility;
    const QVItemData* bar = nullptr;
    bool randomBar = false;
    std::vector<PackContentItem*> rows;
    float popupContentHeight = 0;
};

void BuildShopPackDetailPopup(Node& root);

}  // namespace qv
