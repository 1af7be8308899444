/*
 * Builds the find-match screen once and hands its nodes to the fields of FindMatchPopup, which
 * animates them. Everything visible hangs under Content, so one rotation of that node shakes the
 * whole picture. Several nodes are empty holders that a search fills with skins, booster icons or
 * coins, and ResetObjects sets which parts show at first.
 */
#include "popups/FindMatchPopup/FindMatchPopup.h"

#include "engine/assets/SpriteStore.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "kit/Build.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "menu/widgets/MatchSides.h"

namespace qv {
namespace {

// Distance of each player's column from the centre line: P1 stands at -290, P2 at 290.
constexpr float Column = 290;
constexpr Color Me = Color::Hex(0x08D9FF);
constexpr Color Rival = Color::Hex(0xFF4F9A);

using kit::Localized;
using kit::LocalizedUpper;

// A node with a size and place but no picture, used as a parent for later pieces or as a mere
// position mark.
Ref<Node> Holder(kit::Parent parent, std::string name, Vec2 size, Vec2 at) {
    return kit::Piece(kit::build::Child(parent, std::move(name), size)).At(at);
}

}  // namespace

void BuildFindMatchPopup(Node& root) {
    root.Stretch();
    auto& find = root.Add<FindMatchPopup>();
    find.PopupCanvasGroup = Ref<Group>(&root.Add<Group>());
    find.Content = kit::Dim(root).Name("Content");
    // The player's blue half and the opponent's pink half, split by lightning. Their art is packed only while a
    // search shows them, not when the screen is built with the scene.
    Picture& halves = find.Content->AddChild("Halves").Stretch().Add<Picture>();
    // The sprite is looked up without loading its art; CloseCages leases that art before the
    // fade-in and OpenCages releases it after the fade-out.
    halves.SetSprite(SpriteStore::Instance().FindUnloaded("backgrounds/versus")).SetTakesPointer(false);
    kit::Glow(find.Content, 1300, Me.WithAlpha(0.35f)).At({-360, 300});
    kit::Glow(find.Content, 1300, Rival.WithAlpha(0.35f)).At({360, 300});

    auto title = kit::Panel(find.Content, {640, 130}).Name("Title").At({0, 862});
    find.ArenaLabel = kit::Label(title, "", kit::TextRole::Heading).Size({600, 90});
    kit::Icon(find.Content, "ui/vs_badge", {240, 240}).At({0, 420});

    auto p1Avatar = kit::Icon(find.Content, "ui/avatar_blue", {180, 180}).At({-Column, 660});
    find.P1Initial = kit::Label(p1Avatar, "", kit::TextRole::Title).Size({140, 110}).Plain().Shrinks();
    auto p2Avatar = kit::Icon(find.Content, "ui/avatar_pink", {180, 180}).At({Column, 660});
    find.P2Initial = kit::Label(p2Avatar, "", kit::TextRole::Title).Size({140, 110}).Plain().Shrinks();
    // A name 340 wide at 290 from the centre starts 120 from it, just where the 240-wide versus
    // badge ends, so longer names must shrink.
    find.P1Nickname =
        kit::Label(find.Content, "", kit::TextRole::Title).Size({340, 90}).At({-Column, 492}).Plain().Shrinks();
    find.P2Nickname =
        kit::Label(find.Content, "", kit::TextRole::Title).Size({340, 90}).At({Column, 492}).Plain().Shrinks();
    find.P1TrophyText = kit::Amount(find.Content, "icons/trophy", "0", 240).At({-Column, 416});
    // One piece serves as both text and container, so the rival's icon and number hide together
    // until the match is known. The player's side needs no container, as it stays visible.
    auto p2Trophy = kit::Amount(find.Content, "icons/trophy", "0", 240).Name("P2Trophy").At({Column, 416});
    find.P2TrophyText = p2Trophy;
    find.P2TrophyContainer = p2Trophy;
    find.P1Last5MatchesBadges = ResultBadgesPiece(find.Content).At({-Column, 330});
    auto p2Results = ResultBadgesPiece(find.Content).Name("P2Results").At({Column, 330});
    find.P2Last5MatchesBadges = p2Results;
    find.P2Last5MatchContainer = p2Results;
    kit::Icon(find.Content, "ui/pedestal_blue", {380, 140}).At({-Column, 100});
    kit::Icon(find.Content, "ui/pedestal_pink", {380, 140}).At({Column, 100});
    // The bars come after the pedestals so that they are drawn on top. Their size matches the
    // skins that OnMatchCreated puts in.
    find.P1Bar = Holder(find.Content, "P1Bar", {440, 110}, {-Column, 200});
    find.P2Bar = Holder(find.Content, "P2Bar", {440, 110}, {Column, 200});

    auto compare = kit::Panel(find.Content, {1024, 544}).Name("Compare").At({0, -292});
    find.Skills = SkillComparePiece(compare, 960, 5).At({0, 76});
    kit::Label(compare, LocalizedUpper("boosters"), kit::TextRole::Caption, kit::palette::TextSecondary).At({0, -184});
    find.P1BoostersPanel = Holder(compare, "P1BoostersPanel", {380, 110}, {-300, -184});
    find.P2BoostersPanel = Holder(compare, "P2BoostersPanel", {380, 110}, {300, -184});

    kit::Icon(find.Content, "icons/pack_coin_2", {220, 220}).At({-180, -674});
    auto pot = kit::Well(find.Content, {360, 130}).Name("Pot").At({90, -674});
    kit::Label(pot, LocalizedUpper("find_match_pot"), kit::TextRole::Caption, kit::palette::TextSecondary).At({0, 32});
    find.TotalCoinText = kit::Label(pot, "0", kit::TextRole::Title, kit::palette::Reward).At({0, -20});
    find.CreditsPanel = Holder(find.Content, "Credits", {1080, 400}, {0, -674});
    // Marks where the coin stack begins, in the panel's own coordinates: from y = -40 the first
    // coin stops at -26 and the ninth at 86. The panel is made after the pot, so coins fly over
    // it.
    find.CoinIconRef = Holder(find.CreditsPanel, "CoinIcon", {90, 90}, {-180, -40});

    // Timer and cancel button share this spot; CloseCancelButton swaps one for the other and
    // ResetObjects swaps them back.
    auto timer = kit::Icon(find.Content, "ui/timer_ring", {190, 190}).Name("Timer").At({0, -850});
    find.RemainingTimeContainer = timer;
    Ref<Picture> arc = kit::Icon(timer, "ui/timer_arc", {190, 190});
    // The fill amount that the count-down sets needs the filled kind; at 2.5 s left, half the ring
    // remains.
    arc->kind = Picture::Kind::Filled;
    arc->fillMethod = FillMethod::Radial360;
    arc->fillOrigin = FillOrigin::Top;
    find.RemainingTimeSlider = arc;
    find.RemainingTime = kit::Label(timer, "5", kit::TextRole::Title).Size({150, 110});
    auto cancel = kit::Button(find.Content, kit::Red, Localized("find_match_cancel")).Name("Cancel").At({0, -850});
    find.CancelButton = cancel.Size({400, 140}).OnClick(find, &FindMatchPopup::CancelClicked);
}

}  // namespace qv
