/*
 * Runs the level-up screen on a fixed timeline and hands over the rewards on Claim. Init stores
 * the data, writes the old level and starts the entrance; timers then release the two rocket
 * groups, turn the number over, grow the planet and bring in the rewards. FixedUpdate moves the
 * rockets whose group flag is set. Claim needs the flags set by both the entrance and ShowRewards;
 * it posts the rewards, fades the screen and then gives up its node.
 */
#include "popups/LevelUpPopup/QVLevelUpPopup.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/SoundManager.h"
#include "model/BoxRewards.h"
#include "model/UserDataManager.h"
#include "popups/LevelUpPopup/QVLevelUpRewardItem.h"
#include "popups/Shared/PopupSound.h"

namespace qv {
namespace {

using QVConstants::NotifType;
using QVConstants::RewardType;
// Units per FixedUpdate call, not per second, so the rockets' speed depends on the fixed step.
constexpr float FirstGroupStep = 5, SecondGroupStep = 4;
constexpr float PlanetScale = 1.3f;
constexpr float RewardGap = 0.1f;

}  // namespace

void QVLevelUpPopup::Awake() {
    for (const Ref<Node>& rocket : Rockets)
        if (rocket) rocket->SetActive(false);
    if (BottomItemsFadeGroup) BottomItemsFadeGroup->SetOpacity(0);
}

void QVLevelUpPopup::Init(int level, std::vector<std::string> currencySprites, std::vector<std::string> itemSprites,
                          std::vector<Reward> rewards) {
    _level = level;
    _currencySprites = std::move(currencySprites);
    _itemSprites = std::move(itemSprites);
    _rewards = std::move(rewards);
    // The entrance starts on the level before: for level 7 it shows 6, and Show later swaps in the
    // 7.
    if (LevelText) LevelText->SetText(std::to_string(level - 1));
    Show();
}

void QVLevelUpPopup::Show() {
    GetNode().SetActive(true);
    if (Orbit) {
        Orbit->SetScale(0);
        Animate(Orbit, *this).Scale(1, 0.4s).Ease(InQuart).Then([this] {
            NotificationCenter::Post(this, NotifType::PopupOpened, false);
        });
    }
    popups::Play(&SoundManager::PlayPopupBounceIn);
    // Times from the start: at 0.3 s the first rockets, the planet and the number begin; at 0.3 +
    // 0.7 = 1 s the second rockets follow, together with the rewards.
    After(*this, 0.3s, [this] {
        canPart1RocketsMove = true;
        if (LevelText) {
            Animate(LevelText->GetNode(), *this).Scale(0, 0.4s).Delay(0.5s).Ease(OutQuart).Then([this] {
                // The text changes while its scale is 0, at 0.3 + 0.5 + 0.4 = 1.2 s, so the swap
                // itself is not seen.
                LevelText->SetText(std::to_string(_level));
                Animate(LevelText->GetNode(), *this).Scale(1.2f, 0.4s).Ease(OutBack);
            });
        }
        if (Planet) {
            // The tween is kept so that ClaimClicked can stop it if the planet is still growing.
            planetGrow = Animate(Planet, *this).Scale(PlanetScale, 1.7s);
            if (PlanetCurve) planetGrow.Ease(PlanetCurve);
        }
        _isInteractable = true;
        After(*this, 0.7s, [this] { canPart2RocketsMove = true; });
    });
    After(*this, 1s, [this] { ShowRewards(); });
}

// Returns a pointer into this popup's own lists, or null when the index is out of range. Item ids
// count from 1: item 3 takes index 2, while id 0 gives -1 and so null. Types without a case of
// their own use the first currency picture.
const std::string* QVLevelUpPopup::RewardSprite(const Reward& reward) const {
    const auto pick = [](const std::vector<std::string>& sprites, long index) {
        return index >= 0 && index < static_cast<long>(sprites.size()) ? &sprites[index] : nullptr;
    };
    switch (reward.RewardType) {
        case RewardType::gem: return pick(_currencySprites, 1);
        case RewardType::sp: return pick(_currencySprites, 2);
        case RewardType::item: return pick(_itemSprites, static_cast<long>(reward.ItemId) - 1);
        default: return pick(_currencySprites, 0);
    }
}

void QVLevelUpPopup::ShowRewards() {
    if (BottomItemsFadeGroup) Animate(BottomItemsFadeGroup, *this).Alpha(1, 0.5s);
    // Set before the early return, so Claim works even when no reward cells can be made.
    bottomInteractive = true;
    if (!LevelUpRewardItemRef || !ItemsContainer) return;
    int shown = 0;
    for (const Reward& reward : _rewards) {
        const std::string* sprite = RewardSprite(reward);
        if (!sprite) {
            Log::Warning("No picture for level reward item {}", reward.ItemId);
            continue;
        }
        QVLevelUpRewardItem& cell = LevelUpRewardItemRef(*ItemsContainer);
        cell.Init(*sprite, reward.Amount);
        // `shown` counts the cells made, not the rewards read, so a skipped reward leaves no
        // pause: the delays run 0, 0.1, 0.2 s.
        cell.Show(Seconds(shown++ * RewardGap));
    }
    if (ItemsContainer) ItemsContainer->SetActive(true);
}

void QVLevelUpPopup::FixedUpdate(float) {
    const int count = static_cast<int>(Rockets.size());
    for (int i = 0; i < count; ++i) {
        // With 12 rockets, indices 7 to 11 form the second group, so the order of Rockets decides
        // who flies when.
        const bool second = i >= count - SecondGroupSize;
        if (!(second ? canPart2RocketsMove : canPart1RocketsMove) || !Rockets[i]) continue;
        Node& rocket = *Rockets[i];
        rocket.SetActive(true);
        const float radians = rocket.Rotation() * 3.14159265f / 180;
        const float step = second ? SecondGroupStep : FirstGroupStep;
        // Moves the rocket along its own upward direction: rotation 0 goes straight up, and 12
        // degrees at step 5 gives about (-1.04, 4.89), up and slightly left.
        rocket.SetPosition(rocket.Position() + Vec2{-std::sin(radians), std::cos(radians)} * step);
    }
}

void QVLevelUpPopup::ClaimClicked() {
    // One bundle per level: a second tap while it fades must not present the rewards again.
    if (!IsInteractable() || claimed) return;
    claimed = true;
    _isInteractable = false;
    popups::Play(&SoundManager::PlayClick);
    UserDataManager* store = UserDataManager::Instance();
    QVAllItemsData* items = store ? store->Items() : nullptr;
    std::span<const QVItemData> all = items ? std::span<const QVItemData>(items->Items) : std::span<const QVItemData>();
    NotificationCenter::Post(this, NotifType::ShowBoxRewardsPopup, BoxRewards(_rewards, all));
    // The growth has to stop first, or two tweens would drive the planet's scale at once.
    planetGrow.Cancel();
    if (Planet) {
        CancelTweens(*Planet);
        Animate(Planet, *this).Scale(0, 0.5s);
    }
    // The fade ends 0.8 + 0.5 = 1.3 s after the tap; the closing notice is posted while the node
    // still exists.
    Animate(*this).Alpha(0, 0.5s).Delay(0.8s).Then([this] {
        NotificationCenter::Post(this, NotifType::PopupClosed, false);
        Node& node = GetNode();
        // If the layouts do not release the node, it is destroyed here, unless its destruction has
        // already begun.
        if (!GetLayouts().Release(node) && !node.IsDestroying()) node.Destroy();
    });
}

}  // namespace qv
