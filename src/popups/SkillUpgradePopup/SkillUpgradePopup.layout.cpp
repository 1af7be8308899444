/*
 * Builds the popup's node tree under the root and stores in the SkillUpgradePopup component the
 * Refs it later draws into. The component is added first, as the click handlers are bound to it;
 * the rows carry no skill data until the component fills them.
 */
#include "popups/SkillUpgradePopup/SkillUpgradePopup.h"

#include "engine/scene/Node.h"
#include "frame/QVScreenScaler.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "menu/widgets/QVPowerBadge.h"
#include "popups/SkillUpgradePopup/QVSkillBar.h"
#include "popups/SkillUpgradePopup/SubPageHeader.h"

namespace qv {
namespace {

constexpr int Skills = 5;
constexpr float FirstRow = 380;
constexpr float RowPitch = 210;

using kit::Localized;

}  // namespace

void BuildSkillUpgradePopup(Node& root) {
    root.Stretch();
    auto& popup = root.Add<SkillUpgradePopup>();
    kit::Dim(root);
    // The header keeps clear of a notch; its bar reaches up behind it.
    popup.PageHeader = BuildSubPageHeader(QVScreenScaler::SafePanel(root, "Page"));
    kit::Piece frame = kit::Frame(root, {984, 1560}, Localized("skill_upgrade_title")).At({0, -40});
    kit::Piece close = kit::Piece(*frame.GetNode().Find("Close")).OnClick(popup, &SkillUpgradePopup::CloseClicked);
    kit::CloseArms(close, popup.X1, popup.X2);

    kit::Glow(frame, 420, kit::palette::Nebula).At({0, 590});
    QVPowerBadge& badge = BuildPowerBadge(frame);
    badge.GetNode().SetPosition({0, 590});
    popup.PowerBadge = badge;
    // The order of the rows matters, since UpdateSkillLevels pairs them with the profile's skills
    // by index. They stand at 380, 170, -40, -250 and -460; at 188 high and 210 apart, 22 units
    // stay free between them.
    for (int i = 0; i < Skills; ++i) {
        QVSkillBar& bar = BuildSkillBar(frame);
        bar.GetNode().SetName("Skill" + std::to_string(i)).SetPosition({0, FirstRow - RowPitch * i});
        popup.SkillBars.emplace_back(&bar);
    }
    kit::Piece reset = kit::Button(frame, kit::Violet, Localized("reset_skills"))
                           .Name("Reset")
                           .Size({360, 130})
                           .At({-150, -650})
                           .OnClick(popup, &SkillUpgradePopup::ResetSkillsClicked);
    popup.ResetBtnText = reset;
    popup.ResetCostText = kit::Amount(frame, "icons/gem", "", 200).Name("ResetCost").At({190, -650});
}

}  // namespace qv
