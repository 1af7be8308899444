/*
 * Builds a booster slot and switches its layers between locked, empty and filled. BuildBoosterSlot
 * creates the nodes and hands them to the component; Init then stores the slot's data and draws it
 * through UpdateUI, which leaves the locked look to LockSlot. Being locked and waiting for the
 * unlock animation are separate flags: both draw the lock, but only the first blocks the owner's
 * callback. Taps arrive in ItemSelected, while the owner drives the selection frame and the unlock
 * animation.
 */
#include "menu/widgets/QVBoosterSlot.h"

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/TooltipData.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "model/QVProfile.h"
#include "model/UserDataManager.h"
#include "net/WSAPI.h"

namespace qv {
namespace {

constexpr int TooltipWidth = 300;
constexpr Seconds FrameTime = 0.2s;
constexpr Seconds UnlockStep = 0.3s;

const QVProfile* Profile() {
    const UserDataManager* store = UserDataManager::Instance();
    return store ? store->Profile() : nullptr;
}

// Null until the store exists and its parameters have been set, so callers must be ready to draw
// without prices.
const QVParams* Params() {
    const UserDataManager* store = UserDataManager::Instance();
    return store && store->Params ? &*store->Params : nullptr;
}

// Lets a slot be built without some of its layers: an unset reference is skipped.
void Show(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}

}  // namespace

std::string QVBoosterSlot::CountLabel(int count) {
    return count > 9 ? std::string("9+") : std::to_string(count);
}

// Can be called again to refill a slot. All fields are set before UpdateUI reads them; the
// selection frame is left as it stands.
void QVBoosterSlot::Init(int slotIndex, bool isLocked, int id, int owned, std::function<void(int)> onSelected,
                         std::string icon, bool withCount, bool waitForUnlock) {
    slot = slotIndex;
    locked = isLocked;
    boosterId = id;
    count = owned;
    selected = std::move(onSelected);
    iconSprite = std::move(icon);
    showCount = withCount;
    willUnlockAnimShow = waitForUnlock;
    // The frame stands in for the count, so just one of the two is meant to show.
    Show(Frame, !showCount);
    // A handler set before Init is kept. The default looks the socket up at the tap, so it need
    // not exist yet when the slot is filled.
    if (!UnlockSlot)
        UnlockSlot = [] {
            if (WSAPI* api = WSAPI::Instance()) api->UnlockBoosterSlot();
        };
    UpdateUI();
}

void QVBoosterSlot::UpdateUI() {
    // Returns before the icon and count are touched; they are filled in by the next UpdateUI that
    // finds the slot open.
    if (locked || willUnlockAnimShow) return LockSlot();
    Show(LockedImg, false);
    const bool empty = IsEmpty();
    Show(Empty, empty);
    Show(EmptyPlusImg, empty);
    Show(Full, !empty);
    Show(ChangeIcon, !empty);
    if (empty) return;
    if (Icon) Icon->SetSprite(iconSprite);
    if (CountText) {
        CountText->SetText(CountLabel(count));
        // Hides the whole tag where there is one, else just the text's own node, so that no empty
        // pill stays behind.
        Show(CountTag ? CountTag : Ref<Node>(&CountText->GetNode()), showCount);
    }
}

void QVBoosterSlot::LockSlot() {
    const QVParams* params = Params();
    const QVProfile* profile = Profile();
    // Without parameters the price keeps its previous text, but the layers below are still
    // switched to locked.
    if (UnlockAmountText && params) {
        if (UnlockIcon) UnlockIcon->SetSprite(slot == GemSlot ? "icons/gem" : "icons/trophy");
        if (slot == GemSlot) {
            UnlockAmountText->SetText(std::to_string(params->SlotGemAmount));
            // The price stands out once it can be paid.
            const bool payable = profile && profile->BoosterSlotCount == 3 && profile->Gem >= params->SlotGemAmount;
            // Payable needs the third slot to be open already: with three slots and a price of 50,
            // holding exactly 50 gems is enough.
            UnlockAmountText->SetColor(payable ? Color::White : kit::palette::TextSecondary);
        } else if (slot == TrophySlot) {
            UnlockAmountText->SetText(std::to_string(params->NewSlotTrophy));
        }
    }
    // The empty well stays on beneath the lock, while the plus is hidden so that the two don't
    // overlap.
    Show(LockedImg, true);
    Show(ChangeIcon, false);
    Show(Empty, true);
    Show(EmptyPlusImg, false);
    Show(Full, false);
}

void QVBoosterSlot::ItemSelected() {
    // A slot that waits for its unlock animation is already open: only its look is still locked.
    if (!locked) {
        if (selected) selected(slot);
        return;
    }
    const QVProfile* profile = Profile();
    if (!profile) return;
    // The number of open slots decides, not which slot was tapped: while there are two, the fourth
    // slot also explains the trophies, since the third has to open first.
    if (profile->BoosterSlotCount == 2) {
        const QVParams* params = Params();
        const std::string trophies = params ? std::to_string(params->NewSlotTrophy) : std::string("0");
        NotificationCenter::Post(
            this, QVConstants::NotifType::ShowToolTip,
            TooltipData{kit::LocalizedUpper("booster_slot_locked_title"),
                        kit::Localized("booster_slot_locked_desc", {trophies}), Ref<Node>(&GetNode()), TooltipWidth});
    } else if (profile->BoosterSlotCount == 3 && UnlockSlot) {
        // The server checks the gems; a shortfall comes back as the way to the shop.
        UnlockSlot();
    }
}

void QVBoosterSlot::SetSelected(Callback onAnimationComplete) {
    Show(ChangeIcon, false);
    // Runs the callback even without a frame, so that whatever the owner chained to it still
    // happens.
    if (!SelectedFrame) return Invoke(onAnimationComplete);
    // Stops tweens of an earlier selection, which would otherwise go on writing the scale and
    // opacity set below.
    frameScale.Cancel();
    frameAlpha.Cancel();
    SelectedFrame->SetScale(3).SetOpacity(0).SetActive(true);
    frameScale = Animate(SelectedFrame, *this).Scale(1, FrameTime).Ease(OutQuart);
    // Both tweens last equally long, so the callback on the fade also marks the end of the
    // scaling.
    frameAlpha = Animate(SelectedFrame, *this).Alpha(1, FrameTime).Ease(OutQuart).Then(std::move(onAnimationComplete));
}

void QVBoosterSlot::SetUnselected() {
    frameScale.Cancel();
    frameAlpha.Cancel();
    // The swap icon returns just for an open slot that holds a booster, the same condition under
    // which UpdateUI shows it.
    Show(ChangeIcon, !locked && !willUnlockAnimShow && !IsEmpty());
    Show(SelectedFrame, false);
}

void QVBoosterSlot::StartUnlockedAnim(Callback onComplete) {
    // Made transparent before it is activated, or the plus would flash up through the fading lock.
    if (PlusFadeGroup) PlusFadeGroup->SetOpacity(0);
    Show(EmptyPlusImg, true);
    // Clears only the waiting flag; a slot that Init marked as locked stays locked to taps.
    willUnlockAnimShow = false;
    if (!LockedImg || !LockFadeGroup) return Invoke(onComplete);
    LockFadeGroup->SetOpacity(1);
    Animate(LockedImg, *this).Scale(1.2f, UnlockStep);
    Animate(LockFadeGroup, *this).Alpha(0, UnlockStep).Then([this, onComplete = std::move(onComplete)] {
        LockedImg->SetActive(false);
        // Scale and opacity go back to normal once the lock is hidden, because LockSlot merely
        // activates it and would otherwise show it swollen or invisible.
        LockedImg->SetScale(1);
        LockFadeGroup->SetOpacity(1);
        if (!PlusFadeGroup) return Invoke(onComplete);
        Animate(PlusFadeGroup, *this).Alpha(1, UnlockStep).Then(onComplete);
    });
}

QVBoosterSlot& BuildBoosterSlot(Node& parent, float side) {
    Node& node = parent.AddChild("BoosterSlot");
    node.SetSize({side, side});
    // Draws nothing, yet covers the full square of the node that carries the button.
    node.Add<Picture>().SetColor(Color::White.WithAlpha(0));
    auto& slot = node.Add<QVBoosterSlot>();
    const Vec2 size{side, side};

    slot.Empty = kit::Well(node, size).Name("Empty");
    auto full = kit::Piece(node.AddChild("Full"));
    full.GetNode().SetSize(size);
    // The card art is stretched to the square instead of keeping its own proportions.
    kit::Icon(full, kit::CardSprite(kit::Rarity::Rare), size).GetNode().Get<Picture>()->preserveAspect = false;
    kit::Rays(full, side * 0.9f, kit::palette::Me).Opacity(0.35f);
    slot.Full = full;
    slot.Icon = kit::Icon(full, "icons/symbol_gift", {side * 0.68f, side * 0.68f}).Name("Icon").At({0, 6});
    auto count = kit::Tag(full, "0", kit::Violet).Name("Count").At({side * 0.3f, -side * 0.4f});
    // Text and tag come from the same piece: one is written to, the other shown or hidden as a
    // whole.
    slot.CountText = count;
    slot.CountTag = count;

    Node& plusGroup = node.AddChild("PlusFadeGroup");
    plusGroup.SetSize(size);
    slot.PlusFadeGroup = Ref<Node>(&plusGroup);
    auto plus = kit::Piece(plusGroup.AddChild("EmptyPlusImg"));
    plus.GetNode().SetSize(size);
    // Drawn, not pressable: the whole slot takes the tap.
    auto face = kit::Icon(plus, "ui/button_green", {side * 0.4f, side * 0.4f}).At({0, side * 0.1f});
    face.GetNode().Get<Picture>()->preserveAspect = false;
    kit::Icon(plus, "icons/symbol_plus", {side * 0.26f, side * 0.26f}).At({0, side * 0.11f});
    kit::Label(plus, kit::LocalizedUpper("booster_slot_add"), kit::TextRole::Caption, kit::palette::TextSecondary)
        .Size({side - 20, 36})
        .At({0, -side * 0.3f});
    slot.EmptyPlusImg = plus;

    Node& lockGroup = node.AddChild("LockFadeGroup");
    lockGroup.SetSize(size);
    slot.LockFadeGroup = Ref<Node>(&lockGroup);
    auto lock = kit::Piece(lockGroup.AddChild("LockedImg"));
    lock.GetNode().SetSize(size);
    kit::Icon(lock, "icons/symbol_lock", {side * 0.38f, side * 0.38f}).At({0, side * 0.14f});
    auto price =
        kit::Amount(lock, "icons/gem", "0", side * 0.7f).Name("UnlockAmount").At({side * 0.05f, -side * 0.26f});
    slot.UnlockAmountText = price;
    // LockSlot needs the picture inside the price pill to swap the gem for a trophy on the third
    // slot.
    if (Node* icon = price.GetNode().Find("Icon")) slot.UnlockIcon = Ref<Picture>(icon->Get<Picture>());
    slot.LockedImg = lock;

    // The frame of a slot without a count lies behind its booster.
    auto frame = kit::Icon(node, "ui/slot_empty", size).Name("Frame").Active(false);
    frame.GetNode().Get<Picture>()->preserveAspect = false;
    // Index 1 puts the frame right after the empty well and before the full layer. The selection
    // frame later goes to index 0, behind them all, so these two calls depend on the order in
    // which the children are added.
    frame.GetNode().SetSiblingIndex(1);
    slot.Frame = frame;
    slot.ChangeIcon =
        kit::Icon(node, "icons/symbol_swap", {44, 44}).Name("ChangeIcon").At({side * 0.38f, side * 0.38f});
    // A green rim just outside the slot, over a soft light.
    auto selectedFrame =
        kit::Panel(node, {side * 1.12f, side * 1.12f}, kit::Look::Claimable).Name("SelectedFrame").Active(false);
    kit::Glow(selectedFrame, side * 1.8f, kit::palette::Positive).Opacity(0.6f);
    selectedFrame.GetNode().SetSiblingIndex(0);
    slot.SelectedFrame = selectedFrame;
    node.Add<Button>().OnClick(slot, &QVBoosterSlot::ItemSelected);
    return slot;
}

}  // namespace qv
