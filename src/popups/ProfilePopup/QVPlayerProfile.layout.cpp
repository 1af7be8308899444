#include "popups/ProfilePopup/QVPlayerProfile.h"

#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "menu/widgets/QVPowerBadge.h"
#include "menu/widgets/QVSkillBadge.h"

namespace qv {
namespace {

using kit::Localized;
using kit::TextRole;
constexpr int BoosterPlaces = 4;
constexpr int SkillPlaces = 5;
/// The shared skill badge, drawn smaller so that five fit the section with room at its sides.
constexpr float SkillBadgeScale = 0.75f;
/// The shared power badge, fitted into its well.
constexpr float PowerBadgeScale = 0.85f;

/// An icon over a figure over its caption, one column of the statistics.
Ref<Text> Statistic(kit::Piece panel, float x, std::string_view icon, std::string_view captionKey) {
    kit::Icon(panel, icon, {84, 84}).At({x, 52});
    kit::Label(panel, Localized(captionKey), TextRole::Caption, kit::palette::TextSecondary)
        .Size({210, 40})
        .At({x, -78});
    return kit::Label(panel, "0", TextRole::Value).Name("Value").Size({210, 56}).At({x, -24});
}

kit::Piece Section(kit::Piece content, float top, float height, std::string_view titleKey) {
    auto panel = kit::Panel(content, {920, height}).Top(top);
    kit::Label(panel, Localized(titleKey), TextRole::Heading).Size({600, 60}).Top(22);
    return panel;
}

}  // namespace

void BuildPlayerProfile(Node& root) {
    root.Stretch();
    auto& popup = root.Add<QVPlayerProfile>();
    kit::Dim(root);
    auto content = kit::Frame(root, {984, 1440}, {}).Name("Content").At({0, 40});
    kit::CloseArms(content, popup.X1, popup.X2);
    kit::Piece(*content.GetNode().Find("Close")).OnClick(popup, &QVPlayerProfile::CloseClicked);
    // Twenty of the widest letters still fit at the least type size.
    content.GetNode().Find("Ribbon")->SetWidth(790);
    content.GetNode().Find("Ribbon/Title")->SetWidth(580);
    popup.Header = kit::Piece(*content.GetNode().Find("Ribbon/Title"));
    // A nickname is the player's own text: a tag in it is shown as typed.
    TextStyle plain = popup.Header->Style();
    plain.markup = false;
    plain.shrinkToFit = true;
    popup.Header->SetStyle(plain);

    auto stats = kit::Panel(content, {920, 230}).Name("Statistics").Top(110);
    popup.BestTrophyText = Statistic(stats, -345, "icons/trophy", "profile_best_trophy");
    popup.TotalMatchesText = Statistic(stats, -115, "icons/symbol_battle", "profile_total_matches");
    popup.TotalWonText = Statistic(stats, 115, "icons/symbol_crown", "profile_total_won");
    popup.WinRateText = Statistic(stats, 345, "icons/symbol_podium", "profile_win_rate");

    auto bar = Section(content, 360, 360, "profile_bar").Name("Bar");
    popup.BarPowerLight = kit::Glow(bar, 620, kit::palette::Text).At({90, -30});
    popup.BarImg = kit::Piece(bar.GetNode().AddChild("BarImg")).At({90, -20});
    popup.BarTitle = kit::Label(bar, {}, TextRole::Body, kit::palette::TextSecondary).Size({560, 44}).At({90, -125});
    auto power = kit::Well(bar, {230, 230}).Name("Power").At({-310, -40});
    QVPowerBadge& badge = BuildPowerBadge(power);
    badge.GetNode().SetScale(PowerBadgeScale);
    popup.PowerBadge = &badge;

    auto skills = Section(content, 740, 330, "profile_skills").Name("Skills");
    for (int i = 0; i < SkillPlaces; ++i) {
        QVSkillBadge& badge = BuildSkillBadge(skills);
        kit::Piece(badge.GetNode()).Name("Skill" + std::to_string(i)).At({0, -28});
        badge.GetNode().SetScale(SkillBadgeScale);
        popup.SkillBadges.emplace_back(&badge);
    }

    auto boosters = Section(content, 1090, 300, "boosters").Name("Boosters");
    for (int k = 0; k < BoosterPlaces; ++k) {
        auto slot = kit::Well(boosters, {180, 180}).Name("Slot" + std::to_string(k)).At({-300 + k * 200.0f, -28});
        popup.BoosterSlots.push_back(slot);
        popup.BoosterSlotsImgs.push_back(kit::Icon(slot, "icons/booster_cannon", {150, 150}));
    }
    popup.HasNoBoosterText = kit::Paragraph(boosters, Localized("profile_no_boosters"), {800, 120}, TextRole::Body,
                                            kit::palette::TextSecondary)
                                 .Name("NoBoosters")
                                 .At({0, -40});

    // Below the frame, so that another player's profile, which has no such button, leaves no gap.
    auto rename = kit::Button(content, kit::Violet, Localized("profile_rename")).Name("Rename").Size({420, 116});
    popup.ChangeNicknameButton = rename.Top(1475).OnClick(popup, &QVPlayerProfile::EditNicknameButtonClicked);
}

}  // namespace qv
