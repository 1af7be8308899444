/*
 * Builds a profile row with a skill's title over a level track and fills it from a UserSkillLevel.
 * The builder makes the nodes and hands them to the component; Init then writes the title and sets
 * the width of the fill.
 */
#include "popups/ProfilePopup/QVProfileSkillBar.h"

#include <algorithm>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "kit/Kit.h"
#include "kit/Texts.h"

namespace qv {

void QVProfileSkillBar::Init(const UserSkillLevel& s) {
    if (Title) Title->SetText(kit::LocalizedUpper("skill_" + std::string(EnumName(s.SkillType)) + "_title"));
    if (!SkillLevelBar || !SkillLevelContainer) return;
    // Past the scale the bar stays full rather than running out of its track.
    const float level = static_cast<float>(std::clamp(s.Level, 0, Scale));
    const float width = SkillLevelContainer->Size().x;
    // Level 7 on the 640 wide track gives 640 - 640 * 3 / 10 = 448.
    SkillLevelBar->SetWidth(width - width * (Scale - level) / Scale);
}

QVProfileSkillBar& BuildProfileSkillBar(Node& parent) {
    kit::Piece row = kit::ListRow(parent, {700, 130}).Name("ProfileSkillBar");
    auto& bar = row.GetNode().Add<QVProfileSkillBar>();
    bar.Title =
        kit::Label(row, "", kit::TextRole::Heading).Name("Title").Size({640, 52}).At({0, 28}).Align(HAlign::Left);
    kit::Piece track = kit::Well(row, {640, 30}, true).Name("SkillLevelContainer").At({0, -30});
    Node& level = track.GetNode().AddChild("SkillLevelBar");
    // Anchored and pivoted at its left edge, the fill keeps its start and grows to the right when
    // Init changes the width.
    level.SetSize({640, 30}).SetAnchors({0, 0.5f}).SetPivot({0, 0.5f});
    level.Add<Picture>("ui/progress_fill_cyan");
    bar.SkillLevelContainer = track;
    bar.SkillLevelBar = Ref<Node>(&level);
    return bar;
}

}  // namespace qv
