/*
 * Fills the showcase for one catalogue item and answers its buttons. SetData stores the id and
 * commands and subscribes Redraw, Start puts off the first UpdateUI until the popup has opened,
 * and a later notification runs UpdateUI again. UpdateUI switches the optional controls off, draws
 * what items have in common, then hands over to DrawSkin or DrawBooster. Buying and selecting
 * change nothing here directly: the buttons call the stored commands, and the new state appears
 * when a notification triggers a redraw from UserDataManager.
 */
#include "popups/ItemDetailsPopup/ItemDetailsPopup.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "frame/Notification.h"
#include "frame/SoundManager.h"
#include "kit/Texts.h"
#include "menu/widgets/QVSkillBadge.h"
#include "menu/widgets/RewardArt.h"
#include "model/ArenasData.h"
#include "model/QVAllItemsData.h"
#include "model/QVItemData.h"
#include "model/UserDataManager.h"
#include "popups/Shared/PopupSound.h"
#include "popups/Showcase/PopupOpening.h"
#include "popups/Showcase/ShowcaseLights.h"

namespace qv {
namespace {

using QVConstants::NotifType;

constexpr float BadgeGap = 50;
constexpr float BadgeY = 117.5f;
constexpr float SkinScale = 2;

using kit::Localized;
using kit::Upper;
using popups::Play;

// Returns the first arena in list order that holds the item, or null both when there is no arenas
// data and when nothing matches. The result points into the arenas list, so use it at once instead
// of keeping it.
const QVArenaData* UnlockingArena(int itemId) {
    const UserDataManager* store = UserDataManager::Instance();
    const ArenasData* arenas = store ? const_cast<UserDataManager*>(store)->Arenas() : nullptr;
    if (!arenas) return nullptr;
    for (const QVArenaData& arena : arenas->Arenas)
        if (std::ranges::find(arena.UnlockItems, itemId) != arena.UnlockItems.end()) return &arena;
    return nullptr;
}

}  // namespace

void ItemDetailsPopup::Start() {
    // The collection or page below stays in sight.
    hidePageView = false;
    // UpdateUI runs first so that the tint is set before the lights move and the loading layout
    // uncovers finished content.
    WhenOpened(*this, [this] {
        UpdateUI();
        HideLoadingLayout();
        if (Lights) Lights->AnimateLights();
    });
    Setup();
    closable = true;
}

void ItemDetailsPopup::SetData(int id, SkinCommands value) {
    itemId = id;
    commands = std::move(value);
    subscribeNotification(NotifType::SelectedBarChanged, &ItemDetailsPopup::Redraw);
    subscribeNotification(NotifType::SkinBought, &ItemDetailsPopup::Redraw);
}

void ItemDetailsPopup::UpdateUI() {
    UserDataManager* store = UserDataManager::Instance();
    const QVItemData* item = reward_art::FindItem(store ? store->Items() : nullptr, itemId);
    // A redraw may follow a change of state, so the controls of the previous state go off first.
    // The branches below then only have to switch on what applies.
    for (const Ref<Node>* control : {&SelectBtn, &BuyBtn, &ActiveBadge, &ItemCategory})
        if (*control) (*control)->SetActive(false);
    if (!item) {
        if (auto* picture = Icon->Get<Picture>()) picture->SetSprite(reward_art::NeutralSprite);
        HeaderText->SetText("");
        RarityPanelBg->SetActive(false);
        UnlockAtText->GetNode().SetActive(false);
        DescText->GetNode().SetActive(false);
        BarShadow->SetActive(false);
        return;
    }
    const Color rarity = QVConstants::GetRarityColor(item->Rarity, 1);
    if (Lights) Lights->SetTint(reward_art::LightTint(item->Rarity));
    HeaderText->SetText(item->Title);
    HeaderText->SetColor(rarity);
    const QVArenaData* arena = UnlockingArena(itemId);
    UnlockAtText->GetNode().SetActive(arena != nullptr);
    // The inner text is the arena's name, which fills the outer one: BaseArenaId 3 looks up
    // "arena_3".
    if (arena)
        UnlockAtText->SetText(
            Upper(Localized("unlock_at_arena", {Localized("arena_" + std::to_string(arena->BaseArenaId))})));
    else
        Log::Warning("No arena unlocks item {}", itemId);
    RarityPanelBg->SetActive(true);
    RarityText->SetText(Upper(Localized("rarity_" + std::string(EnumName(item->Rarity)))));
    // Bright on the dark pill, where a tinted pill would turn murky.
    RarityText->SetColor(rarity);
    // Skins leave here because DrawSkin uses its own picture and needs BarShadow, which the lines
    // below switch off for the other types.
    if (item->ItemType == QVConstants::ItemType::bar_skin) return DrawSkin(*item);
    BarShadow->SetActive(false);
    if (auto* picture = Icon->Get<Picture>()) picture->SetSprite(reward_art::ItemSprite(*item));
    DescText->GetNode().SetActive(item->ItemType == QVConstants::ItemType::booster);
    if (item->ItemType != QVConstants::ItemType::booster) return;
    DrawBooster(*item);
}

void ItemDetailsPopup::DrawBooster(const QVItemData& item) {
    DescText->SetText(Localized("item_desc_" + std::to_string(item.Id)));
    const bool classed = item.ItemClass != QVConstants::ItemClass::none;
    ItemCategory->SetActive(classed);
    if (classed) ItemCategoryText->SetText(Upper(Localized("item_class_" + std::string(EnumName(item.ItemClass)))));
}

// The picture and badges are built on the first call only, while the state below them is worked
// out on each redraw. It relies on UpdateUI having switched the controls off.
void ItemDetailsPopup::DrawSkin(const QVItemData& item) {
    BarShadow->SetActive(true);
    DescText->GetNode().SetActive(false);
    // A set `skin` marks the build as done. Without this check a redraw after a purchase would add
    // a second picture and another row of badges.
    if (!skin) {
        // Only the picture component is disabled: the skin becomes a child of the Icon node and
        // would vanish if the node itself were switched off.
        if (auto* picture = Icon->Get<Picture>()) picture->SetEnabled(false);
        skin = &Icon->AddChild("Skin");
        skin->SetSize(reward_art::SkinViewSize).SetScale(SkinScale);
        skin->Add<Picture>(reward_art::SkinSprite(item.Id));
        const float n = static_cast<float>(item.SkillEffects.size());
        for (size_t i = 0; i < item.SkillEffects.size(); ++i) {
            QVSkillBadge& badge = BuildSkillBadge(*DescPanel);
            badge.Init(std::nullopt, item.SkillEffects[i], true);
            const float w = badge.GetNode().Size().x;
            // Centres the row on x = 0. With three badges 100 wide the row is 3 * 100 + 2 * 50 =
            // 400, so the centres land at -150, 0 and 150.
            badge.GetNode().SetPosition({w / 2 + (w + BadgeGap) * i - ((n - 1) * BadgeGap + w * n) / 2, BadgeY});
            badges.push_back(&badge);
        }
    }
    const QVProfile* profile = UserDataManager::Instance()->Profile();
    if (!profile) return;
    const bool unlocked = std::ranges::find(profile->UnLockedItemIds, itemId) != profile->UnLockedItemIds.end();
    const bool owned =
        std::ranges::any_of(profile->Inventory, [&](const InventoryItem& i) { return i.ItemId == itemId; });
    // The order decides which state wins: locked comes before active, and active before the price,
    // so a selected bar shows as active even if the inventory lacks it.
    if (!unlocked) {
        ActiveBadge->SetActive(true);
        ActiveText->SetText(Upper(Localized("locked")));
    } else if (profile->SelectedBar == itemId) {
        ActiveBadge->SetActive(true);
        ActiveText->SetText(Upper(Localized("active")));
    } else if (!owned) {
        BuyBtn->SetActive(true);
        CostText->SetText(std::to_string(item.Cost));
        // The amounts of 0 don't matter, since this Reward serves only to look up the sprite of
        // the cost's currency.
        if (auto* currency = BuyBtn->FindAnywhere("Icon"))
            if (auto* picture = currency->Get<Picture>())
                picture->SetSprite(reward_art::SpriteOf(Reward(item.CostType, 0, 0), nullptr));
    } else {
        SelectBtn->SetActive(true);
    }
}

// Once closing has begun, further taps are ignored, so the sound and Hide don't run twice.
void ItemDetailsPopup::BackClicked() {
    if (closedCalled) return;
    Play(&SoundManager::PlayMiniClick);
    if (Lights) Lights->CancelAnimateLights();
    Hide(true);
}

void ItemDetailsPopup::BuyClicked() {
    if (closedCalled) return;
    Play(&SoundManager::PlayClick);
    if (commands.BuySkin) commands.BuySkin(itemId);
}

void ItemDetailsPopup::SelectClicked() {
    if (closedCalled) return;
    Play(&SoundManager::PlayClick);
    if (commands.SelectBar) commands.SelectBar(itemId);
}

}  // namespace qv
