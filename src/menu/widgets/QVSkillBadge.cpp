/*
 * Builds a tappable skill badge and fills it with a skill's level, a skin's percentage or both.
 * BuildSkillBadge makes the nodes and hands their refs to the component, and Init relies on the
 * two text refs being set. The labels start empty, so Init has to follow before the badge says
 * anything. The skill type that Init stores picks the icon and, on a tap, the text keys of the
 * tooltip that OnClicked posts.
 */
#include "menu/widgets/QVSkillBadge.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EnumNames.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/QVLocalizationManager.h"
#include "frame/TooltipData.h"
#include "kit/Kit.h"
#include "kit/Texts.h"

namespace qv {
namespace {

constexpr const char* SkinEffectColor = "#F4C105FF";
constexpr int TooltipWidth = 300;

using kit::Localized;

}  // namespace

Color QVSkillBadge::LevelColor(int level) {
    // Half the level, rounded up: level 3 gives ceil(1.5) = 2, and level 9 gives 5, which is cut
    // to 4. The clamp also turns a negative level into tier 0.
    const int tier = std::clamp(static_cast<int>(std::ceil(level * 0.5)), 0, 4);
    return QVConstants::ToColor(QVConstants::BAR_POWER_TIER_COLORS[tier]);
}

std::string QVSkillBadge::IconOf(QVConstants::SkillType type) {
    return "icons/skill_" + std::string(EnumName(type));
}

void QVSkillBadge::Init(std::optional<UserSkillLevel> skill, std::optional<QVSkillEffectData> skinEffect,
                        bool onlySkinEffect) {
    Node& node = GetNode();
    // When `onlySkinEffect` is set but there is no effect, the skill branch below still gets its
    // chance. If neither branch applies, the texts, the height and the skill type stay as they
    // were.
    if (onlySkinEffect && skinEffect) {
        skillType = skinEffect->SkillType;
        SkillLevelText->SetText("%" + std::to_string(skinEffect->Value));
        SkillLevelText->SetColor(QVConstants::ToColor(SkinEffectColor));
        SkinEffectText->GetNode().SetActive(false);
        node.SetHeight(ShortHeight);
    } else if (skill) {
        skillType = skill->SkillType;
        SkillLevelText->SetText(std::to_string(skill->Level));
        SkillLevelText->SetColor(LevelColor(skill->Level));
        SkinEffectText->GetNode().SetActive(skinEffect.has_value());
        if (skinEffect) SkinEffectText->SetText("%" + std::to_string(skinEffect->Value));
        node.SetHeight(skinEffect ? TallHeight : ShortHeight);
    }
    if (auto* picture = SkillIcon->Get<Picture>()) picture->SetSprite(IconOf(skillType));
}

void QVSkillBadge::OnClicked() {
    const std::string name(EnumName(skillType));
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    std::string title = Localized("skill_" + name + "_title");
    // Without a localization manager the title keeps the casing of its localized text.
    if (texts) title = texts->UpperCase(title);
    NotificationCenter::Post(
        this, QVConstants::NotifType::ShowToolTip,
        TooltipData{std::move(title), Localized("skill_" + name + "_desc"), Ref<Node>(&GetNode()), TooltipWidth});
}

QVSkillBadge& BuildSkillBadge(Node& parent) {
    kit::Piece panel = kit::Panel(parent, {200, QVSkillBadge::ShortHeight}).Name("SkillBadge");
    // Matches the default `skillType`, so icon and tooltip agree even before Init.
    Ref<Node> icon = kit::Icon(panel, "icons/skill_length", {96, 96}).Top(20);
    Ref<Text> level = kit::Label(panel, "", kit::TextRole::Value).Size({180, 50}).Bottom(60);
    // Tier colours run dark; a light rim keeps every level readable on the panel.
    TextStyle rim = level->Style();
    rim.outlineColor = rim.shadowColor = kit::palette::RewardLight;
    level->SetStyle(rim);
    Ref<Text> effect =
        kit::Label(panel, "", kit::TextRole::Caption, QVConstants::ToColor(SkinEffectColor)).Size({180, 40}).Bottom(14);
    auto& badge = panel.GetNode().Add<QVSkillBadge>();
    badge.SkillIcon = icon;
    badge.SkillLevelText = level;
    badge.SkinEffectText = effect;
    panel.GetNode().Add<Button>().OnClick(badge, &QVSkillBadge::OnClicked);
    return badge;
}

}  // namespace qv
