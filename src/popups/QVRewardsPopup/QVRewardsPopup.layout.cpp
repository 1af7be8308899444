/*
 * Builds the node tree of the reward presentation and wires it to one popup component on the root.
 * Each part is created in code and handed to the popup's references, which the popup then uses to
 * show, hide and move the stages. The order of creation is also the stacking order, so a part
 * moved up or down here changes what covers what and what receives taps. Several stages start
 * inactive and wait for the popup to switch them on.
 */
#include "popups/QVRewardsPopup/QVRewardsPopup.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "popups/QVRewardsPopup/QVBigRewardItem.h"
#include "popups/Showcase/ShowcaseLights.h"

namespace qv {
namespace {

using kit::Localized;

// The card's parts are laid out around its own centre, which sits at y 140 in the root. The title
// at 380 therefore lands at 520 and the count at -360 lands at -220, with the icon between them.
void BuildBigItem(QVRewardsPopup& popup, Node& root) {
    Node& node = root.AddChild("BigItem");
    node.SetSize({1080, 1100}).SetPosition({0, 140});
    auto& card = node.Add<QVBigRewardItem>();
    kit::Piece lights = BuildShowcaseLights(node, 1300);
    // Both references point at the same piece, so hiding or fading one affects the other.
    card.LightsContainer = lights;
    card.Lights = lights;
    // The second light and the rays start hidden and are added before the icon, so they lie behind
    // it once shown.
    card.SpLight = kit::Glow(node, 760, kit::palette::Me).Name("SpLight").Active(false);
    card.SpFrame = kit::Rays(node, 640, kit::palette::Me).Name("SpFrame").Active(false);
    card.Icon = kit::Icon(node, "icons/coin", {420, 420}).Name("Icon");
    card.TitleText = kit::Label(node, "", kit::TextRole::Title).Name("Title").Size({1000, 100}).At({0, 380});
    card.CountText = kit::Label(node, "", kit::TextRole::Hero, kit::palette::RewardLight)
                         .Name("Count")
                         .Size({1000, 140})
                         .At({0, -360});
    popup.BigItem = card;
}

}  // namespace

void BuildRewardsPopup(Node& root) {
    root.Stretch();
    auto& popup = root.Add<QVRewardsPopup>();
    kit::Dim(root);
    // Shares its centre with the big item and is created before it, so this glow stays behind the
    // card.
    popup.Sparks = kit::Glow(root, 1500, kit::palette::RewardDeep).Name("Sparks").At({0, 140});

    kit::Piece chest = kit::Piece(root.AddChild("ChestPanel").SetSize({900, 900})).At({0, 60}).Active(false);
    popup.ChestPanel = chest;
    popup.ChestLightImage = kit::Rays(chest, 1200).Name("ChestLight");
    kit::Glow(chest, 900);
    // What bursts out from behind the lid as it flies open: a flash and sparkles thrown all round.
    kit::Piece burst = kit::Piece(chest.GetNode().AddChild("OpenParticle").SetSize({10, 10})).At({0, 40}).Active(false);
    kit::Glow(burst, 700, kit::palette::RewardLight).Name("Flash");
    // All ten sparkles start on one spot, the centre of the burst; any spread has to come from the
    // animation.
    for (int i = 0; i < 10; ++i) kit::Icon(burst, "icons/symbol_spark", {90, 90}).Name("Spark");
    popup.OpenParticle = burst;
    popup.ChestIcon = kit::Icon(chest, "icons/box_1", {480, 480}).Name("Chest");

    BuildBigItem(popup, root);

    kit::Piece head = kit::Piece(root.AddChild("SummaryHead").SetSize({1000, 300})).At({0, 560}).Active(false);
    popup.SummaryHead = head;
    kit::Glow(head, 900, kit::palette::Nebula);
    // The numbers do not follow the screen from top to bottom: this text belongs to the head at y
    // 560, while Desc1 sits in the lower bar at -420 + 150 = -270.
    popup.Desc2 = kit::Label(head, "", kit::TextRole::Title).Name("Desc2").Size({1000, 100});
    popup.SummaryPanel = kit::Piece(root.AddChild("Summary").SetSize({1000, 800})).At({0, 160});
    kit::Piece bar = kit::Piece(root.AddChild("BarReward").SetSize({1000, 400})).At({0, -420});
    popup.BarRewardPanel = bar;
    kit::Glow(bar, 700);
    popup.Desc1 =
        kit::Label(bar, "", kit::TextRole::Heading, kit::palette::Positive).Name("Desc1").Size({1000, 70}).At({0, 150});
    popup.BarHolder = kit::Piece(bar.GetNode().AddChild("Holder").SetSize({400, 100})).At({0, -20});

    // Stands at the same height as the Claim button, -760, so the two would overlap if both were
    // shown.
    popup.TapHint = kit::Label(root, Localized("tap_to_continue"), kit::TextRole::Heading, kit::palette::TextSecondary)
                        .Name("TapHint")
                        .Size({1000, 70})
                        .At({0, -760});
    // Over everything but Claim, so that a tap anywhere moves the presentation on.
    Node& tap = root.AddChild("TapArea");
    tap.Stretch();
    // A picture with zero alpha gives the button a full-screen surface to be pressed on without
    // tinting what lies beneath.
    tap.Add<Picture>().SetColor(Color{0, 0, 0, 0});
    tap.Add<Button>().OnClick(popup, &QVRewardsPopup::Tapped);
    popup.TapArea = kit::Piece(tap);
    popup.ClaimBtn = kit::Button(root, kit::Go, Localized("claim"))
                         .Name("Claim")
                         .Size({560, 168})
                         .At({0, -760})
                         .OnClick(popup, &QVRewardsPopup::ClaimClicked);
}

}  // namespace qv
