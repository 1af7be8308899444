/*
 * Builds one row of the league ladder, fills it with a league's data and opens the chest's
 * contents on a tap. BuildLeagueListItem creates the parts and hands them to the item, and SetData
 * then fills them and remembers the box id. A tap anywhere on the row reaches OnItemClicked, which
 * tests it against the chest, looks the remembered id up in the box catalogue and posts the match
 * to the popup.
 */
#include "menu/widgets/LeagueListItem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/ExtensionMethods.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "kit/Kit.h"
#include "model/BoxPosibilities.h"
#include "model/UserDataManager.h"

namespace qv {

// Leagues 1 and 2 give tier 0, league 5 gives (5 - 1) / 2 = 2, Epic. The clamp keeps the index
// inside the table, so league 11 and up stay Mythical.
Color LeagueLight(int leagueId) {
    const Color tiers[] = {kit::palette::Common, kit::palette::Rare, kit::palette::Epic, kit::palette::Legendary,
                           kit::palette::Mythical};
    return tiers[std::clamp((leagueId - 1) / 2, 0, 4)];
}

void LeagueListItem::SetData(int box, const std::string& title, const std::string& info, const std::string& chest,
                             const std::string& league, bool, const std::string& light) {
    boxId = box;
    if (LeagueTitle) LeagueTitle->SetText(ExtensionMethods::ToQVUpper(title));
    if (LeagueInfo) LeagueInfo->SetText(info);
    if (LeagueChestIcon) {
        // Hiding the node also turns the tap off, since OnItemClicked checks that it is active.
        LeagueChestIcon->GetNode().SetActive(!chest.empty());
        if (!chest.empty()) LeagueChestIcon->SetSprite(chest);
    }
    if (LeagueBadge) LeagueBadge->SetSprite(league);
    if (LightSprite) LightSprite->SetSprite(light);
}

void LeagueListItem::OnItemClicked(Vec2 screen) {
    Log::Debug("On Item Clicked");
    // A hidden chest still has a rectangle, so its active flag is tested before the position.
    if (!LeagueChestIcon || !LeagueChestIcon->GetNode().IsActiveSelf() ||
        !LeagueChestIcon->GetNode().ScreenRect().Contains(screen))
        return;
    UserDataManager* store = UserDataManager::Instance();
    const BoxPosibilities* boxes = store ? store->BoxPosibilities() : nullptr;
    if (boxes)
        for (const BoxPosibility& box : boxes->Boxes)
            if (box.Id == boxId)
                return NotificationCenter::Post(this, QVConstants::NotifType::ShowShopPackDetailsPopup, box);
    Log::Info("League chest {} is not in the box catalogue", boxId);
}

LeagueListItem& BuildLeagueListItem(Node& parent, Vec2 size) {
    const float badgeX = -size.x / 2 + 140, chestX = size.x / 2 - 120;
    auto row = kit::ListRow(parent, size).Name("LeagueListItem");
    auto& item = row.GetNode().Add<LeagueListItem>();
    item.LightSprite = kit::Glow(row, size.y * 1.25f).Name("LightSprite").At({badgeX, 0});
    const float badge = size.y * 0.8f;
    item.LeagueBadge = kit::Icon(row, "icons/league_1", {badge, badge}).Name("LeagueBadge").At({badgeX, 0});
    // At the default width of 896 the title spans 436 from x = -188 to 248, ending just short of
    // the chest, whose left edge is near 254.
    item.LeagueTitle = kit::Label(row, "", kit::TextRole::Title)
                           .Name("LeagueTitle")
                           .Size({size.x - 460, 80})
                           .At({-size.x / 2 + 260 + (size.x - 460) / 2, 20})
                           .Align(HAlign::Left)
                           .Shrinks();
    item.LeagueInfo = kit::Label(row, "", kit::TextRole::Caption, kit::palette::TextSecondary)
                          .Name("LeagueInfo")
                          .Size({200, 40})
                          .At({chestX, -size.y / 2 + 42});
    const float chest = size.y * 0.62f;
    item.LeagueChestIcon = kit::Icon(row, "icons/box_1", {chest, chest}).Name("LeagueChestIcon").At({chestX, 16});
    auto& events = row.GetNode().Add<PointerEvents>();
    events.onClick = WhileAlive(item, [&item](const PointerEvent& e) { item.OnItemClicked(e.pressPosition); });
    return item;
}

}  // namespace qv
