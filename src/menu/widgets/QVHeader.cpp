/*
 * Builds the page header and fills it from the player's profile. BuildQVHeader lays out avatar,
 * nickname, level and progress bar, stores references to them in the component and then adds the
 * counts shared with the main header. UpdateUI writes the level and nickname itself and passes the
 * counts on to the inherited overload; nothing appears in the texts until it is called with a
 * profile in the store.
 */
#include "menu/widgets/QVHeader.h"

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/ExtensionMethods.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/TooltipData.h"
#include "kit/Kit.h"
#include "kit/ProgressBar.h"
#include "kit/Texts.h"
#include "menu/widgets/MenuTexts.h"
#include "menu/widgets/Place.h"
#include "model/QVProfile.h"
#include "model/UserDataManager.h"

namespace qv {
namespace {

constexpr float Height = 250;
constexpr float CountsTop = 150;

// Takes the style by value, so a label keeps its role's font and colour and changes in alignment
// alone.
TextStyle LeftAligned(TextStyle style) {
    style.align = HAlign::Left;
    return style;
}

}  // namespace

void QVHeader::UpdateUI(bool animate) {
    UserDataManager* store = UserDataManager::Instance();
    const QVProfile* p = store ? store->Profile() : nullptr;
    // With no profile yet, the header keeps what it shows.
    if (!p) return;
    // The bar's maximum is the whole level, not the remainder: 30 done and 70 to go shows 30 of
    // 100.
    if (LevelXp) LevelXp->SetValue(p->Level.XpCompleted, p->Level.XpCompleted + p->Level.XpForNext);
    if (LevelText)
        LevelText->SetText(ExtensionMethods::ToQVUpper(kit::Localized("level_short")) + " " +
                           std::to_string(p->Level.Level));
    // The inherited overload, visible here only through the using declaration in the class;
    // without that, this class's own UpdateUI would hide it.
    UpdateUI(*p, animate);
    if (NicknameText) NicknameText->SetText(menu::InvariantUpper(p->Nickname));
}

void QVHeader::ProfileClicked() {
    // The tooltip is posted before the navigation and points at the trophy count, or at no node
    // when that text is missing.
    NotificationCenter::Post(this, QVConstants::NotifType::ShowToolTip,
                             TooltipData{kit::Localized("tt_profile_title"), kit::Localized("tt_profile_desc"),
                                         TrophyText ? Ref<Node>(&TrophyText->GetNode()) : Ref<Node>(), 450});
    NotificationCenter::Post(this, QVConstants::NotifType::NavigateToMenu,
                             std::vector<int>{static_cast<int>(QVConstants::NavigationType::inventory_page)});
}

QVHeader& BuildQVHeader(Node& parent) {
    Node& node = parent.AddChild("QVHeader");
    // Anchored to both top corners, so the width follows the parent; the pivot on the top edge
    // makes the fixed height extend downwards.
    node.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, Height}).SetPosition({0, 0});
    auto& header = node.Add<QVHeader>();
    kit::Icon(node, "ui/header_bar").GetNode().Stretch().Get<Picture>()->preserveAspect = false;

    auto avatar = kit::Icon(node, "ui/avatar_blue", {112, 112}).Name("Profile");
    menu::PlaceCentre(avatar, 80, 72);
    avatar.GetNode().Get<Picture>()->SetTakesPointer(true);
    avatar.GetNode().Add<Button>().OnClick(header, &QVHeader::ProfileClicked);
    kit::Icon(avatar, "icons/symbol_crown", {64, 64});

    Text& nickname =
        *menu::Place(kit::Label(node, "", kit::TextRole::Heading).Name("Nickname").Size({460, 56}), 160, 16)
             .GetNode()
             .Get<Text>();
    nickname.SetStyle(LeftAligned(nickname.Style()));
    header.NicknameText = &nickname;
    Text& level =
        *menu::Place(kit::Label(node, "", kit::TextRole::Value, kit::palette::Reward).Name("Level").Size({150, 48}),
                     160, 78)
             .GetNode()
             .Get<Text>();
    level.SetStyle(LeftAligned(level.Style()));
    header.LevelText = &level;
    auto xp = menu::Place(kit::Progress(node, 420, kit::palette::Me).Name("LevelXp"), 320, 82);
    header.LevelXp = xp.GetNode().Get<kit::ProgressBar>();

    BuildHeaderCounts(node, header, CountsTop);
    return header;
}

}  // namespace qv
