/*
 * Builds the result screen in the state in which QVGameEndPopup expects to find it. Everything
 * hangs under Content, so that a single slide moves the whole screen. Parts that belong to one
 * outcome or open later start inactive, at scale 0 or at height 0, and the popup's animations
 * bring them out. Siblings overlap in the order they are added, so that order matters as much as
 * the positions.
 */
#include "popups/GameEndPopup/GameEndPopup.h"

#include "arena/EmojiBubble.h"
#include "engine/assets/SpriteStore.h"
#include "engine/core/EnumNames.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "engine/world/CanvasRenderer.h"
#include "frame/QVConstants.h"
#include "kit/Build.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "menu/widgets/MatchSides.h"

namespace qv {
namespace {

// Distance of each player's column from the middle of the score panel: the player's at -320, the
// opponent's at +320.
constexpr float Column = 320;
constexpr int CoinCount = 10;
/// One button and one bubble picture for each kind of emote.
constexpr int EmoteCount = 5;

using kit::Localized;
using kit::LocalizedUpper;

Ref<Text> Name(kit::Parent parent, float x) {
    return kit::Label(parent, "", kit::TextRole::Heading).Size({380, 64}).At({x, 50}).Plain().Shrinks();
}

// Returns the label for the initial and not the picture, as the text is what Fill sets later.
Ref<Text> Avatar(kit::Parent parent, std::string_view sprite, float x) {
    auto avatar = kit::Icon(parent, sprite, {150, 150}).At({x, 166});
    return kit::Label(avatar, "", kit::TextRole::Title).Size({120, 100}).Plain().Shrinks();
}

// The win, loss and draw heroes share this size and place; ShowResultLook leaves just one of them
// active.
Node& TopNode(Node& content, const char* name) {
    Node& top = kit::build::Child(content, name, {1080, 760});
    top.SetPosition({0, 560});
    return top;
}

/// A result's hero: the trophy under its light with the ribbon across it.
Ref<Node> Top(Node& top, kit::ButtonRole color, const char* key, Color cup = Color::White) {
    // The name Cup matters: BuildGameEndPopup looks the loser's trophy up by it.
    Ref<Picture> trophy = kit::Icon(top, "icons/trophy_large", {400, 400}).Name("Cup").At({0, 104});
    trophy->SetColor(cup);
    kit::Ribbon(top, "", color).Text(Localized(key)).At({0, -210});
    return Ref<Node>(&top);
}

/// The crack that a defeat runs down its cup from the rim: a window over the crack art, shut until it grows.
Ref<Node> CupCrack(Node& cup) {
    Node& window = cup.AddChild("CupCrackRect");
    // Anchor and pivot sit at the top centre, so a growing height extends the window downwards.
    // The crack art keeps the cup's full size and is uncovered, not stretched.
    window.SetAnchors({0.5f, 1}, {0.5f, 1}).SetPivot({0.5f, 1}).SetSize({cup.Size().x, 0});
    window.Add<ClipRect>();
    kit::Icon(window, "icons/trophy_crack", cup.Size()).Top(0);
    return Ref<Node>(&window);
}

/// The victory's flags and trumpets stand behind the trophy, folded away until the win plays them in.
void Fanfare(QVGameEndPopup& end, Node& top) {
    for (float side : {-1.0f, 1.0f}) {
        auto flag = kit::Icon(top, side < 0 ? "icons/flag_left" : "icons/flag_right", {352, 428});
        flag.At({side * 290, 53}).Name("Flag");
        flag.GetNode().SetScale(0);
        // The left flag tilts by -30 and the right one by 30; RaiseFlags turns both to 0.
        flag.GetNode().SetRotation(side * 30);
        end.Flags.push_back(flag);
    }
    for (float side : {-1.0f, 1.0f}) {
        auto trumpet = kit::Icon(top, side < 0 ? "icons/trumpet_left" : "icons/trumpet_right", {324, 150});
        trumpet.At({side * 318, -71}).Name("Trompet");
        trumpet.GetNode().SetScale(0);
        end.Trompets.push_back(trumpet);
    }
}

/// Paper falling over the whole width from above the screen, in the colours of the art.
Ref<ParticleSystem> Confetti(Node& content) {
    ParticleSettings s;
    // Stays still until ShowResultLook restarts it on a win.
    s.playOnAwake = false;
    s.looping = true;
    // With lifetimes of 3.5 to 5.5 seconds, this keeps between 126 and 198 pieces in the air once
    // the fall is steady.
    s.ratePerSecond = 36;
    s.shape = EmitShape::Box;
    s.boxSize = {1080, 20};
    s.axis = 270;
    // Most of it melts away above the score panel.
    s.startSpeed = {100, 220};
    s.startLifetime = {3.5f, 5.5f};
    s.endTint = Color::White.WithAlpha(0);
    s.startSize = {14, 24};
    s.startRotation = {0, 360};
    s.angularVelocity = {-240, 240};
    s.gravity = {0, -30};
    s.drag = 0.1f;
    s.palette = {Color::Hex(0x08D9FF), Color::Hex(0xFFC629), Color::Hex(0x44EE7C), Color::White, Color::Hex(0xFF4F9A)};
    s.sprite = SpriteStore::Instance().Find("icons/confetti");
    Node& node = kit::build::Child(content, "CoffettiParticle1", {1080, 20});
    node.SetPosition({0, 990});
    auto& system = node.Add<ParticleSystem>(std::move(s));
    node.Add<CanvasRenderer>();
    return Ref<ParticleSystem>(&system);
}

Ref<Node> Crown(kit::Parent panel, float x) {
    // The avatar is 150 high around y 166, so its top is at 241. The crown, centred at 236 and 58
    // to the left, sits tilted on its upper left corner.
    auto crown = kit::Icon(panel, "icons/symbol_crown", {100, 100}).At({x - 58, 236}).Name("Crown");
    crown.GetNode().SetRotation(24);
    crown.Active(false);
    return crown;
}

Ref<Node> Bubble(kit::Parent panel, float x) {
    // The match's own bubble, so an emote looks the same on the field and after it.
    return kit::Piece(BuildEmojiBubble(panel, "Emoji").GetNode()).At({x, 230});
}

}  // namespace

void BuildGameEndPopup(Node& root) {
    root.Stretch();
    auto& end = root.Add<QVGameEndPopup>();
    // The dimming layer is itself the content, so the darkening slides in and out with the rest.
    end.Content = kit::Dim(root).Name("Content");
    // The trophy stands 104 above the centre of a hero node placed at 560, which gives 664. Rays
    // and glow must follow if either number changes.
    end.TopLight = kit::Rays(end.Content, 1500, kit::palette::Positive).At({0, 664});
    kit::Glow(end.Content, 900, Color::White).At({0, 664});
    Node& win = TopNode(*end.Content, "WinGameEndTop");
    // Runs before Top so that flags and trumpets come earlier among the children and the trophy
    // covers them.
    Fanfare(end, win);
    end.WinGameEndTop = Top(win, kit::Go, "game_end_win");
    end.LoseGameEndTop = Top(TopNode(*end.Content, "LoseGameEndTop"), kit::Red, "game_end_loss", Color::Hex(0x8B82AE));
    end.LoseCup = end.LoseGameEndTop->Find("Cup");
    // Needs the cup found above, whose size sets the width of the window and the size of the
    // crack.
    end.CupCrackRect = CupCrack(*end.LoseCup);
    end.DrawGameEndTop = Top(TopNode(*end.Content, "DrawGameEndTop"), kit::Violet, "game_end_draw");
    end.CoffettiParticle1 = Confetti(*end.Content);
    end.CoinText = kit::Amount(end.Content, "icons/coin", "0", 280).At({-370, 900});

    auto panel = kit::Panel(end.Content, {1024, 560}).Name("ScorePanel").At({0, -80});
    end.P1Initial = Avatar(panel, "ui/avatar_blue", -Column);
    end.P2Initial = Avatar(panel, "ui/avatar_pink", Column);
    end.P1Crown = Crown(panel, -Column);
    end.P2Crown = Crown(panel, Column);
    end.Player1Name = Name(panel, -Column);
    end.Player2Name = Name(panel, Column);
    end.P1Last5MatchesBadges = ResultBadgesPiece(panel).At({-Column, -12});
    end.P2Last5MatchesBadges = ResultBadgesPiece(panel).At({Column, -12});
    // The amount is 200 wide around -60 from the column and ends at +40; the change, 130 wide
    // around +110, begins at +45.
    end.P1TrophyText = kit::Amount(panel, "icons/trophy", "0", 200).At({-Column - 60, -92});
    end.P2TrophyText = kit::Amount(panel, "icons/trophy", "0", 200).At({Column - 60, -92});
    end.P1DeltaTrophyText = kit::Label(panel, "0", kit::TextRole::Value).Size({130, 60}).At({-Column + 110, -92});
    end.P2DeltaTrophyText = kit::Label(panel, "0", kit::TextRole::Value).Size({130, 60}).At({Column + 110, -92});
    // The slot nodes come before the icon panels, so the frames lie behind the icons. Both have
    // the same size and place, which lets FrameBoosters use an icon's position for its frame
    // unchanged.
    end.P1BoosterSlots = kit::Piece(kit::build::Child(panel, "P1BoosterSlots", {380, 100})).At({-Column, -196});
    end.P2BoosterSlots = kit::Piece(kit::build::Child(panel, "P2BoosterSlots", {380, 100})).At({Column, -196});
    end.P1BoostersPanel = kit::Piece(kit::build::Child(panel, "P1BoostersPanel", {380, 100})).At({-Column, -196});
    end.P2BoostersPanel = kit::Piece(kit::build::Child(panel, "P2BoostersPanel", {380, 100})).At({Column, -196});
    auto score = kit::Well(panel, {320, 170}).At({0, 124});
    end.Score = kit::Label(score, "0 - 0", kit::TextRole::Hero).Size({300, 150});
    end.ArenaLabel = kit::Label(panel, "", kit::TextRole::Caption, kit::palette::TextSecondary).At({0, -20});
    auto compare = kit::Button(panel, kit::Violet).Name("Compare").Size({280, 92}).At({0, -196});
    // Keeps the button's label, because ComparePowerButton changes its wording and colour.
    end.ComparePowerBtnText = compare.OnClick(end, &QVGameEndPopup::ComparePowerButton);
    end.Player1Emoji = Bubble(panel, -Column);
    end.Player2Emoji = Bubble(panel, Column);

    // Covers the score panel from y 250 down to -190. The compare button, centred at -80 - 196 =
    // -276 and 92 high, begins at -230, so it stays free to close the panel again.
    end.PlayerValuesPanel = kit::Panel(end.Content, {1024, 440}, kit::Look::Special).Name("Values").At({0, 30});
    end.Skills = SkillComparePiece(end.PlayerValuesPanel, 960, 5);
    end.PlayerValuesPanel->SetActive(false);

    auto pot = kit::Well(end.Content, {440, 150}).Name("Pot").At({60, -528});
    end.PotTitle = kit::Label(pot, "", kit::TextRole::Caption, kit::palette::TextSecondary).At({20, 36});
    end.PotTitle->SetText(LocalizedUpper("game_end_pot"));
    end.TotalCoinText = kit::Label(pot, "0", kit::TextRole::Title, kit::palette::Reward).At({20, -22});
    // Has no position here: ShowResultLook places it beside the amount on a win, once the amount's
    // width is known.
    end.PotSign = kit::Label(pot, "+", kit::TextRole::Title, kit::palette::Reward).Size({50, 80}).Active(false);
    kit::Icon(end.Content, "icons/pack_coin_2", {260, 260}).At({-230, -528});
    end.CoinsPot = kit::Piece(kit::build::Child(*end.Content, "Coins", {300, 260})).At({-230, -528});
    // Three coins to a row, at x -84, 0 and 84, each row 34 higher than the last. Coin 9 lies
    // alone at the left of the fourth row, at y 42. Coins leave from the highest index, so the
    // pile shrinks from the top.
    for (int i = 0; i < CoinCount; ++i)
        end.AnimCoins.push_back(
            kit::Icon(end.CoinsPot, "icons/coin", {110, 110}).At({(i % 3 - 1) * 84.0f, -60 + (i / 3) * 34.0f}));

    auto emote = kit::IconButton(end.Content, kit::Violet, "icons/emote_cool").Name("Emote").Size({130, 130});
    emote.At({438, -524}).OnClick(end, &QVGameEndPopup::ToggleEmojis);
    // Drawn at two thirds of its size: it opens to 1.5 times that.
    end.EmojiPanel = kit::Well(end.Content, {440, 94}, true).Name("EmojiPanel").At({100, -380});
    for (int i = 0; i < EmoteCount; ++i) {
        // Needs the emote kinds to be numbered from 0 without gaps; the enum's name also picks the
        // icon.
        const auto emoji = static_cast<QVConstants::EmojiType>(i);
        kit::IconButton(end.EmojiPanel, kit::Violet, "icons/emote_" + std::string(EnumName(emoji)))
            .Name("Emoji" + std::to_string(i))
            .Size({74, 74})
            .At({(i - 2) * 84.0f, 0})
            .OnClick(WhileAlive(end, [&end, emoji] { end.SendEmoji(emoji, BlockTypes::p1); }));
    }
    end.EmojiPanel->SetActive(false);

    // Home spans -492 to -152 and Battle -116 to 492, so together they are centred with a gap of
    // 36. AfterAnim moves Home to x 0 when Battle is left out.
    auto home = kit::Button(end.Content, kit::Blue).Name("Home").Size({340, 156}).At({-322, -798});
    home.Text(Localized("game_end_home"));
    end.GoHomeBtn = home.OnClick(end, &QVGameEndPopup::GoHome);
    auto battle = kit::Button(end.Content, kit::Go).Name("Battle").Size({608, 156}).At({188, -798});
    battle.Text(Localized("game_end_battle"));
    end.BattleBtn = battle.OnClick(end, &QVGameEndPopup::Battle);
}

}  // namespace qv
