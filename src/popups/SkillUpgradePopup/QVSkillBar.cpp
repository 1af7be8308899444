/*
 * Builds a skill's row and fills it from the player's data. BuildSkillBar makes the nodes and
 * hands their Refs to the component; Init then writes texts, bars, costs and the button's state,
 * and may run again when the data changes. A press on the button goes out through the callback
 * given to Init, and a press on the track posts a tooltip with the two values that Init stored.
 */
#include "popups/SkillUpgradePopup/QVSkillBar.h"

#include <fmt/format.h>

#include "engine/core/EnumNames.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/QVLocalizationManager.h"
#include "frame/SoundManager.h"
#include "frame/TooltipData.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "menu/widgets/OfferTexts.h"
#include "menu/widgets/QVSkillBadge.h"

namespace qv {
namespace {

constexpr float Scale = 10;
const Color Short = QVConstants::ToColor("#D4575D");
const Color Enough = QVConstants::ToColor("#44EE7C");
// The costs sit in dark wells, so an affordable price reads white rather than plum.
constexpr Color Affordable = kit::palette::Text;

using kit::Localized;
using kit::Upper;

}  // namespace

// Needs the Refs that BuildSkillBar sets, as it uses them unchecked. The first call puts the bars
// in place at once, later ones let them glide to their new width.
void QVSkillBar::Init(std::function<void(QVConstants::SkillType)> onUpgradeClicked,
                      std::optional<QVSkillEffectData> effect, int idleSP, int coins, const UserSkillLevel& skill,
                      std::optional<QVSkillLevel> row) {
    onUpgradeSelected = std::move(onUpgradeClicked);
    userSkill = skill;
    const std::string name(EnumName(skill.SkillType));
    Title->SetText(Upper(Localized("skill_" + name + "_title")));
    Desc->SetText(Localized("skill_" + name + "_desc"));
    if (auto* picture = SkillIcon->Get<Picture>()) picture->SetSprite(QVSkillBadge::IconOf(skill.SkillType));

    // Without a row the value is 0, and so is the skin's share of it. With a value of 40 and an
    // effect of 20, the share is 40 * 20 / 100 = 8.
    powerEffect = row ? static_cast<float>(row->Value) : 0;
    skinPowerEffect = 0;
    float a = 0;
    if (effect) {
        skinPowerEffect = powerEffect * static_cast<float>(effect->Value) / 100;
        a = static_cast<float>(effect->Value) * static_cast<float>(skill.Level) / 100;
    }
    // The scale is ten levels plus the skin's share a, so a level of up to 10 still fits together
    // with its share. On a track 430 wide, level 5 with an effect of 20 gives a = 1 and b = 11:
    // the level bar's inset c is 430 * 6 / 11 = 234.5, leaving 195.5, and the effect bar's inset r
    // is 195.5, leaving 234.5. The effect bar thus reaches one level further than the level bar.
    const float w = SkillLevelContainer->Size().x;
    const float b = a + Scale;
    const float c = w * (b - static_cast<float>(skill.Level)) / b;
    const float r = c - a * w / b;
    SetBar(SkillLevelBar, c);
    SetBar(SkinEffectBar, r);

    LevelTxt->SetText(std::to_string(skill.Level));
    LevelTxt->SetColor(QVSkillBadge::LevelColor(skill.Level));
    const int upgradeCost = row ? row->UpgradeCost : 0;
    const int spForNext = row ? row->SPForNext : 0;
    Cost->SetText(QVConstants::FormatGameCurrency(upgradeCost));
    CompletedSP->SetText(std::to_string(spForNext));
    // A missing row and a row without points for a next level both count as the top level, so the
    // upgrade panel gives way to the maximum text.
    if (spForNext <= 0) {
        UpgradePanel->SetActive(false);
        LevelMaxText->SetText(Upper(Localized(fmt::format("skill_level_{}_max", static_cast<int>(skill.SkillType)))));
        LevelMaxText->GetNode().SetActive(true);
    } else {
        const bool points = idleSP >= spForNext;
        const bool money = coins >= upgradeCost;
        // The two prices are coloured separately, so with enough points but too few coins the
        // first is green and the second red. The plain colour replaces both once the upgrade can
        // be paid.
        CompletedSP->SetColor(points ? Enough : Short);
        Cost->SetColor(money ? Enough : Short);
        LevelMaxText->GetNode().SetActive(false);
        UpgradePanel->SetActive(true);
        UpgradeActiveBtn->SetActive(points && money);
        if (points && money) {
            CompletedSP->SetColor(Affordable);
            Cost->SetColor(Affordable);
        }
    }
    // Set last, so that both SetBar calls above still see the first run.
    initialized = true;
}

void QVSkillBar::SetBar(const Ref<Node>& bar, float inset) {
    // The inset is what stays free on the right; one wider than the track gives an empty bar
    // instead of a negative width.
    const float width = std::max(0.f, SkillLevelContainer->Size().x - inset);
    if (!initialized) {
        bar->SetWidth(width);
        return;
    }
    Animate(bar, *this).Width(width, 0.3s).Ease(OutBack);
}

bool QVSkillBar::CanUpgrade() const {
    // The top-level branch of Init hides the panel but leaves the button's own flag from an
    // earlier call, so both have to be asked.
    return UpgradePanel->IsActiveSelf() && UpgradeActiveBtn->IsActiveSelf();
}

void QVSkillBar::UpgradeClicked() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayClick();
    if (onUpgradeSelected) onUpgradeSelected(userSkill.SkillType);
}

void QVSkillBar::OnBarClicked() {
    NotificationCenter::Post(this, QVConstants::NotifType::ShowToolTip,
                             TooltipData{"",
                                         Localized("tooltip_skill_power_effect", {offer::FormatPrice(powerEffect),
                                                                                  offer::FormatPrice(skinPowerEffect)}),
                                         SkillLevelContainer, 300});
}

QVSkillBar& BuildSkillBar(Node& parent) {
    kit::Piece row = kit::ListRow(parent, {896, 188}).Name("SkillBar");
    Ref<Node> icon = kit::Icon(row, "icons/skill_length", {120, 120}).Left(24);
    Ref<Text> title = kit::Label(row, "", kit::TextRole::Heading).Size({300, 56}).At({-150, 52}).Align(HAlign::Left);
    Ref<Text> level = kit::Label(row, "", kit::TextRole::Value).Size({80, 56}).At({50, 52});
    // Tier colours run dark; a light rim keeps every level readable on the row.
    TextStyle rim = level->Style();
    rim.outlineColor = rim.shadowColor = kit::palette::RewardLight;
    level->SetStyle(rim);
    Ref<Text> desc = kit::Label(row, "", kit::TextRole::Caption, kit::palette::TextSecondary)
                         .Size({476, 60})
                         .At({-70, -2})
                         .Align(HAlign::Left);
    // Some languages need two lines to say what a skill does.
    TextStyle twoLines = desc->Style();
    twoLines.wrap = true;
    twoLines.lineSpacing = 1;
    desc->SetStyle(twoLines);
    kit::Piece track = kit::Well(row, {430, 30}, true).Name("Track").At({-75, -54});
    Node& effectBar = track.GetNode().AddChild("SkinEffect");
    // Anchor and pivot lie on the track's left edge, so that a change of width moves the right end
    // alone.
    effectBar.SetSize({430, 30}).SetAnchors({0, 0.5f}).SetPivot({0, 0.5f});
    effectBar.Add<Picture>("ui/progress_fill_gold");
    Node& levelBar = track.GetNode().AddChild("Level");
    levelBar.SetSize({430, 30}).SetAnchors({0, 0.5f}).SetPivot({0, 0.5f});
    levelBar.Add<Picture>("ui/progress_fill_cyan");

    Node& panel = row.GetNode().AddChild("Upgrade");
    panel.SetSize({260, 170}).SetAnchors({1, 0.5f}).SetPosition({-150, 0});
    Ref<Text> sp = kit::Amount(panel, "icons/skill_point", "", 110).Name("Sp").At({-78, 52});
    Ref<Text> cost = kit::Amount(panel, "icons/coin", "", 150).Name("Cost").At({72, 52});
    kit::Piece idle = kit::Button(panel, kit::Violet, "").Name("Idle").Size({240, 92}).At({0, -28}).Disabled();
    // Shares its place with the disabled button, which is what remains when Init switches this one
    // off.
    kit::Piece active = kit::Button(panel, kit::Go, "").Name("UpgradeBtn").Size({240, 92}).At({0, -28});
    // Where the price and button stand on the other rows, clear of the description.
    Ref<Text> max = kit::Label(row, "", kit::TextRole::Value, kit::palette::Reward).Size({250, 60}).Right(16);

    auto& bar = row.GetNode().Add<QVSkillBar>();
    bar.SkillIcon = icon;
    bar.Title = title;
    bar.LevelTxt = level;
    bar.Desc = desc;
    bar.SkillLevelContainer = track;
    bar.SkillLevelBar = kit::Piece(levelBar);
    bar.SkinEffectBar = kit::Piece(effectBar);
    bar.UpgradePanel = kit::Piece(panel);
    bar.UpgradeActiveBtn = active;
    bar.CompletedSP = sp;
    bar.Cost = cost;
    // This label hangs on the row, not on the panel, so it can show while the panel is hidden.
    bar.LevelMaxText = max;
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    const std::string label = texts ? texts->GetLocalizedValue("upgrade") : "upgrade";
    idle.Text(label);
    active.Text(label).OnClick(bar, &QVSkillBar::UpgradeClicked);
    track.GetNode().Add<Button>().OnClick(bar, &QVSkillBar::OnBarClicked);
    return bar;
}

}  // namespace qv
