/*
 * Builds the node tree of the menu scene and hands its parts to the controllers that drive them.
 * BuildMainScene puts three pages side by side in one scrolling content node, adds the tab bar
 * over them, then stacks the match search, popups, alerts and loading overlay on top. The order of
 * creation matters throughout: later siblings lie over earlier ones and get the pointer before
 * them. Inventory, battle and shop keep the indices 0, 1 and 2 in the page positions, the page
 * lists and the tabs, so a change to one has to be made in all.
 */
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "frame/QVButtonAnimation.h"
#include "frame/QVScreenScaler.h"
#include "frame/QVToolTip.h"
#include "kit/Kit.h"
#include "kit/ProgressBar.h"
#include "kit/Texts.h"
#include "menu/ArenaSelect/ArenaSelectPanel.h"
#include "menu/ArenaSelect/ArenaSelectPanel.layout.h"
#include "menu/BattlePanels/BattlePanels.h"
#include "menu/BattlePanels/BattlePanels.layout.h"
#include "menu/BattlePanels/SettingsGroup.h"
#include "menu/InventoryPage/InventoryPageController.h"
#include "menu/MainPageController.h"
#include "menu/MainSceneController.h"
#include "menu/MenuTutorial.h"
#include "menu/QVFooter.h"
#include "menu/QVPageView.h"
#include "menu/ShopPage/ShopPageControllerV2.h"
#include "menu/widgets/MainMenuHeader.h"
#include "menu/widgets/Place.h"
#include "menu/widgets/QVTopAlert/QVTopAlert.h"
#include "menu/widgets/RewardArt.h"
#include "popups/FindMatchPopup/FindMatchPopup.h"

namespace qv {
namespace {

using kit::Localized;
using menu::Place;
using menu::PlaceCentre;

// Used for the bar, its tabs and the space the battle page leaves free at the bottom, so all three
// change together.
constexpr float FooterHeight = 164;
constexpr float HeaderHeight = 140;

// Bounds both the id test and the loop that collects the sprites; a skin with a higher id needs
// this raised.
constexpr int LastItemId = 39;

// The ids have a gap: 2 and 23 are skins, 3 to 22 are not.
bool IsSkinId(int id) {
    return id == 1 || id == 2 || (id >= 23 && id <= LastItemId);
}

std::string SkinIcon(int id) {
    return reward_art::SkinSprite(id);
}

// Gives 19 entries, for ids 1, 2 and 23 to 39, keyed by id because the gap rules out plain
// positions.
SkinSprites SkinIcons() {
    SkinSprites skins;
    for (int id = 1; id <= LastItemId; ++id)
        if (IsSkinId(id)) skins[id] = SkinIcon(id);
    return skins;
}

/// A picture that shows nothing and takes the pointer, so the area answers where nothing is drawn.
void Catch(Node& node) {
    node.Add<Picture>().SetColor(Color::White.WithAlpha(0));
}

Node& Stretched(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name));
    node.Stretch();
    return node;
}

// Anchor and pivot sit at the left edge, so a page starts `index` screen widths along the content:
// on a screen 1080 wide, page 2 starts at 2160. The layer added here is the one BuildMainScene
// later collects for the page view.
Node& Page(Node& content, const char* name, int index, Vec2 screen) {
    Node& page = content.AddChild(name);
    page.SetAnchors({0, 0.5f}).SetPivot({0, 0.5f}).SetSize(screen).SetPosition(
        {screen.x * static_cast<float>(index), 0});
    page.Add<Layer>();
    return page;
}

void BuildArena(Node& page, MainPageController& controller) {
    controller.ArenaSelectPanel = Ref<ArenaSelectPanel>(&BuildArenaSelectPanel(page));
}

// The active, passive and video buttons share one place and size, and only the active one starts
// switched on. MainPageController::ArenaChanged then swaps them.
void BuildBattleButtons(Node& page, MainPageController& controller) {
    const Vec2 size{640, 172};
    auto active = kit::Button(page, kit::Go, Localized("battle_button")).Name("BattleActive").Size(size);
    Place(active, 220, 1506).OnClick(controller, &MainPageController::BattleClicked);
    controller.BattleActive = active;
    // A soft light sweeps across the face now and then, clipped to it.
    Node& sweep = active.GetNode().AddChild("Sweep");
    sweep.Stretch({22, 22, 22, 30});
    sweep.Add<ClipRect>();
    Node& light = sweep.AddChild("Light");
    // A strip 260 long tilted by 20 degrees still spans about 244 upright, more than the button's
    // 172, so its slanted ends fall outside the clip.
    light.SetSize({80, 260}).SetRotation(-20);
    auto& shine = light.Add<Picture>();
    shine.SetColor(Color::White.WithAlpha(0.28f));
    // The strip lies over the button and would otherwise take the taps meant for it.
    shine.SetTakesPointer(false);
    auto& anim = active.GetNode().Add<QVButtonAnimation>();
    anim.LightRt = Ref<Node>(&light);
    anim.ButtonRt = Ref<Node>(&sweep);
    controller.BattleButtonAnim = Ref<QVButtonAnimation>(&anim);
    auto passive = kit::Button(page, kit::Go, Localized("battle_button")).Name("BattlePassive").Size(size);
    Place(passive, 220, 1506).Disabled();
    // A disabled button stops answering, so the shake hangs on a touch area laid over it.
    Node& touch = passive.GetNode().AddChild("Touch");
    touch.Stretch();
    Catch(touch);
    touch.Add<Button>().OnClick(controller, &MainPageController::BattleDeactiveClicked);
    passive.Active(false);
    controller.BattlePassive = passive;
    auto promo = kit::Button(page, kit::Gold).Name("VideoPromoBtn").Size(size);
    Place(promo, 220, 1506).OnClick(controller, &MainPageController::VideoPromoClicked).Active(false);
    kit::Icon(promo, "icons/symbol_video", {90, 90}).At({-170, 0});
    kit::Icon(promo, "icons/coin", {80, 80}).At({30, 0});
    // Both texts stay empty until MainPageController::UpdateUI writes the same reward into them.
    controller.VideoPromoAmountText1 = kit::Label(promo, "", kit::TextRole::Title).Size({220, 90}).At({160, 0});
    controller.VideoPromoAmountText2 = kit::Label(promo, "", kit::TextRole::Caption).Size({200, 36}).At({-170, -62});
    controller.VideoPromoBtn = promo;
}

// The controller is added first because the button builder binds its click handlers to it. The
// spreading comes last, when the blocks it shares the height among are in place.
MainPageController& BuildBattlePage(Node& page) {
    auto& controller = page.Add<MainPageController>();
    controller.Header = Ref<MainMenuHeader>(&BuildMainMenuHeader(page, QVConstants::HeaderType::main_page));
    controller.DailyMissions = Ref<DailyMissionsBar>(&BuildDailyMissionsBar(page));
    controller.LeagueBar = Ref<LeagueBar>(&BuildLeagueBar(page));
    controller.SettingsGroup = Ref<SettingsGroup>(&BuildSettingsGroup(page));

    BuildArena(page, controller);
    // After the arena band, which takes the finger across the whole width, so that the gift can be tapped.
    controller.OfferPanel = Ref<OfferPanel>(&BuildOfferPanel(page));
    BuildBattleButtons(page, controller);
    // On a taller screen the blocks between the header and the tab bar share the height gained.
    menu::SpreadToHeight(page, QVScreenScaler::DesignHeight, HeaderHeight, QVScreenScaler::DesignHeight - FooterHeight);
    return controller;
}

// The index only names the node; a tab's place in MenuButtons comes from the order of the calls.
QVMenuButton& BuildTab(Node& footer, QVFooter& bar, int index, const char* icon, const char* caption) {
    Node& tab = footer.AddChild("Tab" + std::to_string(index));
    // Takes a third of the bar's width, so the footer must have its anchors and size before any
    // tab is built.
    tab.SetSize({footer.Size().x / 3, FooterHeight});
    auto& button = tab.Add<QVMenuButton>();
    // The tab node draws nothing itself; this gives its button an area to be touched.
    Catch(tab);
    tab.Add<Button>().OnClick(button, &QVMenuButton::Clicked);

    // Only the selected tab stands out of the bar; the others lie flat on it.
    Node& bg = tab.AddChild("Bg");
    bg.Stretch();
    button.Bg = Ref<Node>(&bg);
    auto face = kit::Icon(bg, "ui/tab_selected").Name("ATop");
    face.GetNode().Stretch().Get<Picture>()->preserveAspect = false;
    button.ATop = face;
    // `side` serves as anchor, pivot and selector: 0 puts a strip 28 wide inside the left edge and
    // stores it in PLeft, 1 does the same on the right for PRight. Both start fully transparent.
    for (auto [name, side] : {std::pair{"PLeft", 0.0f}, std::pair{"PRight", 1.0f}}) {
        Node& shadow = tab.AddChild(name);
        shadow.SetAnchors({side, 0}, {side, 1}).SetPivot({side, 0.5f}).SetSizeDelta({28, 0});
        auto& shade = shadow.Add<Picture>();
        shade.SetColor(kit::palette::Ink);
        shade.SetTakesPointer(false);
        shadow.SetOpacity(0);
        (side == 0 ? button.PLeft : button.PRight) = Ref<Node>(&shadow);
    }
    button.IconA = kit::Icon(tab, icon, {132, 132}).Name("Icon");
    button.Label = kit::Label(tab, caption, kit::TextRole::Button).Name("Caption").Size({340, 56}).At({0, -52});
    // The alert dot and the "new" tag share one spot, and both start hidden.
    button.RedAlert = kit::Badge(tab).At({70, 50}).Active(false);
    button.NewRedAlert = kit::Tag(tab, Localized("new_tag"), kit::Red).At({70, 50}).Active(false);
    bar.MenuButtons.push_back(Ref<QVMenuButton>(&button));
    return button;
}

QVFooter& BuildFooter(Node& parent) {
    Node& footer = parent.AddChild("Footer");
    footer.SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSizeDelta({0, FooterHeight});
    auto& bar = footer.Add<QVFooter>();
    QVScreenScaler::UnderHomeArea(kit::Icon(footer, "ui/tab_bar").GetNode()).Get<Picture>()->preserveAspect = false;
    BuildTab(footer, bar, 0, "icons/symbol_backpack", Localized("menu_tab_inventory").c_str());
    BuildTab(footer, bar, 1, "icons/symbol_battle", Localized("menu_tab_battle").c_str());
    BuildTab(footer, bar, 2, "icons/symbol_shop", Localized("menu_tab_shop").c_str());
    // Belongs to the battle tab, so the tabs have to exist by now.
    auto light = kit::Glow(bar.MenuButtons[1]->GetNode(), 360, kit::palette::Me).Name("SelectedLight");
    // Bg is child 0 of the tab, so index 1 puts the light just above it and below the shadows,
    // icon and caption. Left at the end, it would cover them.
    light.GetNode().SetSiblingIndex(1);
    bar.SelectedLight = light;
    return bar;
}

}  // namespace

void BuildMainScene(Node& root) {
    Node& screen = Stretched(root, "Canvas");
    auto& controller = screen.Add<MainSceneController>();
    Node& menu = Stretched(screen, "Menu");
    // The backdrop goes with the menu's drawing, so that a match page below shows once the menu is switched off.
    kit::Backdrop(menu, "backgrounds/space");
    // Group and layer sit on the menu node, so what they switch reaches the pages and the tab bar
    // but not the search, popups and alerts, which are its siblings.
    controller.MenuInput = Ref<Group>(&menu.Add<Group>());
    controller.MainLayer = Ref<Layer>(&menu.Add<Layer>());
    // The pages and the tab bar keep clear of a notch and a home area; the bars' backings reach the screen's edges.
    Node& safe = QVScreenScaler::SafePanel(menu);

    Node& view = Stretched(safe, "PageView");
    // Lets a swipe begin where a page draws nothing.
    Catch(view);
    auto& scroller = view.Add<ScrollView>();
    scroller.vertical = false;
    auto& pages = view.Add<QVPageView>();
    controller.PageView = Ref<QVPageView>(&pages);
    pages.Scroller = Ref<ScrollView>(&scroller);
    Node& content = view.AddChild("Content");
    // Read once, so the safe panel must have its size by now; the content and each page are built
    // from it.
    const Vec2 size = safe.Size();
    // Three widths for three pages; another page needs a wider content and another tab, whose
    // width is a third of the bar.
    content.SetAnchors({0, 0.5f}).SetPivot({0, 0.5f}).SetSize({size.x * 3, size.y});
    scroller.content = Ref<Node>(&content);

    Node& inventory = Page(content, "InventoryPage", 0, size);
    auto& inventoryPage = BuildInventoryPage(inventory);
    controller.InventoryHeader = inventoryPage.PageHeader;
    controller.Inventory = Ref<InventoryPageController>(&inventoryPage);
    Node& battle = Page(content, "BattlePage", 1, size);
    controller.MainPage = Ref<MainPageController>(&BuildBattlePage(battle));
    Node& shop = Page(content, "ShopPage", 2, size);
    auto& shopPage = BuildShopPage(shop);
    controller.ShopHeader = shopPage.PageHeader;
    // The inventory is held twice: above by its own type, here as a plain page.
    controller.InventoryPage = Ref<QVMainPageBase>(&inventoryPage);
    controller.ShopPage = Ref<ShopPageControllerV2>(&shopPage);
    // The three lists run in step: entry 1 of each is the battle page's node, controller and
    // layer. The controllers have to be on their nodes already, since they are looked up there by
    // base class.
    for (Node* page : {&inventory, &battle, &shop}) {
        pages.Pages.emplace_back(page);
        pages.PagesScripts.emplace_back(page->Get<QVMainPageBase>());
        pages.PageLayers.emplace_back(page->Get<Layer>());
    }

    // Added after the page view, so the bar lies over the pages that slide beneath it.
    auto& footer = BuildFooter(safe);
    controller.Footer = Ref<QVFooter>(&footer);
    pages.Footer = Ref<QVFooter>(&footer);

    // Over the menu and, while it counts down, over the match page that loads below.
    Node& find = Stretched(screen, FindMatchPopup::AssetKey);
    // The popup component must be on the node after this call, because the next line fetches it
    // from there.
    BuildFindMatchPopup(find);
    controller.FindMatchPopup = Ref<FindMatchPopup>(find.Get<FindMatchPopup>());
    controller.BarSkins = SkinIcons();
    // The cards and the obstacles below follow the same order, arena1 first.
    controller.ArenaSprites = {"arena1/card", "arena2/card", "arena3/card"};
    controller.ArenaObstacleSprites = {"arena1/card_obstacle", "arena2/card_obstacle", "arena3/card_obstacle"};

    controller.MiddleItems = Ref<Node>(&Stretched(screen, "MiddleItems"));
    // The dimmer stands between MiddleItems and Popups, so it darkens the menu and the middle
    // items but leaves an open popup bright.
    controller.PopupBack = kit::Dim(screen).Name("PopupBack");
    controller.Popups = Ref<Node>(&Stretched(screen, "Popups"));
    controller.TopAlert = Ref<QVTopAlert>(&BuildTopAlert(QVScreenScaler::SafePanel(screen, "SafeTop")));
    controller.ToolTip = Ref<QVToolTip>(&QVToolTip::Build(screen));
    // The tutorial builder is optional. It gets the controller only now, with the pages, footer
    // and popup nodes above already assigned.
    if (MenuTutorial::Build) MenuTutorial::Build(screen, controller);
    // Comes last so that it covers everything else, the tutorial included.
    controller.MainLoadingLayout = kit::LoadingOverlay(screen);
}

}  // namespace qv
