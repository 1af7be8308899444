/*
 * Lays out the header bar: the background, the profile button with the nickname's initial, and
 * three wells for trophies, gems and coins. Each piece is handed to the MainMenuHeader as it is
 * made, so the header can fill the labels and aim flying icons at the well icons.
 * BuildHeaderCounts stands apart from the bar and takes its own top offset, so other header nodes
 * can use the same wells.
 */
#include "menu/widgets/MainMenuHeader.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/QVScreenScaler.h"
#include "kit/Kit.h"
#include "menu/widgets/Place.h"

namespace qv {
namespace {

// The wells are centred in the bar: 36 + 68 / 2 = 70, half of 140, which is also the height of the
// avatar's centre.
constexpr float Height = 140;
constexpr float WellTop = 36;
constexpr float WellHeight = 68;

/// A count in its well; the whole well answers a tap when `onTap` is given, and a green plus sits at its end.
kit::Piece Count(Node& header, const char* name, std::string_view icon, float x, float top, float width) {
    auto well = kit::Amount(header, icon, "0", width).Name(name).Size({width, WellHeight});
    menu::Place(well, x, top);
    return well;
}

void Plus(kit::Piece well, MainMenuHeader& header, void (MainMenuHeader::*tap)()) {
    Node& node = well.GetNode();
    // The well and its plus call the same method, so a tap on either does the same.
    node.Add<Button>().OnClick(header, tap);
    // The number keeps clear of the plus.
    if (auto* figure = node.GetInChildren<Text>()) figure->GetNode().Stretch({58, 0, 76, 0});
    kit::IconButton(well, kit::Go, "icons/symbol_plus").Name("Plus").Size({64, 64}).Right(-14).OnClick(header, tap);
}

}  // namespace

void BuildHeaderCounts(Node& node, MainMenuHeader& header, float top) {
    auto trophy = Count(node, "Trophy", "icons/trophy", 190, top, 210);
    header.TrophyText = trophy;
    header.TrophyImg = trophy.GetNode().Find("Icon");
    auto gem = Count(node, "Gem", "icons/gem", 446, top, 270);
    header.GemText = gem;
    header.GemImg = gem.GetNode().Find("Icon");
    Plus(gem, header, &MainMenuHeader::GemClicked);
    auto coin = Count(node, "Coin", "icons/coin", 754, top, 296);
    header.CoinText = coin;
    header.CoinImg = coin.GetNode().Find("Icon");
    Plus(coin, header, &MainMenuHeader::CoinClicked);

    Node& anim = node.AddChild("AnimPanel");
    // Stays inactive until RewardAnim opens it for the first icon.
    anim.SetActive(false);
    header.AnimPanel = Ref<Node>(&anim);
}

MainMenuHeader& BuildMainMenuHeader(Node& parent, QVConstants::HeaderType type) {
    Node& node = parent.AddChild("Header");
    // Anchored to both top corners with no extra width, the bar is as wide as its parent and hangs
    // down from the top edge.
    node.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, Height}).SetPosition({0, 0});
    auto& header = node.Add<MainMenuHeader>();
    header.SetHeaderType(type);
    QVScreenScaler::UnderNotch(kit::Icon(node, "ui/header_bar").GetNode()).Get<Picture>()->preserveAspect = false;

    auto avatar = kit::Icon(node, "ui/avatar_blue", {112, 112}).Name("Profile");
    menu::PlaceCentre(avatar, 80, 70);
    // The avatar is a plain icon, so it is told to take the pointer for its button to be tapped.
    avatar.GetNode().Get<Picture>()->SetTakesPointer(true);
    avatar.GetNode().Add<Button>().OnClick(header, &MainMenuHeader::ProfileClicked);
    header.NicknameText = kit::Label(avatar, "", kit::TextRole::Heading).Size({112, 112}).At({0, 4});

    BuildHeaderCounts(node, header, WellTop);
    return header;
}

}  // namespace qv
