#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/QVBaseBehaviour.h"
#include "frame/QVConstants.h"

namespace qv {

class Node;
class Picture;
class PlayerData;

/// The player's unused boosters as buttons on the match page; a tap reports the booster's id. The opponent's
/// silence covers them and the tutorial makes them deaf.
class GameBoosterPanel : public QVBaseBehaviour {
public:
    std::vector<Node*> BoosterSlots;
    std::vector<Picture*> BoosterSprites;
    std::vector<Node*> SilenceImages;
    /// The button background per theme.
    std::vector<std::string> ThemeBGs;

    /// `itemSprites` holds the icon of each item id, at id - 1.
    void Init(std::vector<std::string> itemSprites, std::function<void(int)> boosterClicked,
              QVConstants::ThemeType theme);
    void UpdateUI(const PlayerData& p);
    void BoosterClicked(int indx);
    void ActivateSilence();
    void DeactivateSilence();
    void SetTutorialActive(bool val) { tutorialActive = val; }
    const std::vector<int>& BoosterIds() const { return boosterIds; }

private:
    std::function<void(int)> boosterClicked;
    std::vector<std::string> itemSprites;
    std::vector<int> boosterIds;
    bool tutorialActive = false;
};

}  // namespace qv
