/*
 * Turns a box's list of possible rewards into the popup's contents and works out how tall it has
 * to be. Init stores the box and UpdateUI drives the rest: it picks the bar skin, merges the coin,
 * gem and skill-point entries into one amount per type and other entries into one row per rarity,
 * then fills the top panel and builds the rows. The bar is settled before the titles and panel
 * that read it, and the content is sized only after the rows have added their heights to
 * popupContentHeight.
 */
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
constexpr float RandomBarOpacity = 0.35f;
constexpr float TwoAmountsStep = 420;
constexpr float ThreeAmountsStep = 290;

// An unset reference is skipped here and in the helpers below, so a popup with only some of its
// parts wired still fills the rest.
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

/// The chance line under an amount: shown only when the amount may not come.
void SetChance(const Ref<Text>& text, int chance) {
    if (!text) return;
    // Chances are whole percents: 99 shows the line, 100 or more hides it. The text is set either
    // way.
    text->GetNode().SetActive(chance < 100);
    text->SetText(ShopPackDetailPopup::ChanceText(chance));
}

std::string AmountTitle(RewardType type) {
    // Anything but coins and gems gets the skill-point text, which is enough because callers pass
    // only these three types.
    const char* key = type == RewardType::coin ? "credits" : type == RewardType::gem ? "gem" : "sps";
    return ExtensionMethods::ToQVCapital(kit::Localized(key));
}

Color AmountLight(RewardType type) {
    return type == RewardType::coin  ? kit::palette::Reward
           : type == RewardType::gem ? kit::palette::Nebula
                                     : kit::palette::Me;
}

}  // namespace

void PackContentItem::SetData(int posValue, std::string value, std::string title, std::vector<std::string> icons) {
    sprites = std::move(icons);
    SetChance(PosValue, posValue);
    SetText(Value, std::move(value));
    SetText(Title, std::move(title));
    if (!BoostersImagesContent) return;
    // Icons are added and none removed, so a row is meant to be filled once, as
    // PrepareMiddleContent does with its new rows. Their left edges fall at 0, 96, 192 and so on.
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
        // A one-number range counts at both ends: 10-20 merged with a plain 5 gives 15-25. An
        // entry without numbers adds nothing, but its chance still counts.
        merged.Val[0] += entry.Val.empty() ? 0 : entry.Val.front();
        merged.Val[1] += entry.Val.empty() ? 0 : entry.Val.back();
        // The greatest chance wins, not a combined one: 30 and 100 give 100, which hides the
        // chance line.
        merged.Pos = std::max(merged.Pos, entry.Pos);
    }
    return merged;
}

std::string ShopPackDetailPopup::Range(const RewardPosibility& merged, bool currency) {
    const int low = merged.Val.empty() ? 0 : merged.Val.front();
    const int high = merged.Val.empty() ? 0 : merged.Val.back();
    auto form = [currency](int amount) {
        return currency ? QVConstants::FormatGameCurrency(amount) : std::to_string(amount);
    };
    return low == high ? form(low) : form(low) + "-" + form(high);
}

std::string ShopPackDetailPopup::ChanceText(int chance) {
    return QVConstants::FormatPercent(chance) + " " + kit::Localized("chance");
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
    // Starts again from the top margin on each call; the panels and rows below add their share.
    popupContentHeight = CONTENT_TOP_MARGIN;
    UserDataManager* store = UserDataManager::Instance();
    const QVAllItemsData* items = store ? store->Items() : nullptr;

    // The bar skin: the last catalogue skin that some entry names first. An entry naming several skins gives one of
    // them at random, so its first skin only stands for the draw.
    bar = nullptr;
    randomBar = false;
    if (items)
        for (const QVItemData& item : items->Items) {
            if (item.ItemType != QVConstants::ItemType::bar_skin) continue;
            // Later matches overwrite earlier ones, in catalogue order and not box order. If the
            // catalogue lists skin 12 before 15, entries {12} and {15, 16} show 15, marked random.
            for (const RewardPosibility& entry : boxPossibility.Rewards)
                if (!entry.ItemId.empty() && entry.ItemId.front() == item.Id) {
                    // Points into the catalogue, without a copy, so the catalogue's items must
                    // stay in place while the popup uses it.
                    bar = &item;
                    randomBar = entry.ItemId.size() > 1;
                }
        }

    std::map<RewardType, std::vector<RewardPosibility>> amounts;
    std::map<Rarity, std::vector<RewardPosibility>> byRarity;
    // Amounts are grouped by type whatever their rarity; other entries need a rarity, and those
    // without one are left out of the rows.
    for (const RewardPosibility& entry : boxPossibility.Rewards) {
        if (entry.Type == RewardType::coin || entry.Type == RewardType::gem || entry.Type == RewardType::sp)
            amounts[entry.Type].push_back(entry);
        else if (entry.Rarity != Rarity::none)
            byRarity[entry.Rarity].push_back(entry);
    }
    std::vector<RewardPosibility> top;
    // An absent type leaves no gap in the list, so its size alone tells the single layout from the
    // side-by-side one below.
    for (RewardType type : {RewardType::coin, RewardType::gem, RewardType::sp})
        if (!amounts[type].empty()) top.push_back(MergeItems(amounts[type]));
    std::vector<RewardPosibility> middle;
    for (Rarity rarity : {Rarity::common, Rarity::rare, Rarity::epic, Rarity::legendary, Rarity::mythic})
        if (!byRarity[rarity].empty()) middle.push_back(MergeBoosters(byRarity[rarity]));

    const bool hasTop = !top.empty();
    // Negative y runs downwards. The rows start at -190 alone, at -560 under the amounts and at
    // -845 when a bar follows them.
    float middleY = -CONTENT_TOP_MARGIN;
    Activate(TopPanel, hasTop);
    if (hasTop) {
        popupContentHeight += SP_COIN_PANEL_HEIGHT;
        middleY = -(CONTENT_TOP_MARGIN + SP_COIN_PANEL_HEIGHT);
        if (top.size() == 1)
            PrepareSingleTopContent(top.front());
        else
            PrepareTopContent(top);
        PlaceBar();
        if (bar) {
            popupContentHeight += BAR_CONTENT_PANEL_HEIGHT;
            middleY -= BAR_CONTENT_PANEL_HEIGHT;
        }
    } else if (bar) {
        // Without an amount the bar has no panel of its own; the rows start under the title.
        Log::Warning("Box {} gives a bar skin alone; its skin is left out of the contents", boxPossibility.Id);
        // Cleared so that Bar() and RandomBar() report what is shown; PlaceBar is not run here,
        // but the inactive TopPanel hides its parts.
        bar = nullptr;
        randomBar = false;
    }
    if (MiddlePanel) MiddlePanel->SetY(middleY);
    PrepareMiddleContent(middle);
    // Has to follow PrepareMiddleContent, which adds the row heights: amounts, no bar and one
    // uncertain row make 190 + 370 + 250 + 20 = 830.
    if (Content) Content->SetHeight(popupContentHeight + CONTENT_BOTTOM_MARGIN);
}

void ShopPackDetailPopup::PlaceBar() {
    Activate(BarContentContainer, bar != nullptr);
    Activate(BarRandomMark, randomBar);
    // 350 without a bar, 635 with one. The 20 held back leaves a gap before the rows, since the
    // full 370 counts in the content height.
    if (TopPanel) TopPanel->SetHeight(SP_COIN_PANEL_HEIGHT - 20 + (bar ? BAR_CONTENT_PANEL_HEIGHT : 0));
    if (!bar || !BarPoint) return;
    Node& view = reward_art::ShowSkin(*BarPoint, "Bar", bar->Id, BarScale);
    // Faded under the question mark, so that it reads as an example and not as the prize.
    if (randomBar)
        if (auto* picture = view.Get<Picture>()) picture->SetColor(Color::White.WithAlpha(RandomBarOpacity));
}

std::string ShopPackDetailPopup::BarTitle() const {
    if (!bar) return {};
    return randomBar ? ExtensionMethods::ToQVCapital(kit::Localized("random_bar_skin")) : bar->Title;
}

void ShopPackDetailPopup::PrepareSingleTopContent(const RewardPosibility& entry) {
    const RewardType type = entry.Type;
    if (bar) {
        // The name spelled out letter by letter, as on a trophy plate.
        SetText(BarTitleTxt, menu::SpacedOut(BarTitle(), " "));
    }
    Activate(TwoContentContainer, false);
    Activate(SingleContentContainer, true);
    SetText(CoinTitleTxt, AmountTitle(RewardType::coin));
    SetText(SpTitleTxt, AmountTitle(RewardType::sp));
    Activate(SingleContentCoinIcon, type == RewardType::coin);
    Activate(SingleContentGemIcon, type == RewardType::gem);
    Activate(SingleContentSpIcon, type == RewardType::sp);
    Tint(TopContentLeftLight, AmountLight(type));
    Tint(TopContentRightLight, AmountLight(type));
    SetText(SingleValueTxt, Range(entry, type != RewardType::sp));
    SetText(SingleTitleTxt, AmountTitle(type));
    SetChance(SingleChanceTxt, entry.Pos);
}

void ShopPackDetailPopup::PrepareTopContent(const std::vector<RewardPosibility>& amounts) {
    if (bar) SetText(BarTitleTxt, BarTitle());
    Activate(TwoContentContainer, true);
    Activate(SingleContentContainer, false);
    struct Slot {
        RewardType type;
        const Ref<Node>& container;
        const Ref<Text>& value;
        const Ref<Text>& title;
        const Ref<Text>& chance;
    };
    const Slot slots[] = {{RewardType::coin, CoinValueContainer, CoinValuesTxt, CoinTitleTxt, CoinChanceTxt},
                          {RewardType::gem, GemValueContainer, GemValuesTxt, GemTitleTxt, GemChanceTxt},
                          {RewardType::sp, SpValueContainer, SpValuesTxt, SpTitleTxt, SpChanceTxt}};
    // Spread evenly over the panel: two at the sides, a third between them.
    const float step = amounts.size() > 2 ? ThreeAmountsStep : TwoAmountsStep;
    // Two amounts land at -210 and 210, three at -290, 0 and 290. The caller passes at least two,
    // and front() and back() below need a list that is not empty.
    const float left = -step * static_cast<float>(amounts.size() - 1) / 2;
    int placed = 0;
    for (const Slot& slot : slots) {
        auto it = std::find_if(amounts.begin(), amounts.end(),
                               [&slot](const RewardPosibility& entry) { return entry.Type == slot.type; });
        SetText(slot.title, AmountTitle(slot.type));
        Activate(slot.container, it != amounts.end());
        if (it == amounts.end()) continue;
        // The counter moves on only for amounts present, so gems and skill points without coins
        // still take -210 and 210.
        if (slot.container) slot.container->SetX(left + step * static_cast<float>(placed++));
        SetText(slot.value, Range(*it, slot.type != RewardType::sp));
        SetChance(slot.chance, it->Pos);
    }
    Tint(TopContentLeftLight, AmountLight(amounts.front().Type));
    Tint(TopContentRightLight, AmountLight(amounts.back().Type));
}

void ShopPackDetailPopup::PrepareMiddleContent(const std::vector<RewardPosibility>& boosters) {
    // Comes before the container check, and the list is cleared with it, because the rows are
    // plain pointers to components on the destroyed nodes.
    for (PackContentItem* row : rows) row->GetNode().Destroy();
    rows.clear();
    if (!PackContentItemsContent) return;
    UserDataManager* store = UserDataManager::Instance();
    const QVAllItemsData* items = store ? store->Items() : nullptr;
    // The arena the battle page has shown unlocking, so that a new arena's boosters wait for its unlock.
    std::vector<int32_t> unlocked;
    // Without a store or arenas the list stays empty: the rows still appear with their amounts,
    // but without icons.
    if (store && store->Arenas()) unlocked = store->Arenas()->GetUnlockedItemIds(store->LastUnlockedArenaId());

    float y = -15;
    for (const RewardPosibility& entry : boosters) {
        std::vector<std::string> icons;
        // Icons follow the order of the unlocked ids, not of the catalogue, and boosters of other
        // rarities are passed over.
        if (items)
            for (int32_t id : unlocked)
                for (const QVItemData& item : items->Items)
                    if (item.Id == id && item.ItemType == QVConstants::ItemType::booster && item.Rarity == entry.Rarity)
                        icons.push_back(reward_art::ItemSprite(item));
        float height = RowHeight;
        // An uncertain row is 250 high whatever its icons, since it shows the chance line. A
        // certain one is 180 with up to four icons and 230 with more.
        if (entry.Pos < 100)
            height += ChanceRowExtra;
        else if (icons.size() <= FewIcons)
            height -= ShortRowCut;

        Node& node = PackContentItemsContent->AddChild("PackContentItem");
        // Anchor and pivot sit at the top edge, so y is the row's top: after a first row of 250,
        // the second starts at -265.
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
        // The references must be set by now, as SetData skips unset ones and would leave the row
        // blank.
        row.SetData(entry.Pos, value, GetItemTitle(entry.Rarity), std::move(icons));
        rows.push_back(&row);
        y -= height;
        popupContentHeight += height;
    }
}

}  // namespace qv
