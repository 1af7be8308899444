#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/QVPopupBase.h"
#include "model/DailyBonusReward.h"
#include "popups/Shared/RewardSprites.h"
#include "popups/Showcase/ShowcaseLights.h"

namespace qv {

class CurrencyPanel;
class Node;
class Picture;
class ShowcaseLights;
class Text;
struct Notification;

/// The light behind a reward: 0 none, 1 to 5 by rarity, where a coming box shines as mythic and a past one as
/// legendary.
using LightRarity = int;

/// One day of the streak: its reward, greyed with a tick once claimed, or an empty slot.
class DailyBonusSlot : public QVBaseBehaviour {
public:
    enum class State { Empty, Claimed, Coming };

    Ref<Node> ClaimedIcon, EmptyIcon, Content, LightsContainer;
    Ref<Picture> Icon;
    Ref<Text> DayDetailText, ItemCount;
    /// The turning rays and breathing glow inside `LightsContainer`.
    Ref<ShowcaseLights> Lights;

    void SetData(std::string icon, std::string dayText, int itemCount, LightRarity rarity, State state);
    State Shown() const { return state; }
    LightRarity LightsShown() const { return lights; }
    void AnimateLights();
    void CancelAnimateLights();

    void Awake() override;

private:
    State state = State::Empty;
    LightRarity lights = 0;
};

/// The login streak: four past days, today's reward in a lit card with its claim button, and four coming days.
/// A claim goes to the server through `Commands`; the answer flies a single reward into the popup's own counter,
/// and the popup closes when that counter has taken it in, or it hands a bundle to the reward presentation and
/// closes at once. An answer that does not come within 10 s lifts the loading cover and gives the claim button
/// back. The back key may always close it. Main thread only.
class DailyBonusPopup : public QVPopupBase {
public:
    static constexpr const char* AssetKey = "DailyBonusPopup";
    static constexpr Seconds ClaimPatience{10};

    struct Commands {
        std::function<void()> ClaimDailyBonus;
    };

    Ref<Text> CurrentItemDayText, CurrentItemDetailText;
    Ref<Picture> CurrentItemIcon;
    Ref<Node> ClaimBtn, CurrentItemLights;
    Ref<ShowcaseLights> CurrentLights;
    /// Hidden until today's reward flies into it; the popup closes when it has faded out again.
    Ref<CurrencyPanel> RewardPanel;
    std::array<Ref<DailyBonusSlot>, 8> Slots;

    void Init(RewardSprites sprites, Commands commands);
    void Show();
    void UpdateUI();
    void ClaimClicked();
    void CloseClicked();
    /// Today's entry, when the table has one.
    const std::optional<DailyBonusReward>& CurrentReward() const { return currentReward; }
    LightRarity CurrentLightRarity() const { return currentLights; }

    void Start() override;

private:
    void OnClaimed(const Notification& notification);
    void ClaimTimedOut();
    /// Readies the counter for `reward`; `credited` when the store's balance already holds it.
    void PrepareRewardPanel(const Reward& reward, bool credited);
    std::string RewardName(const Reward& reward, LightRarity& rarity) const;

    RewardSprites sprites;
    Commands commands;
    std::optional<DailyBonusReward> currentReward;
    LightRarity currentLights = 0;
    bool waiting = false;
    Tween patience;
};

/// Colour of the light for a rarity index; clear for 0.
Color LightColor(LightRarity rarity);
void BuildDailyBonusPopup(Node& root);

}  // namespace qv
