#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "frame/QVConstants.h"
#include "frame/QVPopupBase.h"

namespace qv {

class Node;
class Text;
class Notification;
class QVPowerBadge;
class QVSkillBar;
class SubPageHeader;

/// What the skill screen asks of the game server; by default the WebSocket's "upgrade_skill" and "reset_skills".
struct SkillCommands {
    std::function<void(QVConstants::SkillType)> UpgradeSkill;
    std::function<void()> ResetSkills;

    static SkillCommands Server();
};

/// Spends skill points and coins on one skill level, or gems on resetting them all. It shows the total power with
/// its tier, one row per skill with the bar skin's share, and the points, gems and coins at the top; the server
/// decides, and each answer redraws it with counting numbers. Main thread only.
class SkillUpgradePopup : public QVPopupBase {
public:
    static constexpr const char* AssetKey = "SkillUpgradePopup";

    std::vector<Ref<QVSkillBar>> SkillBars;
    Ref<QVPowerBadge> PowerBadge;
    Ref<Text> ResetCostText, ResetBtnText;
    Ref<SubPageHeader> PageHeader;

    void Init(SkillCommands commands = SkillCommands::Server());
    void UpdateUI(bool animate);
    void UpgradeClicked(QVConstants::SkillType type);
    void ResetSkillsClicked();
    void CloseClicked();
    bool CanReset() const { return canSkillPointsReset; }

    void Start() override;

private:
    void UpdateSkillLevels();
    void Redraw(const Notification&) { UpdateUI(true); }

    SkillCommands commands = SkillCommands::Server();
    bool canSkillPointsReset = false;
};

/// The skill upgrade's look: the layout of its asset key.
void BuildSkillUpgradePopup(Node& root);

}  // namespace qv
