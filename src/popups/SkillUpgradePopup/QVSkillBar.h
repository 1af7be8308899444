#pragma once

#include <functional>
#include <optional>

#include "engine/core/Ref.h"
#include "frame/QVBaseBehaviour.h"
#include "frame/QVConstants.h"
#include "model/QVSkillEffectData.h"
#include "model/QVSkillLevel.h"
#include "model/UserSkillLevel.h"

namespace qv {

class Node;
class Text;

/// One skill's row: its level on a ten-level scale that the bar skin's share stretches, the points and coins the
/// next level costs, and the upgrade button when the player can pay both. Main thread only.
class QVSkillBar : public QVBaseBehaviour {
public:
    Ref<Node> SkillIcon, SkillLevelContainer, SkillLevelBar, SkinEffectBar, UpgradePanel, UpgradeActiveBtn;
    Ref<Text> Title, Desc, LevelTxt, Cost, CompletedSP, LevelMaxText;

    /// A skill without a table row shows its level alone, as at the top level.
    void Init(std::function<void(QVConstants::SkillType)> onUpgradeClicked, std::optional<QVSkillEffectData> effect,
              int idleSP, int coins, const UserSkillLevel& skill, std::optional<QVSkillLevel> row);
    void UpgradeClicked();
    /// Explains the skill's value and the skin's share in the shared tooltip.
    void OnBarClicked();

    /// The upgrade button stands: a next level, and points and coins enough for it.
    bool CanUpgrade() const;

private:
    void SetBar(const Ref<Node>& bar, float inset);

    std::function<void(QVConstants::SkillType)> onUpgradeSelected;
    UserSkillLevel userSkill;
    bool initialized = false;
    float skinPowerEffect = 0;
    float powerEffect = 0;
};

/// A skill row under `parent`, 896 wide.
QVSkillBar& BuildSkillBar(Node& parent);

}  // namespace qv
