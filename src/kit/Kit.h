#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "kit/Palette.h"
#include "kit/Pieces.h"
#include "kit/ThemedButton.h"
#include "kit/Type.h"

/// The themed pieces that every layout is made of. Each call builds a small subtree under `parent`, centred in it
/// until placed otherwise, and hands back its handle.
namespace qv::kit {

enum class Rarity { Common, Rare, Epic, Legendary, Mythical };
/// A panel's or row's state: plain, claimable (green), rare (blue), done (dim).
enum class Look { Plain, Claimable, Special, Done };

// Text
/// One line of `role` text, as wide as the parent less its padding.
Piece Label(Parent parent, std::string text, TextRole role = TextRole::Body, Color color = palette::Text);
/// A screen's or popup's heading: Black, upper case, outlined.
Piece Heading(Parent parent, std::string text = {});
/// Running text that wraps inside `size`.
Piece Paragraph(Parent parent, std::string text, Vec2 size, TextRole role = TextRole::Body,
                Color color = palette::Text);

// Buttons
/// A labelled button in `role`, 340 by 124 until sized.
Piece Button(Parent parent, ButtonRole role, std::string label = {});
/// A square button that shows an icon in place of a label.
Piece IconButton(Parent parent, ButtonRole role, std::string_view icon);
/// A button that shows a price: the currency's icon and the amount.
Piece PriceButton(Parent parent, ButtonRole role, std::string_view icon, std::string amount);
/// The red close button on a popup's corner. Its X is two crossed arms, the children "X1" and "X2", which the popup
/// base swings in opposite directions.
Piece CloseButton(Parent parent);

// Surfaces
/// The scrim over everything behind a popup; it takes the pointer, so nothing below can be pressed.
Piece Dim(Parent parent);
/// A popup's frame of `size`, centred; its children lie on it.
Piece Dialog(Parent parent, Vec2 size);
/// The ribbon that carries a title across the top edge of `parent`.
Piece Ribbon(Parent parent, std::string title, ButtonRole color = Violet);
/// A popup frame with its ribbon title and close button (children "Ribbon" and "Close").
Piece Frame(Parent parent, Vec2 size, std::string title);
/// Points `x1` and `x2` at the two arms of a frame's or close button's X, which a slide-in popup swings; both null
/// when there is none.
void CloseArms(Node& frameOrButton, Ref<Node>& x1, Ref<Node>& x2);
Piece Panel(Parent parent, Vec2 size, Look look = Look::Plain);
/// A sunken well for counters, tracks, lists and empty slots; a pill when `pill`.
Piece Well(Parent parent, Vec2 size, bool pill = false);
Piece ListRow(Parent parent, Vec2 size, Look look = Look::Plain);
/// A list that scrolls up and down in a well; its edges fade where they cut the rows. Rows go under
/// `ListContent`, placed from its top, whose height the caller sets to what the rows need.
Piece List(Parent parent, Vec2 size);
Node* ListContent(Node& list);
/// An item's card in its rarity's frame, with its icon and name.
Piece Card(Parent parent, Rarity rarity, std::string_view icon, std::string name);

// Controls and marks
/// Equal tabs in a well; the selected one is a blue button. The node holds a `Tabs` component.
Piece TabBar(Parent parent, Vec2 size, std::vector<std::string> labels, int selected = 0);
/// A track with a fill and its "value/max" figure. The node holds a `ProgressBar` component.
Piece Progress(Parent parent, float width, Color fill = palette::Positive);
/// The red dot with a count, or with "!" when `count` is 0.
Piece Badge(Parent parent, int count = 0);
/// A small coloured tag such as "NEW", as wide as its text needs.
Piece Tag(Parent parent, std::string text, ButtonRole color = Red);
/// The width of a tag that shows `text`.
float TagWidth(std::string_view text);
/// A baked sprite at `size`, or at its own size when `size` is zero.
Piece Icon(Parent parent, std::string_view sprite, Vec2 size = {0, 0});
/// A backdrop drawn for a 1080 by 1920 screen, scaled with its shape kept until it covers `area` (the parent's size
/// when zero) whole, so that a screen of another shape shows no band beside it; what overflows is cut off at the
/// screen's edges.
Piece Backdrop(Parent parent, std::string_view sprite, Vec2 area = {0, 0});
/// An amount beside its currency icon, in a pill well; the icon breaks out of the left end.
Piece Amount(Parent parent, std::string_view icon, std::string amount, float width = 240);

// Light
/// Soft additive light of `diameter` in `tint`, for behind heroes and rewards.
Piece Glow(Parent parent, float diameter, Color tint = palette::Reward);
/// Rays that turn slowly behind a reward.
Piece Rays(Parent parent, float diameter, Color tint = palette::Reward);
/// A cover that darkens `parent` and turns a spinner while a screen waits; inactive and transparent until shown.
Piece LoadingOverlay(Parent parent);

/// The sprite of a rarity's card frame, and its colour.
std::string_view CardSprite(Rarity rarity);
Color RarityColor(Rarity rarity);

}  // namespace qv::kit
