#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "frame/QVBaseBehaviour.h"
#include "frame/QVConstants.h"
#include "model/QVSkillEffectData.h"
#include "model/UserSkillLevel.h"

namespace qv {

class Node;
class Text;

/// A skill's icon with its level in its tier's colour, or only what a bar skin adds to that skill. A tap explains
/// the skill in the shared tooltip. Main thread only.
class QVSkillBadge : public QVBaseBehaviour {
public:
    static constexpr float ShortHeight = 235;
    static constexpr float TallHeight = 285;

    Ref<Node> SkillIcon;
    Ref<Text> SkillLevelText, SkinEffectText;

    /// With `onlySkinEffect` the badge shows `skinEffect` alone; otherwise `skill`'s level, and the skin's share
    /// below it when there is one.
    void Init(std::optional<UserSkillLevel> skill, std::optional<QVSkillEffectData> skinEffect, bool onlySkinEffect);
    void OnClicked();

    QVConstants::SkillType GetSkillType() const { return skillType; }

    /// The colour of a skill level: 0, 1-2, 3-4, 5-6 and 7 up take the five power tiers.
    static Color LevelColor(int level);
    /// The icon of a skill.
    static std::string IconOf(QVConstants::SkillType type);

private:
    QVConstants::SkillType skillType = QVConstants::SkillType::length;
};

/// A badge under `parent`, 200 wide.
QVSkillBadge& BuildSkillBadge(Node& parent);

}  // namespace qv
