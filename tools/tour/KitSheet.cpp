/*
 * Draws one sheet that shows the interface kit's parts side by side: buttons, surfaces, cards,
 * currencies and colours. Each section is a function that adds its pieces to the same parent at
 * fixed sheet positions, so the sections share no state but must keep to their own vertical bands.
 * Making one section taller means moving those below it.
 */
#include <fmt/core.h>

#include "engine/ui/PointerHandler.h"
#include "kit/ProgressBar.h"
#include "tools/tour/Sheet.h"

namespace qv::tour {
namespace {

using namespace kit;

// Left margin shared by the sections; columns are counted from here.
constexpr float Left = 28;

void Buttons(Node& s) {
    Caption(s, "Buttons: normal, pressed, disabled", Left, 100, 1024);
    const ButtonRole roles[] = {Go, Gold, Blue, Violet, Red};
    const char* labels[] = {"Play", "Free", "Home", "More", "Leave"};
    // The first row shows the normal state and the second the pressed one. Buttons are 194 wide at
    // a step of 206, which leaves a gap of 12.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i) {
            Piece b =
                Place(kit::Button(s, roles[i], labels[i]).Size({194, 104}), Left + i * 206.0f, 160 + row * 124.0f);
            // A press is sent without a release, so the button stays in its pressed look.
            if (row == 1) b.GetNode().Get<ThemedButton>()->OnPointerDown(PointerEvent{});
        }
    // The third row goes on at the same step of 124: 160 + 2 * 124 = 408.
    Place(kit::Button(s, Go, "Play").Size({194, 104}).Disabled(), Left, 408);
    Place(PriceButton(s, Go, "icons/coin", "600").Size({240, 104}), Left + 206, 408);
    Place(CloseButton(s).Size({104, 104}), Left + 462, 408);
    Place(IconButton(s, Violet, "icons/symbol_gear").Size({104, 104}), Left + 582, 408);
    Place(IconButton(s, Blue, "icons/symbol_swap").Size({104, 104}), Left + 702, 408);
    Place(Badge(s), Left + 826, 434);
    Place(Badge(s, 3), Left + 886, 434);
    Place(Tag(s, "New"), Left + 946, 438);
}

void Surfaces(Node& s) {
    Caption(s, "Panel, ribbon, well, tabs", Left, 540, 1024);
    Piece panel = Place(Frame(s, {600, 420}, "Title"), Left, 640);
    TabBar(panel, {540, 90}, {"Top 50", "League", "Friends"}, 1).Top(110);
    Piece bar = Progress(panel, 540, palette::Positive).Top(226);
    // Seven of ten leaves the bar partly filled, so both the fill and the empty track can be seen.
    bar.GetNode().Get<ProgressBar>()->SetValue(7, 10);
    Piece row = Well(panel, {540, 110}).Top(290);
    Amount(row, "icons/gem", "360", 210).At({-120, 0});
    Amount(row, "icons/coin", "12,450", 230).At({130, 0});

    const Look looks[] = {Look::Plain, Look::Claimable, Look::Special, Look::Done, Look::Plain};
    const char* names[] = {"Plain", "Claim", "Rare", "Done", "Cut"};
    Piece list = Place(List(s, {400, 470}), 652, 596);
    Node& rows = *ListContent(list);
    // Five rows at a step of 100 plus 8 above the first make 508, more than the list's height of
    // 470. The fifth row runs from 408 to 496 and so crosses the lower edge, as its label "Cut"
    // says.
    rows.SetHeight(5 * 100 + 8);
    for (int i = 0; i < 5; ++i) {
        Piece r = ListRow(rows, {368, 88}, looks[i]).Top(8 + i * 100.0f);
        Label(r, names[i], TextRole::Heading, i == 3 ? palette::TextDisabled : palette::Text).Size({160, 60}).Left(26);
        // The bars read 1, 2, 3 and 4 of 4; the minimum holds the fifth row at 4 so it does not
        // pass its target.
        Progress(r, 160, i == 2 ? palette::Me : palette::Positive)
            .Right(24)
            .GetNode()
            .Get<ProgressBar>()
            ->SetValue(std::min(i + 1, 4), 4);
    }
}

void Cards(Node& s) {
    Caption(s, "Card frames and boosters", Left, 1080, 740);
    const Rarity rarities[] = {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary, Rarity::Mythical};
    const char* icons[] = {"icons/booster_ball_freeze", "icons/booster_shield", "icons/booster_cannon",
                           "icons/booster_teleport", "icons/booster_double_goal"};
    const char* names[] = {"Freeze", "Shield", "Cannon", "Teleport", "Double Goal"};
    const char* rarityNames[] = {"Common", "Rare", "Epic", "Legendary", "Mythical"};
    for (int i = 0; i < 5; ++i) {
        const float centre = Left + 70 + i * 148.0f;
        // Turns a sheet position into an offset from the middle of a 1080 by 1920 sheet, with y
        // growing upward. The first card's centre is 28 + 70 = 98, which gives -442 across and
        // -272, below the middle.
        Piece card = Card(s, rarities[i], icons[i], names[i]).At({centre - 540, 960 - 1232});
        card.GetNode().SetScale(0.58f);
        // Lifted toward white, as captions on the night sky are.
        const Color tone = RarityColor(rarities[i]) * 0.65f + Color::White * 0.35f;
        TextStyle style = Style(TextRole::Caption, tone.WithAlpha(1));
        style.size = 24;
        style.weight = FontWeight::ExtraBold;
        style.upperCase = true;
        Node& label = s.AddChild("Rarity");
        label.SetSize({150, 34});
        label.Add<Text>(rarityNames[i], style);
        // Half of the label's width of 150 is taken off, so the text is centred under its card.
        Place(Piece(label), centre - 75, 1334);
    }

    Caption(s, "Reward", 800, 1080, 252);
    Node& spot = Place(Piece(s.AddChild("Reward").SetSize({252, 252})), 800, 1130);
    Rays(spot, 300, palette::Reward);
    Glow(spot, 260, palette::Nebula);
    Icon(spot, "icons/box_4", {170, 170});
}

void Currencies(Node& s) {
    Caption(s, "Currencies, amounts and loading", Left, 1390, 1024);
    const char* icons[] = {"icons/coin", "icons/gem", "icons/skill_point", "icons/trophy"};
    const char* amounts[] = {"12,450", "360", "18", "1,284"};
    for (int i = 0; i < 4; ++i) Place(Amount(s, icons[i], amounts[i], 200), Left + 30 + i * 250.0f, 1462);
    Piece box = Place(Panel(s, {300, 150}, Look::Special), Left, 1546);
    Label(box, "Waiting", TextRole::Heading).Top(30);
    // The overlay is switched on and made fully opaque at once, so a still picture shows it
    // without waiting for a fade.
    LoadingOverlay(box).Active(true).Opacity(1).GetNode().Stretch({6, 6, 6, 20});
    Piece done = Place(Panel(s, {300, 150}, Look::Done), Left + 330, 1546);
    Label(done, "Claimed", TextRole::Heading, palette::TextDisabled);
    Piece claim = Place(Panel(s, {364, 150}, Look::Claimable), Left + 660, 1546);
    Place(kit::Button(claim, Gold, "Claim").Size({220, 96}), 0, 0).At({0, 0});
}

void Swatches(Node& s) {
    const Color colors[] = {palette::Ink,         palette::Night,    palette::Plum,          palette::PanelTop,
                            Color::Hex(0x7D66F5), palette::RimLight, palette::TextSecondary, palette::TextDisabled,
                            palette::Positive,    palette::Negative, Color::Hex(0xFFC629),   palette::Nebula,
                            palette::Me,          palette::Lava,     palette::IceFloor};
    // The count must match the colour list above. At a step of 69 the last swatch starts at 994
    // and ends at 1056.
    for (int i = 0; i < 15; ++i) {
        Piece swatch = Place(Well(s, {62, 62}), Left + i * 69.0f, 1740);
        Node& fill = swatch.GetNode().AddChild("Colour");
        fill.SetSize({50, 50});
        fill.Add<Picture>().SetColor(colors[i]);
        TextStyle style = Style(TextRole::Caption, palette::TextSecondary);
        style.size = 15;
        style.minSize = 10;
        // Turns a channel from 0 to 1 into a byte, with 0.5 added so the cast rounds instead of
        // cutting off: 0.5 gives 128, printed as 80. A value above 1 could need more than two
        // digits.
        const auto hex = [](float c) { return static_cast<unsigned>(c * 255 + 0.5f); };
        Node& label = s.AddChild("Hex");
        label.SetSize({66, 22});
        label.Add<Text>(fmt::format("{:02X}{:02X}{:02X}", hex(colors[i].r), hex(colors[i].g), hex(colors[i].b)), style);
        // The label is 66 wide against the swatch's 62, so it starts 2 further left to share its
        // centre.
        Place(Piece(label), Left - 2 + i * 69.0f, 1810);
    }
}

}  // namespace

void BuildKitSheet(Node& s) {
    // The backdrop is added first, and the sections follow from top to bottom.
    Backdrop(s);
    Place(Icon(s, "brand/logo", {300, 84}), Left, 12);
    Label(s, "Interface kit", TextRole::Heading, palette::RimLight).Size({500, 60}).At({-10, 912});
    Buttons(s);
    Surfaces(s);
    Cards(s);
    Currencies(s);
    Swatches(s);
}

}  // namespace qv::tour
