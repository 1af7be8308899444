#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "frame/QVBaseBehaviour.h"
#include "model/Reward.h"

namespace qv {

class Node;
class QVLevelUpRewardItem;
class Text;

/// Celebrates a new level: the old number turns into the new one while rockets fly up and a planet grows, then the
/// level's rewards fade in and Claim hands them to the reward presentation. It tells the menu itself that it opens
/// and closes, keeping the pages visible. Claim counts once. Main thread only.
class QVLevelUpPopup : public QVBaseBehaviour {
public:
    static constexpr const char* AssetKey = "LevelUpPopup";
    /// The last this many rockets form the second, later and slower group.
    static constexpr int SecondGroupSize = 5;

    std::vector<Ref<Node>> Rockets;
    Ref<Node> Planet, Orbit, Clouds, BottomItemsFadeGroup, ItemsContainer;
    /// Makes one reward cell under the given parent: the cell's template.
    std::function<QVLevelUpRewardItem&(Node& parent)> LevelUpRewardItemRef;
    Ref<Text> LevelText;
    Easing PlanetCurve;

    /// Sprites: currencies (coin, gem, skill points) and items by id - 1. Starts the entrance.
    void Init(int level, std::vector<std::string> currencySprites, std::vector<std::string> itemSprites,
              std::vector<Reward> rewards);
    void ClaimClicked();
    /// Whether Claim is taken now.
    bool IsInteractable() const { return _isInteractable && bottomInteractive; }

    void Awake() override;
    void FixedUpdate(float seconds) override;

private:
    void Show();
    void ShowRewards();
    const std::string* RewardSprite(const Reward& reward) const;

    int _level = 0;
    std::vector<Reward> _rewards;
    std::vector<std::string> _currencySprites, _itemSprites;
    bool _isInteractable = false;
    bool claimed = false;
    /// The rewards and Claim answer only once they have begun to fade in.
    bool bottomInteractive = false;
    bool canPart1RocketsMove = false, canPart2RocketsMove = false;
    Tween planetGrow;
};

/// The level-up screen's look: the layout of its asset key.
void BuildLevelUpPopup(Node& root);

}  // namespace qv
