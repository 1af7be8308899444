/*
 * Shows a login streak as eight day slots around today's reward and runs the claim from the click
 * to the fly-in. Drawing reads the streak and the reward table from the shared user data store and
 * keeps a copy of today's entry, which the claim answer relies on, so UpdateUI has to run before
 * an answer is handled. A click sends the command and starts a timeout; the answer arrives as a
 * notification, and whichever comes first lifts the loading cover. Once closing has begun, clicks,
 * answers and timeouts are ignored.
 */
#include "popups/DailyBonusPopup/DailyBonusPopup.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/ExtensionMethods.h"
#include "frame/NotifType.h"
#include "frame/Notification.h"
#include "frame/NotificationCenter.h"
#include "frame/SoundManager.h"
#include "kit/Texts.h"
#include "menu/widgets/CurrencyPanel.h"
#include "model/ClaimDailyBonusData.h"
#include "model/RewardsAnimData.h"
#include "model/UserDataManager.h"

namespace qv {
namespace {

using QVConstants::NotifType;
using QVConstants::RewardType;
constexpr float ClaimedAlpha = 0.25f;
// Box rewards take their light from these indexes and not from the catalogue. CurrencyToday
// applies only to today's card, since SlotLights gives a currency 0 in the day slots.
constexpr LightRarity PastBox = 4, ComingBox = 5, CurrencyToday = 2;

using kit::Localized;

void SetShown(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}

// The result points into the table, so it is valid only while the table is unchanged. It is null
// when no entry has that day, and the first entry wins if a day occurs twice.
const DailyBonusReward* EntryFor(const std::vector<DailyBonusReward>& table, int day) {
    for (const DailyBonusReward& entry : table)
        if (entry.Day == day) return &entry;
    return nullptr;
}

/// A slot's light: items shine by rarity, boxes by `box`, currencies not at all.
LightRarity SlotLights(const Reward& reward, LightRarity box) {
    if (reward.RewardType == RewardType::box) return box;
    if (reward.RewardType != RewardType::item) return 0;
    const UserDataManager* store = UserDataManager::Instance();
    const QVAllItemsData* items = store ? const_cast<UserDataManager*>(store)->Items() : nullptr;
    const QVItemData* item = items ? items->Find(reward.ItemId) : nullptr;
    // An item missing from the catalogue still gets the common light, so its slot is drawn and
    // only the log tells of the gap.
    if (!item) {
        Log::Warning("Daily bonus item {} is not in the catalogue", reward.ItemId);
        return static_cast<LightRarity>(QVConstants::Rarity::common);
    }
    return static_cast<LightRarity>(item->Rarity);
}

}  // namespace

Color LightColor(LightRarity rarity) {
    if (rarity <= 0 || rarity > 5) return Color::Clear;
    return QVConstants::GetRarityColor(static_cast<QVConstants::Rarity>(rarity), 1);
}

// Hides every part until SetData picks a state, so a slot not yet filled shows neither a tick nor
// the empty mark.
void DailyBonusSlot::Awake() {
    SetShown(ClaimedIcon, false);
    SetShown(EmptyIcon, false);
    SetShown(Content, false);
    SetShown(LightsContainer, false);
    if (Content) Content->SetOpacity(1);
}

// Sets visibility, opacity and light for each state, so a slot can be filled again without traces
// of its last day. An empty slot returns before its icon and count are touched, because Content,
// which holds them, is hidden.
void DailyBonusSlot::SetData(std::string icon, std::string dayText, int itemCount, LightRarity rarity, State shown) {
    state = shown;
    lights = shown == State::Empty ? 0 : rarity;
    SetShown(Content, shown != State::Empty);
    SetShown(ClaimedIcon, shown == State::Claimed);
    SetShown(EmptyIcon, shown == State::Empty);
    if (Content) Content->SetOpacity(shown == State::Claimed ? ClaimedAlpha : 1);
    if (DayDetailText) DayDetailText->SetText(std::move(dayText));
    if (shown == State::Empty) {
        SetShown(LightsContainer, false);
        return;
    }
    if (Icon) Icon->SetSprite(icon);
    if (ItemCount) ItemCount->SetText("x" + std::to_string(itemCount));
    SetShown(LightsContainer, lights > 0);
    if (lights > 0 && Lights) {
        Lights->SetTint(LightColor(lights));
        AnimateLights();
    }
}

void DailyBonusSlot::AnimateLights() {
    if (Lights) Lights->AnimateLights();
}

void DailyBonusSlot::CancelAnimateLights() {
    if (Lights) Lights->CancelAnimateLights();
}

void DailyBonusPopup::Start() {
    subscribeNotification(NotifType::DBClaimed, &DailyBonusPopup::OnClaimed);
    Setup();
}

void DailyBonusPopup::Init(RewardSprites value, Commands wired) {
    sprites = std::move(value);
    commands = std::move(wired);
}

void DailyBonusPopup::Show() {
    // The cards are filled when the base class calls back, and the cover stays for one more
    // second. Today's light starts turning only as the cover lifts.
    QVPopupBase::Show([this] {
        UpdateUI();
        After(*this, 1s, [this] {
            HideLoadingLayout();
            if (CurrentLights && currentLights > 0) CurrentLights->AnimateLights();
        });
    });
}

// Writes the light through `rarity` on every path, even when the name is not found. A reward
// missing from the catalogue gives an empty name, so the card then reads just the amount, such as
// "x3 ".
std::string DailyBonusPopup::RewardName(const Reward& reward, LightRarity& rarity) const {
    UserDataManager* store = UserDataManager::Instance();
    if (reward.RewardType == RewardType::item) {
        const QVItemData* item = store && store->Items() ? store->Items()->Find(reward.ItemId) : nullptr;
        rarity = SlotLights(reward, 0);
        return item ? item->Title : std::string();
    }
    if (reward.RewardType == RewardType::box) {
        rarity = ComingBox;
        if (store && store->BoxPosibilities())
            for (const BoxPosibility& box : store->BoxPosibilities()->Boxes)
                if (box.Id == reward.ItemId) return Localized(box.Title);
        Log::Warning("Daily bonus box {} is not in the catalogue", reward.ItemId);
        return {};
    }
    rarity = CurrencyToday;
    return Localized(EnumName(reward.RewardType));
}

void DailyBonusPopup::UpdateUI() {
    UserDataManager* store = UserDataManager::Instance();
    const QVProfile* profile = store ? store->Profile() : nullptr;
    const DailyBonusRewards* rewards = store ? store->DBRewards() : nullptr;
    static const std::vector<DailyBonusReward> none;
    const std::vector<DailyBonusReward>& table = rewards ? rewards->DBRewards : none;
    // Today is one past the streak: a streak of 5 makes it day 6, with days 2 to 5 in the first
    // four slots and 7 to 10 in the last four. Without a profile today is day 1.
    const int today = (profile ? profile->DBData.Streak : 0) + 1;
    const std::string day = ExtensionMethods::ToQVUpper(Localized("day")) + " ";
    auto fill = [&](size_t slot, int d, bool past) {
        if (!Slots[slot]) return;
        const DailyBonusReward* entry = d >= 1 ? EntryFor(table, d) : nullptr;
        if (!entry) {
            // On day 1 the past slots ask for days -3 to 0, which do not exist, and coming days
            // beyond the table's size are past its end. Both stay empty without a warning; a gap
            // inside the table is logged.
            if (d >= 1 && (past || d <= static_cast<int>(table.size()))) Log::Warning("No daily bonus for day {}", d);
            Slots[slot]->SetData({}, {}, 0, 0, DailyBonusSlot::State::Empty);
            return;
        }
        Slots[slot]->SetData(sprites.For(entry->Reward), day + std::to_string(d), entry->Reward.Amount,
                             SlotLights(entry->Reward, past ? PastBox : ComingBox),
                             past ? DailyBonusSlot::State::Claimed : DailyBonusSlot::State::Coming);
    };
    for (int i = 0; i < 4; ++i) fill(i, today - 4 + i, true);
    for (int i = 0; i < 4; ++i) fill(4 + i, today + 1 + i, false);

    if (CurrentItemDayText) CurrentItemDayText->SetText(day + std::to_string(today));
    const DailyBonusReward* entry = EntryFor(table, today);
    // Kept as a copy, so OnClaimed does not depend on the store's table staying as it was when
    // drawn.
    currentReward = entry ? std::optional(*entry) : std::nullopt;
    currentLights = 0;
    if (!entry) {
        // Nothing to show or claim; the cover stays off and the claim is left to the server to refuse.
        Log::Warning("No daily bonus for today, day {}", today);
        if (CurrentItemIcon) CurrentItemIcon->GetNode().SetActive(false);
        if (CurrentItemDetailText) CurrentItemDetailText->SetText({});
    } else {
        const std::string name = RewardName(entry->Reward, currentLights);
        if (CurrentItemIcon) CurrentItemIcon->SetSprite(sprites.For(entry->Reward));
        if (CurrentItemDetailText)
            CurrentItemDetailText->SetText("x" + std::to_string(entry->Reward.Amount) + " " +
                                           ExtensionMethods::ToQVUpper(name));
    }
    if (currentLights > 0 && CurrentLights) CurrentLights->SetTint(LightColor(currentLights));
    SetShown(CurrentItemLights, currentLights > 0);
    // A box day opens in the reward presentation, so only other days wait for their fly-in here.
    if (entry && entry->Reward.RewardType != RewardType::box) PrepareRewardPanel(entry->Reward, false);
}

// The panel gets Hide as its callback, which is how the end of a fly-in closes the popup.
void DailyBonusPopup::PrepareRewardPanel(const Reward& reward, bool credited) {
    if (!RewardPanel) return;
    RewardPanel->Init(
        sprites.For(reward), reward, false, [this] { Hide(true); }, {}, false);
    if (credited) RewardPanel->StartBefore(reward.Amount);
}

// `waiting` goes up first, so a second click before the answer sends no second claim.
void DailyBonusPopup::ClaimClicked() {
    if (closedCalled || waiting) return;
    waiting = true;
    SetShown(ClaimBtn, false);
    ShowLoadingLayout();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayClick();
    if (commands.ClaimDailyBonus) commands.ClaimDailyBonus();
    patience = After(*this, ClaimPatience, [this] { ClaimTimedOut(); });
}

// Ends the wait but not the claim: OnClaimed does not look at `waiting`, so an answer that comes
// later is still shown.
void DailyBonusPopup::ClaimTimedOut() {
    if (!waiting || closedCalled) return;
    Log::Warning("The daily bonus claim had no answer");
    waiting = false;
    HideLoadingLayout();
    SetShown(ClaimBtn, true);
}

void DailyBonusPopup::CloseClicked() {
    if (closedCalled) return;
    patience.Cancel();
    Hide(true);
}

void DailyBonusPopup::OnClaimed(const Notification& notification) {
    if (closedCalled) return;
    const auto& answer = notification.DataAs<ClaimDailyBonusData>();
    waiting = false;
    patience.Cancel();
    HideLoadingLayout();
    if (answer.BoxRewards.Rewards.size() >= 2) {
        NotificationCenter::Post(this, NotifType::ShowBoxRewardsPopup, answer.BoxRewards);
        Hide(true);
        return;
    }
    // One reward flies from beside today's card into the popup's counter, which closes the popup once it has it.
    std::vector<Reward> flown;
    // On an ordinary day the entry already drawn in the card flies, whatever the answer lists. On
    // a box day, or when the table had no entry for today, the answer's own reward is used.
    if (currentReward && currentReward->Reward.RewardType != RewardType::box)
        flown = {currentReward->Reward};
    else if (!answer.BoxRewards.Rewards.empty())
        flown = answer.BoxRewards.Rewards;
    // With no reward or no counter there is no fly-in to close the popup, so it is closed here.
    if (flown.empty() || !RewardPanel) {
        Log::Warning("The daily bonus answer holds nothing to fly");
        Hide(true);
        return;
    }
    // A box day's one reward is known only now, and the store has already counted it.
    if (currentReward && currentReward->Reward.RewardType == RewardType::box) PrepareRewardPanel(flown.front(), true);
    const Vec2 from = CurrentItemIcon ? CurrentItemIcon->GetNode().WorldPosition() - Vec2{25, 0} : Vec2{};
    NotificationCenter::Post(this, NotifType::UpdateMiniHeaderWithAnim, RewardsAnimData(from, flown));
    // The icon waits 1 s and shrinks over 0.3 s, so it has left the card 1.3 s after the answer.
    if (CurrentItemIcon) Animate(CurrentItemIcon->GetNode(), *this).Scale(0, 0.3s).Delay(1s).Ease(InBack);
}

}  // namespace qv
