#include "menu/widgets/LeagueListItem.h"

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

void LeagueListItem::SetData(int box, const std::string& title, const std::string& info, const std::string& chest,
                             const std::string& league, bool, const std::string& light) {
    boxId = box;
    if (LeagueTitle) LeagueTitle->SetText(ExtensionMethods::ToQVUpper(title));
    if (LeagueInfo) LeagueInfo->SetText(info);
    if (LeagueChestIcon) LeagueChestIcon->SetSprite(chest);
    if (LeagueBadge) LeagueBadge->SetSprite(league);
    if (LightSprite) LightSprite->SetSprite(light);
}

void LeagueListItem::OnItemClicked(Vec2 screen) {
    Log::Debug("On Item Clicked");
    if (!LeagueChestIcon || !LeagueChestIcon->GetNode().ScreenRect().Contains(screen)) return;
    UserDataManager* store = UserDataManager::Instance();
    const BoxPosibilities* boxes = store ? store->BoxPosibilities() : nullptr;
    if (boxes)
        for (const BoxPosibility& box : boxes->Boxes)
            if (box.Id == boxId)
                return NotificationCenter::Post(this, QVConstants::NotifType::ShowShopPackDetailsPopup, box);
    Log::Info("League chest {} is not in the box catalogue", boxId);
}

LeagueListItem& BuildLeagueListItem(Node& parent, float width) {
    auto row = kit::ListRow(parent, {width, 188}).Name("LeagueListItem");
    auto& item = row.GetNode().Add<LeagueListItem>();
    item.LightSprite = kit::Glow(row, 260).At({-width / 2 + 110, 0});
    item.LeagueBadge = kit::Icon(row, "icons/league_1", {130, 130}).Name("LeagueBadge").At({-width / 2 + 110, 0});
    item.LeagueTitle = kit::Label(row, "", kit::TextRole::Heading).Name("LeagueTitle").Size({420, 56}).At({-40, 30});
    item.LeagueInfo = kit::Label(row, "", kit::TextRole::Caption, kit::palette::TextSecondary)
                          .Name("LeagueInfo")
                          .Size({420, 40})
                          .At({-40, -30});
    item.LeagueChestIcon = kit::Icon(row, "icons/box_1", {140, 140}).Name("LeagueChestIcon").At({width / 2 - 110, 0});
    auto& events = row.GetNode().Add<PointerEvents>();
    events.onClick = WhileAlive(item, [&item](const PointerEvent& e) { item.OnItemClicked(e.pressPosition); });
    return item;
}

}  // namespace qv
