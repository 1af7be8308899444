/*
 * Builds the skills panel with its heading and five badges, which the component fills and spreads
 * along the row later.
 */
#include "popups/MiniSkills/MiniSkills.h"

#include "engine/scene/Node.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "menu/widgets/QVSkillBadge.h"

namespace qv {

void BuildMiniSkills(Node& root) {
    root.Stretch();
    auto& skills = root.Add<MiniSkills>();
    auto panel = kit::Panel(root, {1000, 380}).Name("Panel").At({0, 200});
    // Starts at nothing, because Show animates the scale up to 1 and sets no starting value
    // itself.
    panel.GetNode().SetScale(0);
    skills.Panel = panel;
    kit::Label(panel, kit::LocalizedUpper("profile_skills"), kit::TextRole::Heading).Size({600, 56}).Top(22);
    Node& row = panel.GetNode().AddChild("SkillBadges");
    row.SetSize({1000, 290});
    kit::Piece(row).At({0, -30});
    for (int i = 0; i < 5; ++i) {
        QVSkillBadge& badge = BuildSkillBadge(row);
        badge.GetNode().SetScale(0.82f);
        skills.SkillBadges.emplace_back(&badge);
    }
}

}  // namespace qv
