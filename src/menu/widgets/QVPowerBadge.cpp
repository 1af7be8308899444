/*
 * Shows a power value with its tier icon and answers taps. BuildPowerBadge must set the icon and
 * the text before SetData runs, as it uses both unchecked. SetData keeps the value and the tap
 * action for later calls.
 */
#include "menu/widgets/QVPowerBadge.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/ExtensionMethods.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/QVLocalizationManager.h"
#include "frame/TooltipData.h"
#include "kit/Kit.h"

namespace qv {

int QVPowerBadge::Tier(int value) {
    // 250 gives tier 2; 400 and above stay at 4, and negative values at 0.
    return std::clamp(value / 100, 0, 4);
}

void QVPowerBadge::SetData(int value, bool animEnabled, std::function<void()> action) {
    // The old value is where the count-up starts, so it is read before being overwritten.
    const int shown = power;
    power = value;
    // Replaced on each call: leaving the action out brings the tooltip back.
    onClick = std::move(action);
    if (auto* picture = Icon->Get<Picture>()) picture->SetSprite("icons/power_" + std::to_string(Tier(value)));
    if (isFirst || !animEnabled) {
        Value->SetText(std::to_string(value));
        // Any showing without animation counts as the first, so the next may animate.
        isFirst = false;
        return;
    }
    ExtensionMethods::AnimateTextValue(*Value, shown, value, false, Color::White);
}

void QVPowerBadge::OnClicked() {
    if (onClick) return onClick();
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    NotificationCenter::Post(
        this, QVConstants::NotifType::ShowToolTip,
        TooltipData{"", texts ? texts->GetLocalizedValue("power_badge_desc") : "", Ref<Node>(&GetNode()), 300});
}

QVPowerBadge& BuildPowerBadge(Node& parent) {
    Node& node = parent.AddChild("PowerBadge");
    node.SetSize({260, 200});
    node.Add<Picture>().SetColor(Color::Clear);
    Ref<Node> icon = kit::Icon(node, "icons/power_0", {130, 130}).At({0, 34});
    Ref<Text> value = kit::Amount(node, "icons/symbol_energy", "0", 220).At({10, -64});
    auto& badge = node.Add<QVPowerBadge>();
    badge.Icon = icon;
    badge.Value = value;
    node.Add<Button>().OnClick(badge, &QVPowerBadge::OnClicked);
    return badge;
}

}  // namespace qv
