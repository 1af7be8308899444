/*
 * Keeps the inventory page in step with the user's profile and runs its booster picker. UpdateUI
 * redraws everything from the profile, while notifications about the selected bar or booster
 * redraw just the parts concerned. A tap on a slot fills the strip and opens the panel, a tap on a
 * booster sends the choice off, and the notification that follows redraws the slots and closes the
 * panel. The selected slot, the open flag and two tweens hold the picker's state. A pulse on the
 * upgrade button runs while some skill can be paid for and is stopped when the page is left.
 */
#include "menu/InventoryPage/InventoryPageController.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Picture.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "frame/ExtensionMethods.h"
#include "frame/NotifType.h"
#include "frame/Notification.h"
#include "frame/NotificationCenter.h"
#include "frame/QVConstants.h"
#include "frame/QVInnerScrollView.h"
#include "frame/SoundManager.h"
#include "frame/TooltipData.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "kit/ThemedButton.h"
#include "menu/widgets/BoosterSelectionItem.h"
#include "menu/widgets/BoosterStrip.h"
#include "menu/widgets/MainMenuHeader.h"
#include "menu/widgets/Place.h"
#include "menu/widgets/QVBoosterSlot.h"
#include "menu/widgets/QVPowerBadge.h"
#include "menu/widgets/QVSkillBadge.h"
#include "menu/widgets/RewardArt.h"
#include "model/QVAlertData.h"
#include "model/QVAllItemsData.h"
#include "model/QVProfile.h"
#include "model/SkillLevelsData.h"
#include "model/UserDataManager.h"
#include "net/WSAPI.h"

namespace qv {
namespace {

using QVConstants::NavigationType;
using QVConstants::NotifType;

constexpr int SlotCount = 4;
constexpr int SPTooltipWidth = 500;
constexpr float BarScale = 1.2f;
constexpr Seconds PulsePeriod = 1.5s;
constexpr Seconds PulseTime = 0.4s;
constexpr Seconds PanelTime = 0.3s;
constexpr Seconds FadeInTime = 0.3s;
constexpr Seconds FadeOutTime = 0.2s;

UserDataManager* Store() {
    return UserDataManager::Instance();
}

// Null while there is no store or no profile, so callers check it before use.
const QVProfile* Profile() {
    const UserDataManager* store = Store();
    return store ? store->Profile() : nullptr;
}

void Navigate(const Object* sender, std::vector<int> target) {
    NotificationCenter::Post(sender, NotifType::NavigateToMenu, std::move(target));
}

void Click() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayClick();
}

// An item that is not in the inventory counts as 0.
int CountOf(const QVProfile& p, int itemId) {
    for (const InventoryItem& entry : p.Inventory)
        if (entry.ItemId == itemId) return entry.Count;
    return 0;
}

template <class T>
std::vector<Node*> Nodes(const std::vector<Ref<T>>& row) {
    // An empty reference becomes a null entry instead of being dropped, so the list keeps the
    // row's length and order.
    std::vector<Node*> nodes;
    for (const Ref<T>& item : row) nodes.push_back(item ? &item->GetNode() : nullptr);
    return nodes;
}

/// The rarity's name on a tag of its colour.
void ShowRarity(Node& tag, QVConstants::Rarity rarity) {
    using QVConstants::Rarity;
    // Rarities not named here, the common case included, fall through to the green tag.
    const char* sprite = rarity == Rarity::rare        ? "ui/tag_blue"
                         : rarity == Rarity::epic      ? "ui/tag_gold"
                         : rarity == Rarity::legendary ? "ui/tag_red"
                         : rarity == Rarity::mythic    ? "ui/tag_violet"
                                                       : "ui/tag_green";
    if (auto* art = tag.Get<Picture>()) art->SetSprite(sprite);
    const std::string name = kit::LocalizedUpper("rarity_" + std::string(EnumName(rarity)));
    kit::Piece(tag).Text(name);
    // The width follows the translated name, so it is set from the same string as the text.
    tag.SetWidth(kit::TagWidth(name));
}

}  // namespace

// A MainScrollView that is already set is kept. Otherwise the search starts at the parent, so the
// page's own scroll view is not taken, and stops at the nearest ancestor that has one.
void InventoryPageController::Start() {
    // Horizontal drags that begin in the page move the pages.
    if (!MainScrollView)
        for (Node* at = GetNode().Parent(); at; at = at->Parent())
            if (at->Get<ScrollView>()) {
                MainScrollView = Ref<Node>(at);
                break;
            }
    if (ScrollPanel) ScrollPanel->MainScrollView = MainScrollView;
    // WhileAlive ties the handler to this controller, as the strip holds on to it.
    if (Strip) Strip->Chosen = WhileAlive(*this, [this](BoosterSelectionItem& item) { OnBoosterItemClicked(item); });
    Init();
    UpdateUI();
}

// A SelectBooster set beforehand is kept; the default one sends the choice to the server.
void InventoryPageController::Awake() {
    if (!SelectBooster)
        SelectBooster = [](int slot, int itemId) {
            if (WSAPI* api = WSAPI::Instance()) api->SelectBooster(slot, itemId);
        };
    subscribeNotification(NotifType::SelectedBoosterChanged, &InventoryPageController::SelectedBoosterChanged);
    subscribeNotification(NotifType::UnlockedBoosterSlot, &InventoryPageController::SlotUnlocked);
    subscribeNotification(NotifType::SelectedBarChanged, &InventoryPageController::SelectedBarChanged);
}

void InventoryPageController::Init() {
    if (PageHeader) PageHeader->SetHeaderType(QVConstants::HeaderType::inventory);
}

// The order counts. DecideSlotUnlock sets the flag that UpdateBoosterSlots reads, and the rows
// must be laid out before UpdateSkills copies the badges' x to their names. Without a profile
// nothing is touched, and the first layout waits for a later call.
void InventoryPageController::UpdateUI() {
    const QVProfile* p = Profile();
    if (!p) return;
    DecideSlotUnlock(*p);
    if (PageHeader) PageHeader->UpdateUI(*p, IsSelected);
    if (BestTrophyText) BestTrophyText->SetText(std::to_string(p->BestTrophy));
    if (TotalMatchesText) TotalMatchesText->SetText(std::to_string(p->TotalMatch));
    if (TotalWonText) TotalWonText->SetText(std::to_string(p->TotalWon));
    // Whole percent, rounded down: 2 wins in 3 matches give 66. With no matches it shows 0 and
    // avoids dividing by zero.
    if (WinRateText)
        WinRateText->SetText(QVConstants::FormatPercent(p->TotalMatch <= 0 ? 0 : p->TotalWon * 100 / p->TotalMatch));
    if (isFirst) {
        LayoutRows();
        isFirst = false;
    }
    UpdatePowerBadge(*p);
    UpdateBoosterSlots(*p);
    UpdateSkills(*p);
    UpdateSelectedBar(p->SelectedBar);
}

void InventoryPageController::LayoutRows() {
    menu::SpreadRow(Nodes(SkillBadges));
    menu::SpreadRow(Nodes(BoosterSlots));
}

void InventoryPageController::UpdateHeader(bool animate) {
    const QVProfile* p = Profile();
    if (PageHeader && p) PageHeader->UpdateUI(*p, animate);
}

void InventoryPageController::UpdateNewBoosterBadge(bool shown) {
    if (NewBoosterBadge) NewBoosterBadge->SetActive(shown);
}

void InventoryPageController::UpdateNewSkinBadge(bool shown) {
    if (NewSkinBadge) NewSkinBadge->SetActive(shown);
}

void InventoryPageController::UpdatePowerBadge(const QVProfile& p) {
    const int tier = QVPowerBadge::Tier(p.Power);
    // The tier is used as an index without a check, so it has to stay within the colour table.
    if (BarPowerLight)
        if (auto* light = BarPowerLight->Get<Picture>())
            light->SetColor(QVConstants::ToColor(QVConstants::BAR_POWER_TIER_COLORS[tier]));
    // The sum with the skin's share is cut to a whole number: 120 and 7.5 show as 127.
    if (PowerBadge) PowerBadge->SetData(static_cast<int>(static_cast<float>(p.Power) + p.PowerFromBarSkin), true);
}

void InventoryPageController::UpdateSkills(const QVProfile& p) {
    if (SPCountText) SPCountText->SetText(std::to_string(p.SkillPoints));
    UserDataManager* store = Store();
    const QVItemData* bar = store ? reward_art::FindItem(store->Items(), p.SelectedBar) : nullptr;
    const SkillLevelsData* table = store ? store->SkillLevels() : nullptr;
    // Starts over on each call and becomes true as soon as one skill can be paid for.
    canUpgrade = false;
    for (std::size_t i = 0; i < p.SkillLevels.size(); ++i) {
        const UserSkillLevel& s = p.SkillLevels[i];
        // Stays empty if the selected bar is unknown or has no effect on this skill; otherwise the
        // first matching effect counts.
        std::optional<QVSkillEffectData> effect;
        if (bar)
            for (const QVSkillEffectData& e : bar->SkillEffects)
                if (e.SkillType == s.SkillType) {
                    effect = e;
                    break;
                }
        if (i < SkillBadges.size() && SkillBadges[i]) SkillBadges[i]->Init(s, effect, false);
        if (i < SkillNames.size() && SkillNames[i] && i < SkillBadges.size() && SkillBadges[i]) {
            SkillNames[i]->SetText(kit::LocalizedUpper("skill_" + std::string(EnumName(s.SkillType)) + "_title"));
            SkillNames[i]->GetNode().SetX(SkillBadges[i]->GetNode().Position().x);
        }
        // Placed after the badge and name, so these are still filled for the remaining skills once
        // an affordable one is found.
        if (canUpgrade || !table) continue;
        // Looks up the skill's present level, whose row holds the price of the next. If that is 3
        // points and 500 coins, a player with 3 and 500 can upgrade, one with 2 points cannot. A
        // level missing from the table leaves canUpgrade false.
        const auto row = std::ranges::find_if(
            table->Levels, [&s](const QVSkillLevel& l) { return l.SkillType == s.SkillType && l.Level == s.Level; });
        // A skill at its last level costs nothing more and offers nothing more.
        if (row != table->Levels.end())
            canUpgrade = row->SPForNext > 0 && p.SkillPoints >= row->SPForNext && p.Coin >= row->UpgradeCost;
    }
    if (UpgradeSkillsRedAlert) UpgradeSkillsRedAlert->SetActive(canUpgrade);
    if (canUpgrade)
        HearthBeatUpgradeBtn();
    else
        StopHeartBeatUpgradeBtn();
    if (UpgradeBtnText) UpgradeBtnText->GetNode().SetOpacity(canUpgrade ? 1 : 0.5f);
    // Grey while nothing can be paid for, yet still the way to the skills.
    if (UpgradeBtn)
        if (auto* face = UpgradeBtn->Get<kit::ThemedButton>()) {
            face->SetDisabled(!canUpgrade);
            // Set after SetDisabled, so that the button's taps stay on whatever its look.
            face->SetInteractable(true);
        }
}

void InventoryPageController::UpdateSelectedBar(int itemId) {
    // The old skin goes before the new one is made, and the reference is cleared so that it never
    // points to a destroyed node when BarImg is missing.
    if (skin) skin->Destroy();
    skin = nullptr;
    if (BarImg) skin = Ref<Node>(&reward_art::ShowSkin(*BarImg, "Skin", itemId, BarScale));
    UserDataManager* store = Store();
    const QVItemData* item = store ? reward_art::FindItem(store->Items(), itemId) : nullptr;
    // An item that is not found leaves an empty title and hides the rarity tag.
    if (BarTitle) BarTitle->SetText(item ? ExtensionMethods::ToQVUpper(item->Title) : std::string());
    if (BarRarityTag) {
        BarRarityTag->SetActive(item != nullptr);
        if (item) ShowRarity(*BarRarityTag, item->Rarity);
    }
}

void InventoryPageController::HearthBeatUpgradeBtn() {
    // Cancelling first keeps repeated calls from stacking timers; each call starts the period
    // anew.
    heartBeatTween.Cancel();
    // With this check PageSelected can call the method without knowing whether an upgrade is
    // affordable.
    if (!canUpgrade || !UpgradeBtn) return;
    heartBeatTween = Every(*this, PulsePeriod, [this] {
        // Two ping-pong loops take the button up to 1.15 and back. At 0.4 s each they need 0.8 s
        // of the 1.5 s period, so one beat is over before the next begins.
        Animate(UpgradeBtn, *this).Scale(1.15f, PulseTime).Ease(OutBack).Loops(2, LoopMode::PingPong);
    });
}

void InventoryPageController::StopHeartBeatUpgradeBtn() {
    // Just the repeating timer is held here; a beat already under way is a tween of its own and
    // runs to its end.
    heartBeatTween.Cancel();
}

void InventoryPageController::PauseAnims() {
    StopHeartBeatUpgradeBtn();
}

void InventoryPageController::PageSelected() {
    QVMainPageBase::PageSelected();
    HearthBeatUpgradeBtn();
    // The unlock animation waits until the page is in view. The flag is cleared once it has
    // started, so it plays a single time.
    if (willUnlockSlotAnimShow && BoosterSlots.size() > QVBoosterSlot::TrophySlot &&
        BoosterSlots[QVBoosterSlot::TrophySlot]) {
        BoosterSlots[QVBoosterSlot::TrophySlot]->StartUnlockedAnim({});
        willUnlockSlotAnimShow = false;
    }
}

void InventoryPageController::PageDeSelected() {
    QVMainPageBase::PageDeSelected();
    StopHeartBeatUpgradeBtn();
    // Back to the top, so the next visit begins there.
    if (ScrollPanel) ScrollPanel->SetNormalizedPosition({0, 1});
}

void InventoryPageController::ChangeBarClicked() {
    Click();
    Navigate(this, {static_cast<int>(NavigationType::bars_popup)});
}

void InventoryPageController::UpgradeClicked() {
    Click();
    Navigate(this, {static_cast<int>(NavigationType::skill_upgrade)});
}

void InventoryPageController::BoosterDetailClicked() {
    Navigate(this, {static_cast<int>(NavigationType::boosters_popup), 0});
}

void InventoryPageController::BuyBoosterButtonClicked() {
    Navigate(this, {static_cast<int>(NavigationType::shop_booster_section)});
}

void InventoryPageController::SPClicked() {
    NotificationCenter::Post(
        this, NotifType::ShowToolTip,
        TooltipData{kit::Localized("tt_sp_title"), kit::Localized("tt_sp_desc"), SPImage, SPTooltipWidth});
}

// The booster row.

void InventoryPageController::DecideSlotUnlock(const QVProfile& p) {
    UserDataManager* store = Store();
    // While an animation is pending the counts are not compared again. With 2 stored and 3 in the
    // profile the flag is raised and 3 is stored; a second comparison, 3 against 3, would drop the
    // flag before the page was ever shown.
    if (!willUnlockSlotAnimShow && store) {
        willUnlockSlotAnimShow = store->LastBoosterSlotCount() < p.BoosterSlotCount;
        store->SetLastBoosterSlotCount(p.BoosterSlotCount);
    }
    // The gem slot plays its own animation on the server's answer.
    if (p.BoosterSlotCount >= SlotCount) willUnlockSlotAnimShow = false;
}

void InventoryPageController::UpdateBoosterSlots(const QVProfile& p) {
    for (int i = 0; i < SlotCount && i < static_cast<int>(BoosterSlots.size()); ++i) {
        if (!BoosterSlots[i]) continue;
        const bool open = i < p.BoosterSlotCount;
        // -1 stands for no booster, be it that the slot is locked or that nothing is chosen for
        // it; count and icon then stay empty too.
        const int id = open && i < static_cast<int>(p.SelectedBoosters.size()) ? p.SelectedBoosters[i] : -1;
        // Marks the trophy slot as open in the profile while its unlock animation is still to be
        // played.
        const bool waiting = open && i == QVBoosterSlot::TrophySlot && willUnlockSlotAnimShow;
        UserDataManager* store = Store();
        const std::string icon =
            id == -1 ? std::string() : reward_art::ItemSprite(id, store ? store->Items() : nullptr);
        BoosterSlots[i]->Init(i, !open, id, id == -1 ? 0 : CountOf(p, id),
                              WhileAlive(*this, [this](int slot) { BoosterClicked(slot); }), icon, true, waiting);
    }
    // Each redraw of the slots also ends the picking: the selection is dropped and the panel
    // closes.
    CloseBoostersSelectionPanel();
}

void InventoryPageController::BoosterClicked(int slot) {
    NotificationCenter::Post(this, NotifType::NewBoosterRefreshed);
    // Remembered for OnBoosterItemClicked, which sends it along with the chosen booster.
    selectedBoosterSlot = slot;
    for (const Ref<QVBoosterSlot>& view : BoosterSlots) {
        if (!view) continue;
        if (view->GetSlotId() == slot)
            view->SetSelected(WhileAlive(*this, [this] {
                if (Strip) Strip->ShakeBoosters();
            }));
        else
            view->SetUnselected();
    }
    // With the strip already open a tap merely moves the selection to another slot; the strip is
    // neither refilled nor opened again.
    if (!isBoostersSelectionPanelOpen) CreateAvailableBoosters([this] { OpenBoostersSelectionPanel(); });
}

// A missing profile or strip counts as no boosters made, and the buy button is shown in their
// place.
void InventoryPageController::CreateAvailableBoosters(Callback onComplete) {
    const QVProfile* p = Profile();
    const int made = p && Strip ? Strip->CreateAvailableBoosters(*p, true) : 0;
    Invoke(onComplete);
    if (BuyBoosterBtn) BuyBoosterBtn->SetActive(made == 0);
}

void InventoryPageController::SetPanelHeight(float height) {
    if (BoostersPanel) BoostersPanel->SetHeight(height);
    // The shadow follows the height in a straight line: 0 at the closed height, 0.5 halfway and 1
    // at the open height.
    if (BoostersPanelShadow)
        BoostersPanelShadow->SetOpacity((height - PanelClosedHeight) / (PanelOpenHeight - PanelClosedHeight));
}

void InventoryPageController::SetStripTakesPointer(bool takes) {
    if (Group* group = BoostersPanelFadeGroup ? BoostersPanelFadeGroup->Get<Group>() : nullptr)
        group->blocksPointer = takes;
}

void InventoryPageController::OpenBoostersSelectionPanel() {
    // Both tweens are cancelled before a new run, so that an unfinished closing cannot pull
    // against the opening.
    panelTween.Cancel();
    fadeTween.Cancel();
    panelTween =
        Animate(GetNode(), *this)
            .Value(PanelClosedHeight, PanelOpenHeight, PanelTime, [this](float value) { SetPanelHeight(value); })
            .Ease(OutQuart)
            .Then([this] {
                if (!BoostersPanelFadeGroup) return;
                BoostersPanelFadeGroup->SetActive(true);
                // The strip shows as it fades in but takes the pointer only once it stands whole.
                SetStripTakesPointer(false);
                fadeTween = Animate(BoostersPanelFadeGroup, *this).Alpha(1, FadeInTime).Ease(OutQuart).Then([this] {
                    SetStripTakesPointer(true);
                    // Set only at the end of the fade. Until then Update ignores presses outside,
                    // so the opening cannot be cut short by them.
                    isBoostersSelectionPanelOpen = true;
                });
            });
}

// Runs the opening backwards: the strip fades out first, then the panel shrinks. It may also be
// called when no slot is selected or the panel is already closed.
void InventoryPageController::CloseBoostersSelectionPanel() {
    if (selectedBoosterSlot >= 0 && selectedBoosterSlot < static_cast<int>(BoosterSlots.size()) &&
        BoosterSlots[selectedBoosterSlot])
        BoosterSlots[selectedBoosterSlot]->SetUnselected();
    selectedBoosterSlot = -1;
    panelTween.Cancel();
    fadeTween.Cancel();
    auto shrink = [this] {
        // Starts from the present height, as the closing may interrupt a panel that is only partly
        // grown.
        const float from = BoostersPanel ? BoostersPanel->Size().y : PanelOpenHeight;
        panelTween = Animate(GetNode(), *this)
                         .Value(from, PanelClosedHeight, PanelTime, [this](float value) { SetPanelHeight(value); })
                         .Ease(OutQuart)
                         .Then([this] {
                             if (BoostersPanelFadeGroup) BoostersPanelFadeGroup->SetActive(false);
                             isBoostersSelectionPanelOpen = false;
                             // The strip is emptied once its group is hidden, so the boosters do
                             // not vanish before the player's eyes.
                             if (Strip) Strip->Clear();
                         });
    };
    // Without the group there is nothing to fade, and the panel shrinks at once.
    if (!BoostersPanelFadeGroup) return shrink();
    fadeTween = Animate(BoostersPanelFadeGroup, *this).Alpha(0, FadeOutTime).Ease(OutQuart).Then(shrink);
}

// Needs a selected slot and clears it after the choice, so a second tap on the strip does nothing
// until a slot is tapped again. The panel is not closed here but by SelectedBoosterChanged,
// through UpdateBoosterSlots.
void InventoryPageController::OnBoosterItemClicked(BoosterSelectionItem& item) {
    if (selectedBoosterSlot == -1) return;
    if (SelectBooster) SelectBooster(selectedBoosterSlot, item.GetBoosterId());
    for (const Ref<QVBoosterSlot>& view : BoosterSlots)
        if (view) view->SetUnselected();
    selectedBoosterSlot = -1;
}

void InventoryPageController::Update(float) {
    // A press outside the booster panel closes the open strip; the press still reaches what lies there.
    Engine* engine = Engine::Current();
    if (!engine || !isBoostersSelectionPanelOpen || !BoostersPanel) return;
    const PointerRouter& pointer = engine->GetPointer();
    if (pointer.PressedThisFrame() && !BoostersPanel->ScreenRect().Contains(pointer.PressPosition()))
        CloseBoostersSelectionPanel();
}

void InventoryPageController::SelectedBoosterChanged(const Notification&) {
    // The notification carries nothing that is read here; the slots are redrawn from the profile.
    if (const QVProfile* p = Profile()) UpdateBoosterSlots(*p);
}

// The bar's skin adds to the power and its effects show on the skill badges, so these are redrawn
// along with the bar.
void InventoryPageController::SelectedBarChanged(const Notification&) {
    const QVProfile* p = Profile();
    if (!p) return;
    UpdateSelectedBar(p->SelectedBar);
    UpdatePowerBadge(*p);
    UpdateSkills(*p);
}

void InventoryPageController::SlotUnlocked(const Notification&) {
    if (BoosterSlots.size() <= QVBoosterSlot::GemSlot || !BoosterSlots[QVBoosterSlot::GemSlot]) return;
    // The success popup is posted from the animation's callback, not together with its start, and
    // only while this controller lives.
    BoosterSlots[QVBoosterSlot::GemSlot]->StartUnlockedAnim(WhileAlive(*this, [this] {
        NotificationCenter::Post(
            this, NotifType::ShowAlertPopup,
            QVAlertData(QVConstants::AlertType::successful, kit::Localized("slot_unlock_successful"),
                        QVConstants::AlertActionType::ok));
    }));
}

}  // namespace qv
