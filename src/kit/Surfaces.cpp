/*
 * Builds the surfaces that content lies on: scrims, popup frames, panels, wells, rows and cards.
 * They pair a sized node with a sprite chosen by look, colour or rarity, apart from the scrim,
 * which is a plain tinted picture. Frame joins a dialog, its ribbon and its close button, and
 * CloseArms later finds the button's arms again by node name.
 */
#include <algorithm>

#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "kit/Build.h"
#include "kit/Kit.h"

namespace qv::kit {
namespace {

// Picks the table's row by `base`, where anything but "ui/row" means a panel, and the column by
// `look`, whose enum order the columns must follow: a row with Look::Special gives "ui/row_blue".
// The strings are static because the returned view points into them.
std::string_view LookSprite(std::string_view base, Look look) {
    static const std::string names[][4] = {
        {"ui/panel", "ui/panel_green", "ui/panel_blue", "ui/panel_dim"},
        {"ui/row", "ui/row_green", "ui/row_blue", "ui/row_dim"},
    };
    return names[base == "ui/row" ? 1 : 0][static_cast<int>(look)];
}

std::string_view RibbonSprite(ButtonRole color) {
    switch (color) {
        case Go: return "ui/ribbon_green";
        case Gold: return "ui/ribbon_gold";
        case Blue: return "ui/ribbon_blue";
        case Violet: return "ui/ribbon_violet";
        case Red: return "ui/ribbon_red";
    }
    return "ui/ribbon_violet";
}

constexpr float RibbonHeight = 140;
// The ribbon's band sits above its middle: its tails hang below.
constexpr float RibbonBandLift = 12;
constexpr float RibbonOverhang = 12;

}  // namespace

Piece Dim(Parent to) {
    Node& parent = to;
    Node& node = parent.AddChild("Dim");
    node.Stretch();
    node.Add<Picture>().SetColor(palette::Scrim);
    return Piece(node);
}

Piece Dialog(Parent to, Vec2 size) {
    Node& parent = to;
    Node& node = build::Child(parent, "Dialog", size);
    build::Art(node, "ui/popup");
    return Piece(node);
}

// Takes 74% of the parent's width, held between 420 and the width less 250. A parent 1000 wide
// gives 740, 900 gives 650 rather than 666, and 600 gives 420. The inner max keeps the upper bound
// from dropping below 420, since std::clamp needs its bounds in order.
Piece Ribbon(Parent to, std::string title, ButtonRole color) {
    Node& parent = to;
    // Clear of the close button on the corner, yet long enough for its fixed ends.
    const float width = std::clamp(parent.Size().x * 0.74f, 420.0f, std::max(420.0f, parent.Size().x - 250));
    Node& node = build::Child(parent, "Ribbon", {width, RibbonHeight});
    build::Art(node, RibbonSprite(color)).SetTakesPointer(false);
    Node& label = build::Child(node, "Title", {width - 220, RibbonHeight * 0.55f});
    label.SetY(RibbonBandLift);
    TextStyle style = Style(TextRole::Title, palette::Text, palette::Plum);
    style.size = 64;
    label.Add<qv::Text>(std::move(title), style);
    // Comes to Top(-58): the ribbon rises 58 above the parent's edge, which puts its middle 12
    // below that edge.
    return Piece(node).Top(-RibbonHeight / 2 + RibbonOverhang);
}

Piece Frame(Parent to, Vec2 size, std::string title) {
    Node& parent = to;
    Piece dialog = Dialog(parent, size);
    // The ribbon measures its parent, so the dialog must have its size by now.
    Ribbon(dialog, std::move(title));
    Piece close = CloseButton(dialog);
    close.GetNode().SetAnchors({1, 1}).SetPosition({-36, -10});
    return dialog;
}

// A frame holds the button as its child "Close", while a bare button has "Face" directly under it,
// so both paths are tried. Renaming any of these nodes breaks the lookup.
void CloseArms(Node& frameOrButton, Ref<Node>& x1, Ref<Node>& x2) {
    Node* face = frameOrButton.Find("Close/Face");
    if (!face) face = frameOrButton.Find("Face");
    x1 = face ? face->Find("X1") : nullptr;
    x2 = face ? face->Find("X2") : nullptr;
}

Piece Panel(Parent to, Vec2 size, Look look) {
    Node& parent = to;
    Node& node = build::Child(parent, "Panel", size);
    build::Art(node, LookSprite("ui/panel", look));
    return Piece(node);
}

Piece Well(Parent to, Vec2 size, bool pill) {
    Node& parent = to;
    Node& node = build::Child(parent, "Well", size);
    build::Art(node, pill ? "ui/well_pill" : "ui/well");
    return Piece(node);
}

Piece ListRow(Parent to, Vec2 size, Look look) {
    Node& parent = to;
    Node& node = build::Child(parent, "Row", size);
    build::Art(node, LookSprite("ui/row", look));
    return Piece(node);
}

Piece Card(Parent to, Rarity rarity, std::string_view icon, std::string name) {
    Node& parent = to;
    Node& node = build::Child(parent, "Card", {240, 312});
    build::Art(node, CardSprite(rarity));
    // The icon is about 163 square with its middle 22 above the card's. Its lower edge is then
    // some 96 from the bottom, clear of the name, which spans 26 to 70.
    Icon(node, icon, {240 * 0.68f, 240 * 0.68f}).At({0, 22});
    TextStyle style = Style(TextRole::Tag, palette::Text, palette::Ink);
    style.size = 30;
    Node& label = build::Child(node, "Name", {212, 44});
    label.Add<qv::Text>(std::move(name), style);
    Piece(label).Bottom(26);
    return Piece(node);
}

// Indexed by the enum's value, so the names must keep the order of `Rarity`, and a new rarity
// needs an entry here and in `RarityColor`.
std::string_view CardSprite(Rarity rarity) {
    static constexpr std::string_view names[] = {"ui/card_common", "ui/card_rare", "ui/card_epic", "ui/card_legendary",
                                                 "ui/card_mythical"};
    return names[static_cast<int>(rarity)];
}

Color RarityColor(Rarity rarity) {
    static constexpr Color colors[] = {palette::Common, palette::Rare, palette::Epic, palette::Legendary,
                                       palette::Mythical};
    return colors[static_cast<int>(rarity)];
}

}  // namespace qv::kit
