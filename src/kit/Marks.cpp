/*
 * Builds the small controls and marks of a layout, from tab bars and progress tracks to badges,
 * tags and icons. A call adds a node under the parent, gives it a sprite and hangs any text on it
 * as a child. TabBar and Progress also add a component and hand it references to the children just
 * built, so later changes go through that component. Backdrop and Amount build on Icon.
 */
#include <algorithm>

#include "engine/text/Utf8.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/QVScreenScaler.h"
#include "kit/Build.h"
#include "kit/Kit.h"
#include "kit/ProgressBar.h"
#include "kit/Tabs.h"
#include "kit/TouchArea.h"

namespace qv::kit {
namespace {

constexpr float TrackHeight = 52;
constexpr float FillHeight = 40;
constexpr float FillInset = 6;

// The fill's colour picks a ready-coloured sprite. Colours are compared by value, so
// `palette::Ice`, equal to `Me`, also gives cyan, and a colour without a match here falls to
// violet.
std::string_view FillSprite(Color fill) {
    if (fill == palette::Me) return "ui/progress_fill_cyan";
    if (fill == palette::Reward || fill == palette::RewardDeep) return "ui/progress_fill_gold";
    if (fill == palette::Opponent) return "ui/progress_fill_pink";
    if (fill == palette::Positive) return "ui/progress_fill_green";
    return "ui/progress_fill_violet";
}

std::string_view TagSprite(ButtonRole color) {
    switch (color) {
        case Go: return "ui/tag_green";
        case Gold: return "ui/tag_gold";
        case Blue: return "ui/tag_blue";
        case Violet: return "ui/tag_violet";
        case Red: return "ui/tag_red";
    }
    return "ui/tag_red";
}

/// An outlined figure over a bar, a badge or a well.
qv::Text& Figure(Node& parent, std::string text, float size) {
    TextStyle style = Style(TextRole::Value, palette::Text, palette::Ink);
    style.size = size;
    // The drop grows with the type: a figure of size 30 has its shadow 2.1 below it.
    style.shadow = {0, -0.07f * size};
    Node& node = parent.AddChild("Figure");
    node.Stretch();
    return node.Add<qv::Text>(std::move(text), style);
}

}  // namespace

Piece TabBar(Parent to, Vec2 size, std::vector<std::string> labels, int selected) {
    Node& parent = to;
    Node& node = build::Child(parent, "Tabs", size);
    build::Art(node, "ui/segment_bar");
    auto& tabs = node.Add<Tabs>();
    // At least 1, so that an empty list of labels does not divide by zero.
    const int count = std::max<int>(1, static_cast<int>(labels.size()));
    const Vec2 tab{(size.x - 16) / static_cast<float>(count), size.y - 16};
    for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
        Node& item = build::Child(node, "Tab" + std::to_string(i), tab);
        // Tabs lie edge to edge inside a margin of 8 at both ends: a bar 616 wide with three tabs
        // makes them 200 wide, centred at 108, 308 and 508.
        item.SetAnchors({0, 0.5f}).SetPosition({8 + tab.x * (static_cast<float>(i) + 0.5f), 2});
        item.Add<Picture>().SetColor(Color::Clear);
        // `i` is captured by value because the loop is long over when the tab is pressed.
        item.Add<qv::Button>().OnClick(WhileAlive(tabs, [&tabs, i] { tabs.Select(i); }));
        TextStyle style = Style(TextRole::Heading);
        style.size = 32;
        Node& label = build::Child(item, "Label", {tab.x - 16, tab.y});
        label.Add<qv::Text>(std::move(labels[i]), style);
        FitTouchArea(item);
        tabs.Items.emplace_back(item);
    }
    Node& marker = build::Child(node, "Marker", tab);
    build::Art(marker, "ui/button_blue").SetTakesPointer(false);
    tabs.Marker = marker;
    // Comes last, since it reads `Items` and `Marker` and moves the marker into the selected tab.
    // It also gives the labels their first colours, without calling `onSelect`.
    tabs.Place(selected);
    return Piece(node);
}

Piece Progress(Parent to, float width, Color fill) {
    Node& parent = to;
    Node& node = build::Child(parent, "Progress", {width, TrackHeight});
    build::Art(node, "ui/progress_track");
    auto& bar = node.Add<ProgressBar>();
    Node& fillNode = build::Child(node, "Fill", {width - 2 * FillInset, FillHeight});
    // The left anchor and pivot make the fill grow rightwards. `ProgressBar::SetValue` reads this
    // x back as the inset on both sides: a track 300 wide has a full fill of 288.
    fillNode.SetAnchors({0, 0.5f}).SetPivot({0, 0.5f}).SetPosition({FillInset, 1});
    bar.Fill = build::Art(fillNode, FillSprite(fill));
    bar.Figure = Figure(node, {}, 30);
    return Piece(node);
}

Piece Badge(Parent to, int count) {
    Node& parent = to;
    Node& node = build::Child(parent, "Badge", {52, 52});
    build::Art(node, count > 0 ? "ui/badge" : "ui/badge_alert").SetTakesPointer(false);
    // 99 is written out and 100 becomes "99+". A count of 0 or less gets no figure, as the alert
    // sprite stands alone.
    if (count > 0) Figure(node, count > 99 ? "99+" : std::to_string(count), 28).GetNode().SetY(2);
    return Piece(node);
}

// Allows 18 a letter and 40 for the ends, but at least 80: "NEW" gives 94, while two letters would
// give 76 and so get 80.
float TagWidth(std::string_view text) {
    // By letters, not bytes: each of "ÜĞŞİ" takes two bytes but one letter's room.
    return std::max(80.0f, 18.0f * static_cast<float>(DecodeUtf8(text).size()) + 40);
}

Piece Tag(Parent to, std::string text, ButtonRole color) {
    Node& parent = to;
    Node& node = build::Child(parent, "Tag", {TagWidth(text), 44});
    build::Art(node, TagSprite(color)).SetTakesPointer(false);
    Node& label = node.AddChild("Label");
    label.Stretch({8, 0, 8, 0});
    label.SetY(2);
    TextStyle style = Style(TextRole::Tag);
    style.outline = 0.12f;
    label.Add<qv::Text>(std::move(text), style);
    return Piece(node);
}

Piece Icon(Parent to, std::string_view sprite, Vec2 size) {
    Node& parent = to;
    Node& node = parent.AddChild("Icon");
    Picture& picture = build::Art(node, sprite);
    picture.preserveAspect = true;
    picture.SetTakesPointer(false);
    // Both sides must be above zero; a size with just one of them set falls back to the sprite's
    // own.
    if (size.x > 0 && size.y > 0)
        node.SetSize(size);
    else
        picture.SetNativeSize();
    return Piece(node);
}

Piece Backdrop(Parent to, std::string_view sprite, Vec2 area) {
    const Vec2 drawn{QVScreenScaler::DesignWidth, QVScreenScaler::DesignHeight};
    Node& parent = to;
    if (area.x <= 0 || area.y <= 0) area = parent.Size();
    // The larger ratio covers the area, where the smaller would leave a band. For a 1080 by 1920
    // drawing on an area of 1200 by 1920 the scale is 1.11, giving about 1200 by 2133.
    const float scale = std::max(area.x / drawn.x, area.y / drawn.y);
    Piece backdrop = Icon(parent, sprite, drawn * scale).Name("Backdrop");
    // Icon turned this on. The node already has the design's proportions, so the sprite may fill
    // it exactly.
    backdrop.GetNode().Get<Picture>()->preserveAspect = false;
    return backdrop;
}

Piece Amount(Parent to, std::string_view icon, std::string amount, float width) {
    Node& parent = to;
    Node& node = build::Child(parent, "Amount", {width, 60});
    build::Art(node, "ui/well_pill");
    // The icon is 84 wide and starts 26 outside the well, so it ends at 58, which is where the
    // figure's box begins.
    Icon(node, icon, {84, 84}).Left(-26);
    qv::Text& figure = Figure(node, std::move(amount), 38);
    figure.GetNode().Stretch({58, 0, 12, 0});
    return Piece(node);
}

}  // namespace qv::kit
