/*
 * Lays out the tabs, moves the light between them and works out their badges. Init has to come
 * first, since UpdateUI returns until it has run; from then on UpdateUI follows the scroll, and
 * PageChanged settles the light and the tabs once a page is reached. UpdateBadges stands apart
 * from the scrolling: it reads the store's profile and sends what it finds both to the tabs and to
 * the notification centre, with the tooltips prepared in Awake.
 */
#include "menu/QVFooter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Easing.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "kit/Texts.h"
#include "menu/widgets/Place.h"
#include "model/QVAllItemsData.h"
#include "model/QVProfile.h"
#include "model/SkillLevelsData.h"
#include "model/UserDataManager.h"

namespace qv {
namespace {

using QVConstants::NotifType;
constexpr int TipWidth = 300;

TooltipData Tip(const char* title, const char* desc, const Ref<QVMenuButton>& at) {
    return TooltipData{kit::LocalizedUpper(title), kit::Localized(desc), at ? Ref<Node>(&at->GetNode()) : Ref<Node>(),
                       TipWidth};
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void QVFooter::Awake() {
    // The skill, booster and skin hints point at the first tab and the gift hint at the third; a
    // missing tab leaves its tip with an empty target.
    const Ref<QVMenuButton> first = MenuButtons.empty() ? Ref<QVMenuButton>() : MenuButtons.front();
    const Ref<QVMenuButton> last = MenuButtons.size() > 2 ? MenuButtons[2] : Ref<QVMenuButton>();
    upgradeSkillsTooltipData = Tip("tooltip_upgrade_skills_title", "tooltip_upgrade_skills_desc", first);
    dailyGiftAvailableTooltipData =
        Tip("tooltip_daily_gift_available_title", "tooltip_daily_gift_available_desc", last);
    newBoosterAvailableTooltipData =
        Tip("tooltip_new_booster_available_title", "tooltip_new_booster_available_desc", first);
    newSkinAvailableTooltipData = Tip("tooltip_new_skin_available_title", "tooltip_new_skin_available_desc", first);
}

void QVFooter::Init(QVMenuButton::PageSelect ps) {
    // On a screen wider than the drawn width the tabs keep to a column of that width in the middle.
    const float width = menu::DesignColumn(GetNode().Size().x);
    const auto n = static_cast<float>(MenuButtons.size());
    for (std::size_t i = 0; i < MenuButtons.size(); ++i) {
        if (!MenuButtons[i]) continue;
        Node& tab = MenuButtons[i]->GetNode();
        MenuButtons[i]->Init(static_cast<int>(i), ps);
        tab.SetSize({width / n, tab.Size().y});
        // Positions run evenly about zero: with a width of 1080 and three tabs, each is 360 wide
        // and they sit at -360, 0 and 360.
        tab.SetX(width / n * static_cast<float>(i) - width / n * (n - 1) * 0.5f);
    }
    inited = true;
    if (UserDataManager* store = UserDataManager::Instance()) {
        boostersThatOwnedBefore = store->BoostersThatOwnedBefore();
        skinsThatOwnedBefore = store->SkinsThatOwnedBefore();
    }
}

void QVFooter::MoveLightTo(int tab) {
    if (!SelectedLight || tab < 0 || tab >= static_cast<int>(MenuButtons.size()) || !MenuButtons[tab]) return;
    SelectedLight->SetParent(MenuButtons[tab]->GetNode());
    // Index 1 places the light right after the tab's first child, whatever place reparenting gave
    // it.
    SelectedLight->SetSiblingIndex(1);
}

void QVFooter::PageChanged(int indx) {
    MoveLightTo(indx);
    // The light is a child of the reached tab by now, so a local x of 0 brings it to rest there
    // from the offset the scroll left.
    if (SelectedLight) Animate(*SelectedLight, *this).LocalX(0, 0.2s).Ease(OutQuint);
    for (std::size_t i = 0; i < MenuButtons.size(); ++i) {
        if (!MenuButtons[i]) continue;
        if (static_cast<int>(i) == indx)
            MenuButtons[i]->Select();
        else
            MenuButtons[i]->DeSelect(static_cast<float>(indx));
    }
}

void QVFooter::UpdateUI(float v) {
    if (!inited || MenuButtons.empty()) return;
    const float a = MenuButtons.back() ? MenuButtons.back()->GetNode().Position().x : 0;
    const float b = MenuButtons.front() ? MenuButtons.front()->GetNode().Position().x : 0;
    // Halfway between two tabs the light goes to the even one, as rounding does.
    const int k = std::clamp(static_cast<int>(std::nearbyint(v)), 0, static_cast<int>(MenuButtons.size()) - 1);
    MoveLightTo(k);
    // A selected tab's face reaches past its sides, so the nearest tab goes last among its
    // siblings to be drawn over its neighbours. Page indices are unaffected, as they come from
    // MenuButtons and not from the sibling order.
    if (MenuButtons[k]) MenuButtons[k]->GetNode().SetAsLastSibling();
    // The outer two of three tabs are two steps apart, so half their distance is one step. With
    // tabs at -360, 0 and 360 and v at 0.75, k is 1 and the light sits at 720 * -0.25 * 0.5 = -90,
    // a quarter step left of the middle tab.
    if (SelectedLight) SelectedLight->SetX((a - b) * (v - static_cast<float>(k)) * 0.5f);
    for (auto& button : MenuButtons)
        if (button) button->UpdateUI(v);
}

void QVFooter::UpdateBadges() {
    UserDataManager* store = UserDataManager::Instance();
    const QVProfile* p = store ? store->Profile() : nullptr;
    // Without a profile the badges keep their last state and nothing is posted.
    if (!p) return;
    bool upgrade = false;
    if (const SkillLevelsData* levels = store->SkillLevels())
        for (const auto& skill : p->SkillLevels) {
            const auto row = std::find_if(levels->Levels.begin(), levels->Levels.end(), [&](const QVSkillLevel& l) {
                return l.SkillType == skill.SkillType && l.Level == skill.Level;
            });
            // The row of the current level holds the price of the next, and an SPForNext of 0 or
            // less counts as no upgrade. Points and coins must both suffice: if 10 points and 200
            // coins are asked, 12 points and 150 coins do not count.
            if (row != levels->Levels.end() && row->SPForNext > 0 && row->SPForNext <= p->SkillPoints &&
                row->UpgradeCost <= p->Coin)
                upgrade = true;
        }
    // Read again on each pass, so that items recorded since Init no longer count as new.
    boostersThatOwnedBefore = store->BoostersThatOwnedBefore();
    skinsThatOwnedBefore = store->SkinsThatOwnedBefore();
    bool newSkin = false, newBooster = false;
    if (const QVAllItemsData* items = store->Items())
        for (const auto& entry : p->Inventory) {
            if (entry.Count <= 0) continue;
            const auto item = std::find_if(items->Items.begin(), items->Items.end(),
                                           [&](const QVItemData& i) { return i.Id == entry.ItemId; });
            if (item == items->Items.end()) continue;
            if (item->ItemType == QVConstants::ItemType::bar_skin && !Contains(skinsThatOwnedBefore, item->Id))
                newSkin = true;
            if (item->ItemType == QVConstants::ItemType::booster && !Contains(boostersThatOwnedBefore, item->Id))
                newBooster = true;
        }
    auto badge = [this](std::size_t tab, bool red, bool fresh) {
        if (tab >= MenuButtons.size() || !MenuButtons[tab]) return;
        MenuButtons[tab]->ChangeRedAlertVisibility(red);
        MenuButtons[tab]->ChangeNewRedAlertVisibility(fresh);
    };
    // Something new outranks an affordable upgrade, so the first tab does not show both badges at
    // once.
    badge(0, upgrade && !newSkin && !newBooster, newSkin || newBooster);
    badge(1, false, false);
    badge(2, p->DailyGiftAvailable, false);

    NotificationCenter::Post(this, NotifType::NewBoosterAvailable, newBooster);
    NotificationCenter::Post(this, NotifType::NewSkinAvailable, newSkin);
    auto hint = [this](bool on, const TooltipData& tip) {
        NotificationCenter::Post(this, on ? NotifType::ShowFreeTimeToolTip : NotifType::DeleteFreeTimeTooltip, tip);
    };
    // Each hint is posted on every pass, either to show or to delete, so one whose reason has gone
    // is withdrawn.
    hint(upgrade, upgradeSkillsTooltipData);
    hint(p->DailyGiftAvailable, dailyGiftAvailableTooltipData);
    hint(newBooster, newBoosterAvailableTooltipData);
    hint(newSkin, newSkinAvailableTooltipData);
}

}  // namespace qv
