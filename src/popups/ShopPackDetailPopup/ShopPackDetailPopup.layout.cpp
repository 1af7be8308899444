/*
 * Builds the popup's node tree and hands the parts that change to the ShopPackDetailPopup
 * component. The frame holds two stacked areas: the top panel, with a single-amount view, a
 * side-by-side view and the bar area, and the middle panel, where the popup later adds its rows.
 * The heights of the frame and top panel and the place of the middle panel are starting values
 * that UpdateUI replaces, but the sizes agree with the popup's height constants and have to change
 * together with them.
 */
#include "popups/ShopPackDetailPopup/ShopPackDetailPopup.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "kit/Kit.h"

namespace qv {
namespace {

constexpr float Width = 940;
constexpr float InnerWidth = 860;
// 350, the same height PlaceBar gives the top panel when there is no bar.
constexpr float ValuesHeight = ShopPackDetailPopup::SP_COIN_PANEL_HEIGHT - 20;

/// The width of one amount, so that three fit side by side.
constexpr float AmountWidth = 280;

/// The chance line under an amount's name.
kit::Piece Chance(kit::Parent parent, float width, float y) {
    // Hidden until SetChance finds a chance below 100.
    return kit::Label(parent, "", kit::TextRole::Caption, kit::palette::TextSecondary)
        .Size({width, 36})
        .At({0, y})
        .Active(false);
}

/// One amount: its icon in a glow, the figure, its name and its chance. The popup moves it across to the place its
/// neighbours leave.
Ref<Node> Value(Node& parent, const char* name, const char* icon, Ref<Text>& value, Ref<Text>& title,
                Ref<Text>& chance) {
    Node& slot = parent.AddChild(name);
    // With the popup's step of 290, three slots span from -430 to 430, exactly InnerWidth.
    slot.SetSize({AmountWidth, ValuesHeight});
    kit::Piece(slot).At({0, 0});
    kit::Glow(slot, 300).At({0, 70});
    kit::Icon(slot, icon, {150, 150}).At({0, 70});
    value =
        kit::Label(slot, "", kit::TextRole::Title, kit::palette::Reward).Size({AmountWidth, 80}).At({0, -50}).Shrinks();
    title =
        kit::Label(slot, "", kit::TextRole::Caption, kit::palette::TextSecondary).Size({AmountWidth, 40}).At({0, -110});
    chance = Chance(slot, AmountWidth, -145);
    return Ref<Node>(&slot);
}

}  // namespace

void BuildShopPackDetailPopup(Node& root) {
    root.Stretch();
    // Added first, as the parts below are stored in its references.
    auto& popup = root.Add<ShopPackDetailPopup>();
    popup.AlphaLayout = kit::Dim(root);
    // The height of 1200 is provisional; UpdateUI sets the real one once the rows are known.
    auto content = kit::Frame(root, {Width, 1200}, "").Name("Content");
    popup.Content = content;
    // This lookup and the next rely on the names kit::Frame gives its parts, and both nodes must
    // exist.
    popup.HeaderTxt = Ref<Text>(content.GetNode().Find("Ribbon/Title")->Get<Text>());
    popup.CloseBtn = kit::Piece(*content.GetNode().Find("Close")).OnClick(popup, &ShopPackDetailPopup::CloseClicked);

    auto top = kit::Panel(content, {InnerWidth, ValuesHeight})
                   .Name("TopPanel")
                   .At({0, 0})
                   .Top(ShopPackDetailPopup::CONTENT_TOP_MARGIN);
    popup.TopPanel = top;
    Node& values = top.GetNode().AddChild("Values");
    values.SetSize({InnerWidth, ValuesHeight});
    kit::Piece(values).At({0, 0}).Top(0);

    Node& single = values.AddChild("SingleContentContainer");
    single.SetSize({InnerWidth, ValuesHeight});
    popup.SingleContentContainer = Ref<Node>(&single);
    popup.TopContentLeftLight = kit::Glow(single, 420).At({0, 70});
    popup.TopContentRightLight = kit::Rays(single, 380).At({0, 70}).Opacity(0.4f);
    // The three icons share one spot, and PrepareSingleTopContent leaves only the one of the
    // amount's type active.
    popup.SingleContentCoinIcon = kit::Icon(single, "icons/coin", {170, 170}).Name("SingleContentCoinIcon").At({0, 70});
    popup.SingleContentSpIcon =
        kit::Icon(single, "icons/skill_point", {170, 170}).Name("SingleContentSpIcon").At({0, 70}).Active(false);
    popup.SingleContentGemIcon =
        kit::Icon(single, "icons/gem", {170, 170}).Name("SingleContentGemIcon").At({0, 70}).Active(false);
    popup.SingleValueTxt = kit::Label(single, "", kit::TextRole::Title, kit::palette::Reward)
                               .Name("SingleValueTxt")
                               .Size({600, 80})
                               .At({0, -55});
    popup.SingleTitleTxt =
        kit::Label(single, "", kit::TextRole::Caption, kit::palette::TextSecondary).Size({600, 40}).At({0, -115});
    popup.SingleChanceTxt = Chance(single, 600, -150).Name("SingleChanceTxt");

    Node& two = values.AddChild("TwoContentContainer");
    two.SetSize({InnerWidth, ValuesHeight});
    popup.TwoContentContainer = Ref<Node>(&two);
    // The three slots start at the same place; PrepareTopContent hides the absent ones and spreads
    // the rest.
    popup.CoinValueContainer =
        Value(two, "CoinValueContainer", "icons/coin", popup.CoinValuesTxt, popup.CoinTitleTxt, popup.CoinChanceTxt);
    popup.GemValueContainer =
        Value(two, "GemValueContainer", "icons/gem", popup.GemValuesTxt, popup.GemTitleTxt, popup.GemChanceTxt);
    popup.SpValueContainer =
        Value(two, "SpValueContainer", "icons/skill_point", popup.SpValuesTxt, popup.SpTitleTxt, popup.SpChanceTxt);
    two.SetActive(false);

    Node& barArea = top.GetNode().AddChild("BarContentContainer");
    barArea.SetSize({InnerWidth, ShopPackDetailPopup::BAR_CONTENT_PANEL_HEIGHT});
    // Starts at 340, 10 into the values area, and ends at 625, inside the 635 that PlaceBar gives
    // the panel with a bar.
    kit::Piece(barArea).At({0, 0}).Top(ValuesHeight - 10);
    popup.BarContentContainer = Ref<Node>(&barArea);
    kit::Glow(barArea, 560, kit::palette::Me).At({0, -20}).Opacity(0.6f);
    popup.BarTitleTxt = kit::Label(barArea, "", kit::TextRole::Heading).Name("BarTitleTxt").Size({780, 56}).Top(10);
    // This node carries the tilt and scale for the skin placed on it, while the question mark
    // hangs on the bar area and takes neither.
    Node& point = barArea.AddChild("BarPoint");
    point.SetSize({10, 10});
    kit::Piece(point).At({0, -40});
    // The skin is shown whole inside the panel, tilted as on the inventory's pedestal.
    point.SetRotation(10).SetScale(0.6f);
    popup.BarPoint = Ref<Node>(&point);
    // Over the faded skin of a box that gives one of several; upright, unlike the skin.
    popup.BarRandomMark =
        kit::Label(barArea, "?", kit::TextRole::Hero).Name("BarRandomMark").Size({160, 160}).At({0, -40}).Active(false);

    Node& middle = content.GetNode().AddChild("MiddlePanel");
    middle.SetSize({InnerWidth, 10});
    // Right below the title as a start; UpdateUI lowers it when there are amounts.
    kit::Piece(middle).At({0, 0}).Top(ShopPackDetailPopup::CONTENT_TOP_MARGIN);
    popup.MiddlePanel = Ref<Node>(&middle);
    Node& rows = middle.AddChild("PackContentItemsContent");
    // The width matters, as each row copies it; the height of 10 does not limit the rows, which
    // hang down from the top edge.
    rows.SetSize({InnerWidth, 10});
    kit::Piece(rows).At({0, 0}).Top(0);
    popup.PackContentItemsContent = Ref<Node>(&rows);
}

}  // namespace qv
