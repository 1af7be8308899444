/*
 * Builds the arena details popup as a tree of nodes and gives the parts to the component through
 * its Refs, which start out empty of text. The root gets its component first, then the layers from
 * back to front, then a page inside the safe area. The unlocked items are wired last: the tab bar
 * calls the menu, and the menu reports to the list that slides the two pages. Several Refs are
 * found by node name, so those names are part of the wiring.
 */
#include "popups/ArenaDetailsPopup/ArenaDetailsPopup.h"

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Picture.h"
#include "frame/QVScreenScaler.h"
#include "kit/Kit.h"
#include "kit/Tabs.h"
#include "kit/Texts.h"
#include "popups/ArenaDetailsPopup/ArenaUnlockedItems.h"
#include "popups/ArenaDetailsPopup/UnlockedItemsTopMenu.h"

namespace qv {
namespace {

using kit::Localized;

/// A caption over an amount, as the fee and trophy details read.
kit::Piece Detail(Node& parent, const char* name, const char* key, const char* icon, Vec2 at) {
    kit::Piece detail = kit::Piece(parent.AddChild(name).SetSize({300, 130})).At(at);
    kit::Label(detail, Localized(key), kit::TextRole::Caption, kit::palette::TextSecondary).Size({300, 40}).At({0, 40});
    // The name matters: BuildArenaDetailsPopup looks the amount up with Find("Amount") and
    // dereferences the result at once.
    kit::Amount(detail, icon, "", 250).Name("Amount").At({10, -25});
    return detail;
}

// Makes the panel with its two tabs and the clipped view beneath, and fills the Refs that
// ArenaUnlockedItems::Layout dereferences unchecked.
void BuildUnlockedItems(ArenaDetailsPopup& popup, Node& root) {
    kit::Piece panel = kit::Panel(root, {1024, 640}).Name("Unlocked").Bottom(40);
    auto& items = panel.GetNode().Add<ArenaUnlockedItems>();
    kit::Piece tabs = kit::TabBar(panel, {720, 104}, {Localized("boosters"), Localized("bar_skins")}).Top(30);
    auto& menu = tabs.GetNode().Add<UnlockedItemsTopMenu>();
    menu.MenuItems = tabs;
    // The callback holds a bare reference to the menu, hence WhileAlive around it. Tab 0 is the
    // boosters and tab 1 the skins, the same order as the pages.
    tabs.GetNode().Get<kit::Tabs>()->onSelect = WhileAlive(menu, [&menu](int tab) {
        if (tab == 0)
            menu.OnTab1Clicked();
        else
            menu.OnTab2Clicked();
    });
    items.TopMenu = menu;
    Node& view = panel.GetNode().AddChild("View");
    view.SetSize({960, 470}).SetAnchors({0.5f, 0}).SetPivot({0.5f, 0}).SetPosition({0, 24});
    // Both pages lie side by side in one strip, so without the clip the page next door would show
    // beside the 960 wide view.
    view.Add<ClipRect>();
    Node& pages = view.AddChild("Pages");
    // Hung from the top centre of the view. Layout later widens this strip to hold both pages, and
    // PageAnim slides it by its centre.
    pages.SetSize({960, 470}).SetAnchors({0.5f, 1}).SetPivot({0.5f, 1});
    items.PagesContainer = kit::Piece(pages);
    items.BoostersPageContainer = kit::Piece(pages.AddChild("Boosters").SetSize({960, 470}));
    items.SkinsPageContainer = kit::Piece(pages.AddChild("Skins").SetSize({960, 470}));
    popup.UnlockedItems = items;
}

}  // namespace

void BuildArenaDetailsPopup(Node& root) {
    root.Stretch();
    auto& popup = root.Add<ArenaDetailsPopup>();
    kit::Backdrop(root, "backgrounds/space");
    // Laid over the first backdrop at 55 percent, so the space picture still shows through; the
    // shade then darkens both.
    popup.BackgroundImg = kit::Backdrop(root, "arena1/floor").Name("Background").Opacity(0.55f);
    kit::Piece shade = kit::Piece(root.AddChild("Shade").Stretch());
    shade.GetNode().Add<Picture>().SetColor(kit::palette::Abyss.WithAlpha(0.35f));
    // The page's own parts keep clear of a notch and a home area.
    Node& page = QVScreenScaler::SafePanel(root, "Page");

    kit::Piece back = kit::IconButton(page, kit::Violet, "icons/symbol_back")
                          .Name("Back")
                          .OnClick(popup, &ArenaDetailsPopup::BackClicked);
    // Anchored to the top left corner of the safe page, 92 in from either edge, whatever the
    // screen size.
    back.GetNode().SetAnchors({0, 1}).SetPosition({92, -92});
    popup.BackBtnImg = Ref<Node>(back.GetNode().Find("Face/Icon"));
    popup.HeaderText = kit::Heading(page, "").Name("Header").Size({760, 110}).Top(40);
    kit::Glow(page, 760, kit::palette::Nebula).At({0, 460});
    popup.ArenaImg = kit::Icon(page, "arena1/card", {420, 520}).Name("Arena").At({0, 470});
    popup.Desc = kit::Paragraph(page, "", {940, 150}).Name("Story").At({0, 110});

    kit::Piece fee = Detail(page, "EntryFee", "entry_fee_label", "icons/coin", {0, -60});
    popup.EntryFeeDetail = fee;
    popup.UnlockedArenaFeeText = kit::Piece(*fee.GetNode().Find("Amount"));
    // Shares its place with the plain entry fee above, so the two would overlap if both were
    // active. Its halves are 300 wide at -180 and 180, which leaves 60 between them.
    kit::Piece locked = kit::Piece(page.AddChild("Locked").SetSize({700, 130})).At({0, -60});
    popup.LockedArenaFeeAndTrophyDetail = locked;
    popup.LockedArenaFeeText =
        kit::Piece(*Detail(locked, "Fee", "entry_fee_label", "icons/coin", {-180, 0}).GetNode().Find("Amount"));
    popup.LockedArenaUnlockedTrophy =
        kit::Piece(*Detail(locked, "Trophy", "unlock_trophy_label", "icons/trophy", {180, 0}).GetNode().Find("Amount"));
    BuildUnlockedItems(popup, page);
}

}  // namespace qv
