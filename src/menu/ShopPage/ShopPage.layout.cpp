/*
 * Assembles the shop's node trees in code and hands their parts to the components that drive them.
 * BuildShopPage makes the lasting frame: header, scroll view, empty content node, focus frame and
 * picture tables. ShopPageControllerV2 then calls BuildShopItem and BuildSpecialPack for each
 * product on every rebuild and passes the product in through SetData. Labels that carry product
 * data start out empty, so a tile or card is not ready to be seen before that call.
 */
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/QVHorizontalLayout.h"
#include "frame/QVInnerScrollView.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "menu/ShopPage/ShopItem.h"
#include "menu/ShopPage/ShopPageControllerV2.h"
#include "menu/ShopPage/SpecialPack.h"
#include "menu/widgets/MainMenuHeader.h"

namespace qv {
namespace {

using kit::Localized;

// The list runs up under the header, which covers it, so the first section is not pushed far down.
constexpr float HeaderHeight = 40;
constexpr float FooterHeight = 164;
// Room above a tile's back for its tag: TileSize.y 380 less ItemHeight 350 leaves these 30, so the
// three sizes have to change together.
constexpr float TagGap = 30;

/// A node of `size` hung from its parent's upper middle by `pivot`.
Node& Hung(Node& parent, std::string name, Vec2 size, Vec2 pivot) {
    Node& node = parent.AddChild(std::move(name));
    // The pivot decides what a later x position means: with {0, 1} it places the node's left edge,
    // as for tiles, and with {0.5, 1} its middle, as for campaign cards. In both cases y is the
    // top edge, measured down from the parent's top as a negative number.
    node.SetAnchors({0.5f, 1}).SetPivot(pivot).SetSize(size);
    return node;
}

kit::Piece Back(Node& tile, std::string_view frame, const char* name) {
    auto back = kit::Icon(tile, frame, {ShopPageControllerV2::TileSize.x, ShopPageControllerV2::ItemHeight}).Name(name);
    // The art is stretched to the full 304 by 350, whatever its own proportions, so that every
    // back covers the same area.
    back.Top(TagGap).GetNode().Get<Picture>()->preserveAspect = false;
    return back;
}

}  // namespace

// The four backs lie on the same spot, as do CostBtn and FreeBtn, and none of them is switched off
// here. The choice between them is left to the ShopItem's state.
ShopItem& BuildShopItem(Node& parent) {
    Node& tile = Hung(parent, "ShopItem", ShopPageControllerV2::TileSize, {0, 1});
    auto& item = tile.Add<ShopItem>();
    item.Back = Back(tile, kit::CardSprite(kit::Rarity::Rare), "Back");
    item.MostPopularBack = Back(tile, kit::CardSprite(kit::Rarity::Mythical), "MostPopularBack");
    kit::Tag(item.MostPopularBack, kit::LocalizedUpper("shop_most_popular"), kit::Blue).Top(-22);
    item.BestValueBack = Back(tile, kit::CardSprite(kit::Rarity::Epic), "BestValueBack");
    kit::Tag(item.BestValueBack, kit::LocalizedUpper("shop_best_value"), kit::Gold).Top(-22);
    auto free =
        kit::Panel(tile, {ShopPageControllerV2::TileSize.x, ShopPageControllerV2::ItemHeight}, kit::Look::Claimable)
            .Name("BackFree")
            .Top(TagGap);
    kit::Tag(free, kit::LocalizedUpper("shop_daily_gift"), kit::Red).Top(-22);
    item.BackFree = free;

    // Counted from the top of the tile, not of the back: 30 for the tag gap plus 26 puts the label
    // 26 below the back's upper edge.
    item.ContentValue =
        kit::Label(tile, "", kit::TextRole::Value).Name("ContentValue").Size({270, 52}).Top(TagGap + 26);
    auto picture = kit::Icon(tile, "icons/symbol_shop", {176, 176}).Name("ProductImg").At({0, 0});
    item.ProductImg = picture;

    auto cost =
        kit::Button(tile, kit::Go).Name("CostBtn").Size({256, 92}).Bottom(18).OnClick(item, &ShopItem::BuyClicked);
    item.CostBtn = cost;
    auto coin = kit::Icon(cost, "icons/coin", {58, 58}).Name("CurrencyImage").At({-78, 4});
    // One icon fills two refs: the node, and the picture on it. CurrencyText lies at almost the
    // same place, -82 against -78, so the icon and the text are alternatives and would overlap if
    // both were shown.
    item.CurrencyImage = coin;
    item.CurrencyPicture = coin;
    item.CurrencyText = kit::Label(cost, "", kit::TextRole::Value).Name("CurrencyText").Size({70, 50}).At({-82, 4});
    item.Cost = kit::Label(cost, "", kit::TextRole::Value).Name("Cost").Size({160, 52}).At({30, 4});
    // Shares its handler with CostBtn, so BuyClicked has to tell a claim from a purchase by the
    // item's own state, not by which button was tapped.
    item.FreeBtn = kit::Button(tile, kit::Gold, kit::LocalizedUpper("shop_free"))
                       .Name("FreeBtn")
                       .Size({256, 92})
                       .Bottom(18)
                       .OnClick(item, &ShopItem::BuyClicked);
    item.InfoBtn = kit::IconButton(tile, kit::Blue, "icons/symbol_info")
                       .Name("InfoBtn")
                       .Size({64, 64})
                       .At({112, 52})
                       .OnClick(item, &ShopItem::InfoClicked);
    return item;
}

SpecialPackItem& BuildSpecialPackItem(Node& parent) {
    Node& node = parent.AddChild("PackItem");
    node.SetSize(SpecialPackItem::Size);
    auto& item = node.Add<SpecialPackItem>();
    // Everything sits in one holder, so that a slot narrower than the reward shrinks the reward as a whole.
    Node& content = node.AddChild("Content");
    content.SetSize(SpecialPackItem::Size);
    item.Content = Ref<Node>(&content);
    auto well = kit::Well(content, {170, 170}).Name("Background").At({0, 14});
    item.Background = well;
    item.PackIcon = kit::Icon(well, "icons/symbol_spark", {120, 120}).Name("PackIcon");
    // A second picture over the well for rewards shown as a skin. It starts inactive and without a
    // sprite, and keeps its aspect because skin art need not be square.
    Node& skin = well.GetNode().AddChild("Skin");
    skin.SetSize({150, 150});
    skin.Add<Picture>().preserveAspect = true;
    skin.SetActive(false);
    item.SkinHolder = Ref<Node>(&skin);
    item.ItemCount = kit::Label(content, "", kit::TextRole::Value).Name("ItemCount").Size({170, 48}).Bottom(-6);
    item.InfoButton = kit::IconButton(content, kit::Blue, "icons/symbol_info")
                          .Name("InfoButton")
                          .Size({56, 56})
                          .At({70, 84})
                          .OnClick(item, &SpecialPackItem::InfoClicked);
    return item;
}

// Lays the card out in one of two ways by its width. A wide card has the picture on the left and
// the texts, rewards and button on the right; a narrow one stacks them around the middle.
// Positions count from the card's centre, hence the halves of width and height.
SpecialPack& BuildSpecialPack(Node& parent, float width, float height) {
    Node& card = Hung(parent, "SpecialPack", {width, height}, {0.5f, 1});
    auto& pack = card.Add<SpecialPack>();
    kit::Glow(card, width, kit::palette::Reward).Opacity(0.5f);
    kit::Panel(card, {width, height}, kit::Look::Special).Name("Background1");
    kit::Rays(card, height * 0.9f).At({-width / 2 + 170, 40}).Opacity(0.5f);
    // BuildPromoCards passes either the column less 120 or half of the column less 180. With a
    // column of 1080 that is 960, which is wide, or 450, which is not.
    const bool wide = width > 600;
    kit::Icon(card, "icons/box_5", {wide ? 300.0f : 200.0f, wide ? 300.0f : 200.0f})
        .Name("Background2")
        .At({wide ? -width / 2 + 190 : 0, wide ? 20.0f : 120.0f});
    // For a card 960 wide, textWidth is 540 and the text block runs from -100 to 440. The picture,
    // 300 wide around -290, ends at -140, so the two stay apart.
    const float right = wide ? 170 : 0;
    const float textWidth = wide ? width - 420 : width - 60;
    pack.PackTitle =
        kit::Label(card, "", kit::TextRole::Title).Name("PackTitle").Size({textWidth, 80}).At({right, height / 2 - 70});
    Node& content = card.AddChild("PacksContentLayout");
    content.SetSize({textWidth, 200});
    content.SetPosition({right, wide ? 60.0f : -20.0f});
    pack.PacksContentLayout = Ref<QVHorizontalLayout>(&content.Add<QVHorizontalLayout>());
    // On a full card the time and the old price sit under the picture, clear of the rewards and the button.
    const float textX = wide ? -width / 2 + 190 : -width / 4;
    pack.RemainingTimeText = kit::Label(card, "", kit::TextRole::Value)
                                 .Name("RemainingTimeText")
                                 .Size({260, 48})
                                 .At({textX, -height / 2 + 130});
    auto old = kit::Label(card, "", kit::TextRole::Body, kit::palette::TextSecondary)
                   .Name("OldPriceText")
                   .Size({260, 44})
                   .At({textX, -height / 2 + 80});
    pack.OldPriceText = old;
    // The price before the discount is struck through.
    Node& strike = old.GetNode().AddChild("Strike");
    strike.SetSize({150, 4});
    strike.Add<Picture>().SetColor(kit::palette::TextSecondary);
    auto buy = kit::Button(card, kit::Go)
                   .Name("BuyBtn")
                   .Size({wide ? 400.0f : 320.0f, 110})
                   .OnClick(pack, &SpecialPack::BuyClicked);
    // On a wide card the button's right edge meets that of the text block: at width 960 its centre
    // is 170 + 270 - 200 = 240, and half of its 400 reaches 440.
    buy.At({wide ? right + textWidth / 2 - 200 : 0, -height / 2 + 80});
    pack.BuyBtn = buy;
    pack.PriceText = kit::Label(buy, "", kit::TextRole::Title).Name("PriceText").Size({240, 70}).At({-30, 6});
    pack.CurrencyCodeText =
        kit::Label(buy, "", kit::TextRole::Value).Name("CurrencyCodeText").Size({90, 50}).At({130, 6});
    auto bought = kit::Tag(card, kit::LocalizedUpper("shop_pack_bought"), kit::Go).Name("ConvertedLayout");
    // Sits at the same point as BuyBtn and starts hidden, so the two must not be active together.
    bought.At({wide ? right + textWidth / 2 - 200 : 0, -height / 2 + 80}).Active(false);
    pack.ConvertedLayout = bought;
    return pack;
}

ShopPageControllerV2& BuildShopPage(Node& page) {
    MainMenuHeader& header = BuildMainMenuHeader(page, QVConstants::HeaderType::shop_page);
    Node& view = page.AddChild("ShopScrollView");
    view.Stretch({0, HeaderHeight, 0, FooterHeight});
    // The header was added first, so the view has to be moved in front of it in the child order
    // for the header to cover the list.
    view.SetSiblingIndex(0);
    view.Add<ClipRect>();
    view.Add<Picture>().SetColor(Color::Clear);
    Node& content = view.AddChild("ScrollContent");
    // Anchored along the view's top edge with a top pivot: the width follows the view, and a
    // greater height grows downwards. The height stays 0 until UpdateUI has placed the rows and
    // sets it.
    content.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 0});
    auto& scroll = view.Add<QVInnerScrollView>();
    scroll.content = Ref<Node>(&content);
    scroll.horizontal = false;

    auto& shop = page.Add<ShopPageControllerV2>();
    shop.PageHeader = Ref<MainMenuHeader>(&header);
    shop.ScrollContent = Ref<Node>(&content);
    shop.ShopScrollView = Ref<QVInnerScrollView>(&scroll);
    // A child of the content, so it scrolls with the rows. It is not in the controller's maps, so
    // a rebuild leaves it in place. FocusSection relies on the centred pivot when it lines the
    // frame up.
    Node& focus = content.AddChild("FocusBorder");
    focus.SetAnchors({0.5f, 1}).SetPivot({0.5f, 0.5f}).SetPosition({0, -300});
    // Three tiles and two gaps make 3 * 304 + 2 * 60 = 1032; the extra 40 leaves 20 on each side.
    // The height is only a start value, which FocusSection replaces; the stretched panel inside
    // follows it.
    focus.SetSize({3 * ShopPageControllerV2::TileSize.x + 2 * ShopPageControllerV2::ColSpace + 40, 600});
    // A light wash behind the section's rows, so the tiles stay the thing to read.
    kit::Panel(focus, focus.Size(), kit::Look::Claimable).Opacity(0.45f).GetNode().Stretch();
    focus.SetOpacity(0);
    focus.SetActive(false);
    shop.FocusBorder = Ref<Node>(&focus);
    // The order matters in these four tables: ProductSprite indexes them by a product's place in
    // its section after sorting by ItemIndex, not by its id. A product past the end of its table
    // gets the general shop icon.
    shop.BoosterSprites = {"icons/booster_ball_freeze", "icons/booster_shield",   "icons/booster_cannon",
                           "icons/booster_goal_shrink", "icons/booster_teleport", "icons/booster_smoke"};
    shop.BoxSprites = {"icons/box_2", "icons/box_4", "icons/box_6", "icons/box_8"};
    shop.CreditSprites = {"icons/pack_coin_1", "icons/pack_coin_2", "icons/pack_coin_3"};
    shop.GemSprites = {"icons/pack_gem_1", "icons/pack_gem_2", "icons/pack_gem_3"};
    return shop;
}

}  // namespace qv
