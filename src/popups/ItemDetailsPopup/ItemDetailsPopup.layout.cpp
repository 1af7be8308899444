/*
 * Builds the popup's nodes under the root and stores them in the Refs of ItemDetailsPopup, which
 * fills them later. Most texts start empty because UpdateUI and its helpers set them. The select,
 * buy and active pieces lie on the same spot, as DrawSkin shows at most one of them.
 */
#include "popups/ItemDetailsPopup/ItemDetailsPopup.h"

#include "engine/scene/Node.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "popups/Showcase/ShowcaseLights.h"

namespace qv {
namespace {

using kit::Localized;

}  // namespace

void BuildItemDetailsPopup(Node& root) {
    root.Stretch();
    auto& popup = root.Add<ItemDetailsPopup>();
    kit::Dim(root);
    kit::Piece frame = kit::Frame(root, {984, 1560}, "").At({0, -30});
    // The ribbon and close button come with kit::Frame and are found by name, so those names must
    // match the frame's.
    popup.HeaderText = kit::Piece(*frame.GetNode().Find("Ribbon"));
    kit::Piece close = kit::Piece(*frame.GetNode().Find("Close")).OnClick(popup, &ItemDetailsPopup::BackClicked);
    kit::CloseArms(close, popup.X1, popup.X2);

    kit::Piece lights = BuildShowcaseLights(frame, 960).At({0, 360});
    popup.Lights = lights;
    popup.BarShadow = kit::Glow(frame, 520, kit::palette::Ink).Name("BarShadow").At({0, 300});
    // The coin is just a starting sprite: UpdateUI replaces it, or DrawSkin disables it under the
    // skin's own picture.
    popup.Icon = kit::Icon(frame, "icons/coin", {400, 400}).Name("Icon").At({0, 360});

    kit::Piece rarity = kit::Well(frame, {340, 72}, true).Name("Rarity").At({0, 60});
    popup.RarityPanelBg = rarity;
    popup.RarityText = kit::Label(rarity, "", kit::TextRole::Heading).Size({320, 60});
    popup.UnlockAtText = kit::Label(frame, "", kit::TextRole::Body, kit::palette::TextSecondary)
                             .Name("UnlockAt")
                             .Size({860, 50})
                             .At({0, -30});
    popup.DescText = kit::Paragraph(frame, "", {820, 220}).Name("Desc").At({0, -230});
    // One piece fills two Refs: ItemCategory switches the node, ItemCategoryText sets its label.
    // BuyBtn and CostText share a piece in the same way.
    kit::Piece category = kit::Tag(frame, "", kit::Violet).Name("Category").Size({380, 60}).At({0, -420});
    popup.ItemCategory = category;
    popup.ItemCategoryText = category;
    // Parent of the skill badges, which DrawSkin places around its centre. It may overlap the
    // description and category because those are drawn for boosters, not skins.
    popup.DescPanel = kit::Piece(frame.GetNode().AddChild("Badges").SetSize({900, 300})).At({0, -340});

    popup.SelectBtn = kit::Button(frame, kit::Blue, Localized("select_skin"))
                          .Name("Select")
                          .Size({560, 150})
                          .At({0, -620})
                          .OnClick(popup, &ItemDetailsPopup::SelectClicked);
    kit::Piece buy = kit::PriceButton(frame, kit::Go, "icons/gem", "")
                         .Name("Buy")
                         .Size({420, 150})
                         .At({0, -620})
                         .OnClick(popup, &ItemDetailsPopup::BuyClicked);
    popup.BuyBtn = buy;
    popup.CostText = buy;
    kit::Piece active = kit::Well(frame, {460, 110}, true).Name("Active").At({0, -620});
    popup.ActiveBadge = active;
    popup.ActiveText = kit::Label(active, "", kit::TextRole::Heading, kit::palette::Positive).Size({440, 70});
}

}  // namespace qv
