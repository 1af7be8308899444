#include "popups/ShopPackDetailPopup/ShopPackDetailPopup.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "kit/Kit.h"

namespace qv {
namespace {

constexpr float Width = 940;
constexpr float InnerWidth = 860;
constexpr float ValuesHeight = ShopPackDetailPopup::SP_COIN_PANEL_HEIGHT - 20;

/// One amount: its icon in a glow, the figure and its name.
void Value(kit::Piece parent, const char* icon, float x, Ref<Node>* iconRef, Ref<Text>& value, Ref<Text>& title,
           Ref<Node>* light) {
    auto glow = kit::Glow(parent, 300).At({x, 70});
    if (light) *light = glow;
    auto picture = kit::Icon(parent, icon, {150, 150}).At({x, 70});
    if (iconRef) *iconRef = picture;
    value = kit::Label(parent, "", kit::TextRole::Title, kit::palette::Reward).Size({380, 80}).At({x, -50});
    title = kit::Label(parent, "", kit::TextRole::Caption, kit::palette::TextSecondary).Size({380, 40}).At({x, -110});
}

}  // namespace

void BuildShopPackDetailPopup(Node& root) {
    root.Stretch();
    auto& popup = root.Add<ShopPackDetailPopup>();
    popup.AlphaLayout = kit::Dim(root);
    auto content = kit::Frame(root, {Width, 1200}, "").Name("Content");
    popup.Content = content;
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
    popup.SingleContentCoinIcon = kit::Icon(single, "icons/coin", {170, 170}).Name("SingleContentCoinIcon").At({0, 70});
    popup.SingleContentSpIcon =
        kit::Icon(single, "icons/skill_point", {170, 170}).Name("SingleContentSpIcon").At({0, 70}).Active(false);
    popup.SingleValueTxt = kit::Label(single, "", kit::TextRole::Title, kit::palette::Reward)
                               .Name("SingleValueTxt")
                               .Size({600, 80})
                               .At({0, -55});
    popup.SingleTitleTxt =
        kit::Label(single, "", kit::TextRole::Caption, kit::palette::TextSecondary).Size({600, 40}).At({0, -115});

    Node& two = values.AddChild("TwoContentContainer");
    two.SetSize({InnerWidth, ValuesHeight});
    popup.TwoContentContainer = Ref<Node>(&two);
    Value(kit::Piece(two), "icons/coin", -210, nullptr, popup.CoinValuesTxt, popup.CoinTitleTxt, nullptr);
    Value(kit::Piece(two), "icons/skill_point", 210, nullptr, popup.SpValuesTxt, popup.SpTitleTxt, nullptr);
    two.SetActive(false);

    Node& barArea = top.GetNode().AddChild("BarContentContainer");
    barArea.SetSize({InnerWidth, ShopPackDetailPopup::BAR_CONTENT_PANEL_HEIGHT});
    kit::Piece(barArea).At({0, 0}).Top(ValuesHeight - 10);
    popup.BarContentContainer = Ref<Node>(&barArea);
    kit::Glow(barArea, 560, kit::palette::Me).At({0, -20}).Opacity(0.6f);
    popup.BarTitleTxt = kit::Label(barArea, "", kit::TextRole::Heading).Name("BarTitleTxt").Size({780, 56}).Top(10);
    Node& point = barArea.AddChild("BarPoint");
    point.SetSize({10, 10});
    kit::Piece(point).At({0, -40});
    // The skin is shown whole inside the panel, tilted as on the inventory's pedestal.
    point.SetRotation(10).SetScale(0.6f);
    popup.BarPoint = Ref<Node>(&point);

    Node& middle = content.GetNode().AddChild("MiddlePanel");
    middle.SetSize({InnerWidth, 10});
    kit::Piece(middle).At({0, 0}).Top(ShopPackDetailPopup::CONTENT_TOP_MARGIN);
    popup.MiddlePanel = Ref<Node>(&middle);
    Node& rows = middle.AddChild("PackContentItemsContent");
    rows.SetSize({InnerWidth, 10});
    kit::Piece(rows).At({0, 0}).Top(0);
    popup.PackContentItemsContent = Ref<Node>(&rows);
}

}  // namespace qv
