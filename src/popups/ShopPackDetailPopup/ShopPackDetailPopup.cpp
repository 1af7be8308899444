#include "popups/ShopPackDetailPopup/ShopPackDetailPopup.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/ExtensionMethods.h"
#include "frame/QVConstants.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "menu/widgets/MenuTexts.h"
#include "menu/widgets/RewardArt.h"
#include "model/ArenasData.h"
#include "model/QVAllItemsData.h"
#include "model/UserDataManager.h"

namespace qv {
namespace {

using QVConstants::Rarity;
using QVConstants::RewardType;

constexpr float BarScale = 1.5f;
constexpr float IconSide = 84;
constexpr float IconGap = 12;
constexpr int FewIcons = 4;

void Activate(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}

void SetText(const Ref<Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

void Tint(const Ref<Node>& light, Color color) {
    if (light)
        if (auto* picture = light->Get<Picture>()) picture->SetColor(color);
}

}  // namespace

void PackContentItem::SetData(int posValue, std::string value, std::string title, std::vector<std::string> icons) {
    sprites = std::move(icons);
    if (PosValue) {
        PosValue->GetNode().SetActive(posValue < 100);
        PosValue->SetText(QVConstants::FormatPercent(posValue) + " " + kit::Localized("chance"));
    }
    SetText(Value, std::move(value));
    SetText(Title, std::move(title));
    if (!BoostersImagesContent) return;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        auto icon = kit::Icon(BoostersImagesContent, sprites[i], {IconSide, IconSide}).Name("Booster");
        icon.GetNode().SetAnchors({0, 0.5f}).SetPivot({0, 0.5f}).SetPosition(
            {static_cast<float>(i) * (IconSide + IconGap), 0});
    }
}

RewardPosibility ShopPackDetailPopup::Merge(const std::vector<RewardPosibility>& group, bool keepType) {
    RewardPosibility merged;
    merged.Val = {0, 0};
    merged.Pos = 0;
    if (group.empty()) return merged;
    merged.Rarity = group.front().Rarity;
    if (keepType) merged.Type = group.front().Type;
    for (const RewardPosibility& entry : group) {
        merged.Val[0] += entry.Val.empty() ? 0 : entry.Val.front();
        merged.Val[1] += entry.Val.empty() ? 0 : entry.Val.back();
        merged.Pos = std::max(merged.Pos, entry.Pos);
    }
    return merged;
}

std::string ShopPackDetailPopup::Range(const RewardPosibility& merged, bool coins) {
    const int low = merged.Val.empty() ? 0 : merged.Val.front();
    const int high = merged.Val.empty() ? 0 : merged.Val.back();
    auto form = [coins](int amount) {
        return coins ? QVConstants::FormatGameCurrency(amount) : std::to_string(amount);
    };
    return low == high ? form(low) : form(low) + "-" + form(high);
}

std::string ShopPackDetailPopup::GetItemTitle(Rarity rarity) {
    switch (rarity) {
        case Rarity::common: return ExtensionMethods::ToQVCapital(kit::Localized("rarity_common_boosters"));
        case Rarity::rare: return ExtensionMethods::ToQVCapital(kit::Localized("rarity_rare_boosters"));
        case Rarity::epic: return ExtensionMethods::ToQVCapital(kit::Localized("rarity_epic_boosters"));
        case Rarity::legendary: return ExtensionMethods::ToQVCapital(kit::Localized("rarity_legendary_boosters"));
        case Rarity::mythic: return ExtensionMethods::ToQVCapital(kit::Localized("rarity_mythic_boosters"));
        default: return "None";
    }
}

void ShopPackDetailPopup::Init(BoxPosibility box) {
    boxPossibility = std::move(box);
    UpdateUI();
}

void ShopPackDetailPopup::UpdateUI() {
    SetText(HeaderTxt, kit::LocalizedUpper(boxPossibility.Title));
    popupContentHeight = CONTENT_TOP_MARGIN;
    UserDataManager* store = UserDataManager::Instance();
    const QVAllItemsData* items = store ? store->Items() : nullptr;

    // The bar skin: the last catalogue skin that some entry names first.
    bar = nullptr;
    if (items)
        for (const QVItemData& item : items->Items) {
            if (item.ItemType != QVConstants::ItemType::bar_skin) continue;
            for (const RewardPosibility& entry : boxPossibility.Rewards)
                if (!entry.ItemId.empty() && entry.ItemId.front() == item.Id) bar = &item;
        }

    std::vector<RewardPosibility> coins, sp;
    std::map<Rarity, std::vector<RewardPosibility>> byRarity;
    for (const RewardPosibility& entry : boxPossibility.Rewards) {
        if (entry.Type == RewardType::coin)
            coins.push_back(entry);
        else if (entry.Type == RewardType::sp)
            sp.push_back(entry);
        else if (entry.Rarity != Rarity::none)
            byRarity[entry.Rarity].push_back(entry);
    }
    std::vector<RewardPosibility> middle;
    for (Rarity rarity : {Rarity::common, Rarity::rare, Rarity::epic, Rarity::legendary, Rarity::mythic})
        if (!byRarity[rarity].empty()) middle.push_back(MergeBoosters(byRarity[rarity]));

    const bool hasTop = !coins.empty() || !sp.empty();
    float middleY = -CONTENT_TOP_MARGIN;
    Activate(TopPanel, hasTop);
    if (hasTop) {
        popupContentHeight += SP_COIN_PANEL_HEIGHT;
        middleY = -(CONTENT_TOP_MARGIN + SP_COIN_PANEL_HEIGHT);
        if (coins.empty() || sp.empty())
            PrepareSingleTopContent(coins.empty() ? MergeItems(sp) : MergeItems(coins));
        else
            PrepareTopContent(MergeItems(coins), MergeItems(sp));
        PlaceBar();
        if (bar) {
            popupContentHeight += BAR_CONTENT_PANEL_HEIGHT;
            middleY -= BAR_CONTENT_PANEL_HEIGHT;
        }
    } else if (bar) {
        // Without coins or points the bar has no panel of its own; the rows start under the title.
        Log::Warning("Box {} gives a bar skin alone; its skin is left out of the contents", boxPossibility.Id);
        bar = nullptr;
    }
    if (MiddlePanel) MiddlePanel->SetY(middleY);
    PrepareMiddleContent(middle);
    if (Content) Content->SetHeight(popupContentHeight + CONTENT_BOTTOM_MARGIN);
}

void ShopPackDetailPopup::PlaceBar() {
    Activate(BarContentContainer, bar != nullptr);
    if (TopPanel) TopPanel->SetHeight(SP_COIN_PANEL_HEIGHT - 20 + (bar ? BAR_CONTENT_PANEL_HEIGHT : 0));
    if (!bar || !BarPoint) return;
    reward_art::ShowSkin(*BarPoint, "Bar", bar->Id, BarScale);
}

void ShopPackDetailPopup::PrepareSingleTopContent(const RewardPosibility& entry) {
    const bool isCoin = entry.Type == RewardType::coin;
    if (bar) {
        // The name spelled out letter by letter, as on a trophy plate.
        SetText(BarTitleTxt, menu::SpacedOut(bar->Title, " "));
    }
    Activate(TwoContentContainer, false);
    Activate(SingleContentContainer, true);
    SetText(CoinTitleTxt, ExtensionMethods::ToQVCapital(kit::Localized("credits")));
    SetText(SpTitleTxt, ExtensionMethods::ToQVCapital(kit::Localized("sps")));
    Activate(SingleContentCoinIcon, isCoin);
    Activate(SingleContentSpIcon, !isCoin);
    const Color light = isCoin ? kit::palette::Reward : kit::palette::Me;
    Tint(TopContentLeftLight, light);
    Tint(TopContentRightLight, light);
    SetText(SingleValueTxt, Range(entry, isCoin));
    SetText(SingleTitleTxt, ExtensionMethods::ToQVCapital(kit::Localized(isCoin ? "credits" : "sps")));
}

void ShopPackDetailPopup::PrepareTopContent(const RewardPosibility& coins, const RewardPosibility& sp) {
    if (bar) SetText(BarTitleTxt, bar->Title);
    Activate(TwoContentContainer, true);
    Activate(SingleContentContainer, false);
    SetText(CoinTitleTxt, ExtensionMethods::ToQVCapital(kit::Localized("credits")));
    SetText(SpTitleTxt, ExtensionMethods::ToQVCapital(kit::Localized("sps")));
    SetText(CoinValuesTxt, Range(coins, true));
    SetText(SpValuesTxt, Range(sp, false));
    Tint(TopContentLeftLight, kit::palette::Reward);
    Tint(TopContentRightLight, kit::palette::Me);
}

void ShopPackDetailPopup::PrepareMiddleContent(const std::vector<RewardPosibility>& boosters) {
    for (PackContentItem* row : rows) row->GetNode().Destroy();
    rows.clear();
    if (!PackContentItemsContent) return;
    UserDataManager* store = UserDataManager::Instance();
    const QVAllItemsData* items = store ? store->Items() : nullptr;
    // The arena the battle page has shown unlocking, so that a new arena's boosters wait for its unlock.
    std::vector<int32_t> unlocked;
    if (store && store->Arenas()) unlocked = store->Arenas()->GetUnlockedItemIds(store->LastUnlockedArenaId());

    float y = -15;
    for (const RewardPosibility& entry : boosters) {
        std::vector<std::string> icons;
        if (items)
            for (int32_t id : unlocked)
                for (const QVItemData& item : items->Items)
                    if (item.Id == id && item.ItemType == QVConstants::ItemType::booster && item.Rarity == entry.Rarity)
                        icons.push_back(reward_art::ItemSprite(item));
        float height = RowHeight;
        if (entry.Pos < 100)
            height += ChanceRowExtra;
        else if (icons.size() <= FewIcons)
            height -= ShortRowCut;

        Node& node = PackContentItemsContent->AddChild("PackContentItem");
        node.SetAnchors({0.5f, 1}).SetPivot({0.5f, 1}).SetSize({PackContentItemsContent->Size().x, height}).SetY(y);
        kit::ListRow(node, node.Size()).GetNode().Stretch({0, 0, 0, 12});
        auto& row = node.Add<PackContentItem>();
        row.Title =
            kit::Label(node, "", kit::TextRole::Heading).Size({560, 52}).At({-114, 0}).Top(20).Align(HAlign::Left);
        row.PosValue = kit::Label(node, "", kit::TextRole::Caption, kit::palette::TextSecondary)
                           .Size({300, 36})
                           .At({290, 0})
                           .Top(76);
        row.Value =
            kit::Label(node, "", kit::TextRole::Value, kit::palette::Reward).Size({260, 52}).At({300, 0}).Top(20);
        Node& strip = node.AddChild("BoostersImagesContent");
        strip.SetAnchors({0, 0}).SetPivot({0, 0}).SetSize({800, IconSide}).SetPosition({36, 30});
        row.BoostersImagesContent = Ref<Node>(&strip);
        const std::string value = std::to_string(entry.Val.empty() ? 0 : entry.Val.front()) + "-" +
                                  std::to_string(entry.Val.empty() ? 0 : entry.Val.back());
        row.SetData(entry.Pos, value, GetItemTitle(entry.Rarity), std::move(icons));
        rows.push_back(&row);
        y -= height;
        popupContentHeight += height;
    }
}

}  // namespace qv
