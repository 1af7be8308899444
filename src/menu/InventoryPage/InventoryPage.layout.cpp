/*
 * Builds the inventory page: a vertically scrolling column of statistics, the selected bar, skills
 * and boosters, with the header fixed above it. The controller is attached before the blocks,
 * because each block's builder stores its parts in the controller's references and connects its
 * buttons to the controller's methods. Parts that depend on the profile start as zeros, empty
 * texts or inactive nodes until the controller updates them. Positions are written for the plain
 * content height and spread at the end if the view is taller.
 */
#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/ExtensionMethods.h"
#include "frame/QVInnerScrollView.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "menu/InventoryPage/InventoryPageController.h"
#include "menu/widgets/BoosterStrip.h"
#include "menu/widgets/MainMenuHeader.h"
#include "menu/widgets/Place.h"
#include "menu/widgets/QVBoosterSlot.h"
#include "menu/widgets/QVPowerBadge.h"
#include "menu/widgets/QVSkillBadge.h"

namespace qv {
namespace {

using kit::Localized;
using kit::LocalizedUpper;
using menu::Place;
using menu::PlaceCentre;

constexpr float FooterHeight = 164;
constexpr float HeaderHeight = 140;
constexpr float ContentHeight = 1790;
constexpr int SkillCount = 5;
constexpr int SlotCount = 4;
constexpr float SlotSide = 210;
constexpr float SkillBadgeScale = 0.8f;

/// A left-aligned heading of `width` whose left edge stands `left` from the parent's centre.
kit::Piece LeftHeading(kit::Parent parent, std::string text, float width, float left, float top) {
    // Pieces are placed by their centre, so half the width is added to the left edge. With a width
    // of 400 and a left edge of -476 the centre lands at -276.
    return kit::Label(parent, std::move(text), kit::TextRole::Heading)
        .Size({width, 56})
        .Align(HAlign::Left)
        .At({left + width / 2, 0})
        .Top(top);
}

// Fills `value` with the figure's text, so the caller passes the controller's own reference for
// it.
void Statistic(kit::Piece panel, int column, const char* icon, const char* caption, Ref<Text>& value) {
    // The panel's 1024 are cut into four columns of 256 whose centres are -384, -128, 128 and 384;
    // `column` therefore runs from 0 to 3.
    const float x = -512 + 128 + 256 * static_cast<float>(column);
    kit::Icon(panel, icon, {76, 76}).At({x - 78, 16});
    value = kit::Label(panel, "0", kit::TextRole::Value).Size({150, 48}).At({x + 32, 16});
    // The name runs under both icon and figure: some languages need the whole column, less a gap to the rim.
    kit::Label(panel, LocalizedUpper(caption), kit::TextRole::Caption, kit::palette::TextSecondary)
        .Size({224, 34})
        .At({x, -40});
}

void BuildShowcase(Node& content, InventoryPageController& page) {
    page.BarTitle =
        PlaceCentre(kit::Label(content, "", kit::TextRole::Title).Name("BarTitle").Size({820, 90}), 540, 380);
    auto light = kit::Glow(content, 760, kit::palette::Me).Name("BarPowerLight");
    PlaceCentre(light, 540, 610);
    page.BarPowerLight = light;
    page.BarRarityTag = PlaceCentre(kit::Tag(content, "", kit::Gold).Name("BarRarity"), 540, 446);
    // Rays and pedestal are added before the bar, so it is drawn over both.
    PlaceCentre(kit::Rays(content, 620).Opacity(0.35f), 540, 600);
    PlaceCentre(kit::Icon(content, "ui/pedestal_blue", {520, 200}), 540, 740);
    // An empty holder: the controller hangs the selected bar's skin in it and replaces that skin
    // on a change, while the holder's tilt and scale stay and apply to each new one.
    Node& bar = content.AddChild("BarImg");
    bar.SetSize({600, 150});
    PlaceCentre(kit::Piece(bar), 540, 598);
    // The bar leans up to the right, as if tossed onto the pedestal, and keeps clear of the badges beside it.
    bar.SetRotation(14).SetScale(0.75f);
    page.BarImg = Ref<Node>(&bar);

    Node& holder = content.AddChild("PowerBadgeHolder");
    holder.SetSize({200, 200});
    PlaceCentre(kit::Piece(holder), 136, 690);
    page.PowerBadge = Ref<QVPowerBadge>(&BuildPowerBadge(holder));
    PlaceCentre(kit::Label(content, LocalizedUpper("profile_power"), kit::TextRole::Caption).Size({220, 40}), 136, 806);

    auto change = kit::IconButton(content, kit::Blue, "icons/symbol_swap").Name("ChangeBarBtn").Size({150, 150});
    PlaceCentre(change, 942, 690).OnClick(page, &InventoryPageController::ChangeBarClicked);
    page.ChangeBarBtn = change;
    // Hidden until the controller's UpdateNewSkinBadge shows it.
    page.NewSkinBadge =
        kit::Tag(change, LocalizedUpper("new_tag"), kit::Red).Name("NewSkinBadge").At({56, 72}).Active(false);
    PlaceCentre(kit::Label(content, LocalizedUpper("inventory_change"), kit::TextRole::Caption).Size({220, 40}), 942,
                806);
}

void BuildSkills(Node& content, InventoryPageController& page) {
    auto panel = kit::Panel(content, {1024, 450}).Name("Skills");
    Place(panel, 28, 856);
    LeftHeading(panel, LocalizedUpper("profile_skills"), 400, -476, 28);
    // The row is as wide as the panel and centred in it, so an x in the row means the same x in
    // the panel. The controller relies on this when it copies a badge's x to the name, which is a
    // child of the panel.
    Node& row = panel.GetNode().AddChild("SkillBadges");
    row.SetSize({1024, 260});
    kit::Piece(row).At({0, 40});
    for (int i = 0; i < SkillCount; ++i) {
        QVSkillBadge& badge = BuildSkillBadge(row);
        badge.GetNode().SetScale(SkillBadgeScale);
        // Badges and names are added in pairs, so the same index leads to both.
        page.SkillBadges.emplace_back(&badge);
        // Each badge's skill is named under it once the row is laid out.
        page.SkillNames.emplace_back(
            kit::Label(panel, "", kit::TextRole::Caption).Name("SkillName").Size({170, 32}).At({0, -100}));
    }

    auto points = kit::Amount(panel, "icons/skill_point", "0", 190).Name("SPImage").At({-370, -170});
    points.GetNode().Add<Button>().OnClick(page, &InventoryPageController::SPClicked);
    // The one piece serves as both node and text: the node anchors the tooltip, the text takes the
    // count of points. The upgrade button below is stored twice in the same way.
    page.SPImage = points;
    page.SPCountText = points;
    auto caption =
        kit::Label(panel, LocalizedUpper("inventory_points"), kit::TextRole::Caption, kit::palette::TextSecondary)
            .Size({170, 40});
    caption.At({-165, -170});

    auto upgrade = kit::Button(panel, kit::Go, LocalizedUpper("upgrade")).Name("UpgradeBtn").Size({430, 112});
    upgrade.At({248, -170}).OnClick(page, &InventoryPageController::UpgradeClicked);
    page.UpgradeBtn = upgrade;
    page.UpgradeBtnText = upgrade;
    page.UpgradeSkillsRedAlert = kit::Badge(upgrade).Name("UpgradeSkillsRedAlert").At({204, 46}).Active(false);
}

// Called after the other blocks, so that the shadow lies over them; the booster panel is added
// after the shadow and stays bright.
void BuildBoosters(Node& content, InventoryPageController& page) {
    // The page darkens behind the panel while the strip is out.
    Node& shadow = content.AddChild("BoostersPanelShadow");
    shadow.Stretch();
    auto& shade = shadow.Add<Picture>();
    shade.SetColor(kit::palette::Ink.WithAlpha(0.6f));
    // The shade lets presses through to the blocks beneath, so closing the strip does not swallow
    // the tap.
    shade.SetTakesPointer(false);
    // Opacity 0 belongs to the closed height; from here on the controller derives it from the
    // panel's height.
    shadow.SetOpacity(0);
    page.BoostersPanelShadow = Ref<Node>(&shadow);

    auto panel = kit::Panel(content, {1024, InventoryPageController::PanelClosedHeight}).Name("BoostersPanel");
    Place(panel, 28, 1350);
    // The panel grows upward over the page when the strip opens, its foot staying put.
    ExtensionMethods::SetPivotSamePosition(&panel.GetNode(), 0.5f, 0);
    page.BoostersPanel = panel;
    LeftHeading(panel, LocalizedUpper("boosters"), 400, -476, 30);
    auto collection = kit::Button(panel, kit::Blue, LocalizedUpper("inventory_collection")).Name("BoosterInfo");
    collection.Size({320, 84}).At({318, 0}).Top(24).OnClick(page, &InventoryPageController::BoosterDetailClicked);
    page.NewBoosterBadge =
        kit::Tag(collection, LocalizedUpper("new_tag"), kit::Red).Name("NewBoosterBadge").At({140, 40}).Active(false);

    Node& row = panel.GetNode().AddChild("BoosterSlots");
    row.SetSize({1024, SlotSide});
    kit::Piece(row).At({0, 0}).Top(130);
    for (int i = 0; i < SlotCount; ++i) {
        // A slot's place in the list is its slot number, which the controller also uses to index
        // the profile's selected boosters.
        QVBoosterSlot& slot = BuildBoosterSlot(row, SlotSide);
        slot.GetNode().SetName("Slot" + std::to_string(i));
        page.BoosterSlots.emplace_back(&slot);
    }

    Node& group = panel.GetNode().AddChild("BoostersPanelFadeGroup");
    group.SetSize({1000, 190});
    // The slots end at 130 + 210 = 340, so the strip begins 32 below them, in the room that the
    // grown panel gains.
    kit::Piece(group).At({0, 0}).Top(372);
    // The controller reaches this Group to decide whether the strip takes the pointer.
    group.Add<Group>();
    group.SetOpacity(0).SetActive(false);
    page.BoostersPanelFadeGroup = Ref<Node>(&group);
    page.Strip = Ref<BoosterStrip>(&BuildBoosterStrip(group, {960, 180}, 160));
    // Lies in the same group as the strip and is shown when the strip has no boosters to offer.
    page.BuyBoosterBtn = kit::Button(group, kit::Go, LocalizedUpper("inventory_buy_boosters"))
                             .Name("BuyBoosterBtn")
                             .Size({460, 110})
                             .OnClick(page, &InventoryPageController::BuyBoosterButtonClicked)
                             .Active(false);
}

}  // namespace

InventoryPageController& BuildInventoryPage(Node& page) {
    Node& view = page.AddChild("ScrollPanel");
    view.Stretch({0, 0, 0, FooterHeight});
    view.Add<ClipRect>();
    // A clear picture gives the whole view a surface, so that a drag can also begin in the gaps
    // between blocks.
    view.Add<Picture>().SetColor(Color::Clear);
    Node& content = view.AddChild("ScrollContent");
    // A view taller than the content spreads the blocks over its height instead of leaving it empty below.
    const float height = std::max(ContentHeight, view.Size().y);
    // Anchor and pivot are both at the top centre, so the content hangs from the view's top edge
    // and any extra height goes downward.
    content.SetAnchors({0.5f, 1}).SetPivot({0.5f, 1}).SetSize({page.Size().x, height});
    auto& scroll = view.Add<QVInnerScrollView>();
    scroll.content = Ref<Node>(&content);
    // Only vertical drags scroll here; sideways ones are meant for the scroll view that moves
    // between pages.
    scroll.horizontal = false;

    // A child of the page and not of the content, added after the view: it stays put and is drawn
    // over what scrolls beneath.
    MainMenuHeader& header = BuildMainMenuHeader(page, QVConstants::HeaderType::inventory);
    auto& controller = page.Add<InventoryPageController>();
    controller.PageHeader = Ref<MainMenuHeader>(&header);
    controller.ScrollPanel = Ref<QVInnerScrollView>(&scroll);
    controller.ScrollContent = Ref<Node>(&content);

    auto stats = kit::Panel(content, {1024, 136}).Name("Statistics");
    Place(stats, 28, 176);
    Statistic(stats, 0, "icons/trophy", "profile_best_trophy", controller.BestTrophyText);
    Statistic(stats, 1, "icons/symbol_battle", "profile_total_matches", controller.TotalMatchesText);
    Statistic(stats, 2, "icons/symbol_crown", "profile_total_won", controller.TotalWonText);
    Statistic(stats, 3, "icons/symbol_league", "profile_win_rate", controller.WinRateText);
    BuildShowcase(content, controller);
    BuildSkills(content, controller);
    BuildBoosters(content, controller);
    // Has to come last, when all the blocks it spreads are in the content.
    menu::SpreadToHeight(content, ContentHeight, HeaderHeight, ContentHeight);
    return controller;
}

}  // namespace qv
