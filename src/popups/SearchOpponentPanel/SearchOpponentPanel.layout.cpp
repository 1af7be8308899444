/*
 * Builds the node tree of the opponent search screen and hands its parts to the
 * SearchOpponentPanel component through the panel's reference fields. The two cages come first,
 * because each player's plate is then made as a child of its cage: the player's own in the bottom
 * one, the opponent's in the top one. The result bars and the versus field hang on the root
 * instead, so they do not follow a cage that moves. Texts start empty or at zero, ready to be
 * filled later.
 */
#include "popups/SearchOpponentPanel/SearchOpponentPanel.h"

#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "kit/Build.h"
#include "kit/Kit.h"

namespace qv {
namespace {

// Each call also appends the cage's picture to CageImages, so the order of the calls sets the
// order in that list: the top cage's picture comes before the bottom one's.
Ref<Node> Cage(SearchOpponentPanel& panel, Node& root, const char* name, float y) {
    auto cage = kit::Panel(root, {1080, 960}).Name(name).At({0, y});
    panel.CageImages.emplace_back(cage.GetNode().GetInChildren<Picture>());
    return cage;
}

/// One side's plate: name, trophies, power and boosters; the opponent's, on the top cage, is mirrored.
Ref<Node> Side(SearchOpponentPanel& panel, Node& cage, bool mine) {
    Node& info = kit::build::Child(cage, mine ? "P1Info" : "P2Info", {1000, 420});
    info.SetPosition({0, mine ? -120.0f : 120.0f});
    // Flips each vertical offset inside the plate: the name sits at 150 for the player and at -150
    // for the opponent, the boosters at -40 and 40.
    const float sign = mine ? 1.0f : -1.0f;
    Ref<Text> name = kit::Label(info, "", kit::TextRole::Title).Size({700, 90}).At({0, sign * 150}).Plain().Shrinks();
    auto rank = kit::Amount(info, "icons/trophy", "0", 240).Name("Rank").At({-150, sign * 60});
    auto badge = kit::Icon(info, "icons/power_0", {110, 110}).Name("Power").At({90, sign * 60});
    Ref<Text> power = kit::Label(info, "0", kit::TextRole::Value).Size({140, 60}).At({210, sign * 60});
    Ref<Node> boosters = kit::Piece(kit::build::Child(info, "Boosters", {420, 110})).At({0, sign * -40});
    (mine ? panel.P1Nickname : panel.P2Nickname) = name;
    (mine ? panel.P1RankText : panel.P2RankText) = rank;
    (mine ? panel.P1PowerBadge : panel.P2PowerBadge) = badge;
    (mine ? panel.P1PowerText : panel.P2PowerText) = power;
    (mine ? panel.P1BoostersPanel : panel.P2BoostersPanel) = boosters;
    if (!mine) panel.P2RankPanel = rank;
    return Ref<Node>(&info);
}

}  // namespace

void BuildSearchOpponentPanel(Node& root) {
    root.Stretch();
    auto& panel = root.Add<SearchOpponentPanel>();
    panel.BG = kit::Dim(root).Name("BG");
    panel.TopCage = Cage(panel, root, "TopCage", 480);
    panel.BottomCage = Cage(panel, root, "BottomCage", -480);
    panel.ArenaName = kit::Label(panel.TopCage, "", kit::TextRole::Heading).At({0, 400});
    panel.P1Info = Side(panel, *panel.BottomCage, true);
    panel.P2Info = Side(panel, *panel.TopCage, false);
    // Both bars start inactive, so neither shows until something activates it.
    panel.LoserBar = kit::Piece(kit::build::Child(root, "LoserBar", {520, 130})).At({0, -260}).Active(false);
    panel.WinnerBar = kit::Piece(kit::build::Child(root, "WinnerBar", {520, 130})).At({0, 260}).Active(false);
    panel.VersusField = kit::Piece(kit::build::Child(root, "VersusField", {600, 600}));
    panel.VsLights = kit::Rays(panel.VersusField, 900, kit::palette::Nebula);
    panel.VersusBg = kit::Icon(panel.VersusField, "ui/vs_badge", {220, 220});
    // V and S are separate labels, 60 units left and right of the centre, so each can be moved by
    // itself.
    panel.VText = kit::Label(panel.VersusField, "V", kit::TextRole::Hero).Size({150, 150}).At({-60, 0});
    panel.SText = kit::Label(panel.VersusField, "S", kit::TextRole::Hero).Size({150, 150}).At({60, 0});
}

}  // namespace qv
