#include "popups/GameEndPopup/GameEndPopup.h"

#include "engine/core/EnumNames.h"
#include "engine/ui/Text.h"
#include "frame/QVConstants.h"
#include "frame/QVLocalizationManager.h"
#include "kit/Build.h"
#include "kit/Kit.h"
#include "menu/widgets/MatchSides.h"

namespace qv {
namespace {

constexpr float Column = 320;
constexpr int CoinCount = 10;

std::string Say(std::string_view key) {
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    return texts ? texts->GetLocalizedValue(key) : std::string(key);
}

std::string SayUpper(std::string_view key) {
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    return texts ? texts->UpperCase(Say(key)) : std::string(key);
}

/// A name is the player's own words: no markup; a long one shrinks to its place.
Ref<Text> Plain(Ref<Text> text) {
    TextStyle style = text->Style();
    style.markup = false;
    style.shrinkToFit = true;
    text->SetStyle(style);
    return text;
}

Ref<Text> Name(kit::Parent parent, float x) {
    return Plain(kit::Label(parent, "", kit::TextRole::Heading).Size({380, 64}).At({x, 50}));
}

Ref<Text> Avatar(kit::Parent parent, std::string_view sprite, float x) {
    auto avatar = kit::Icon(parent, sprite, {150, 150}).At({x, 166});
    return Plain(kit::Label(avatar, "", kit::TextRole::Title).Size({120, 100}));
}

/// A result's hero: the trophy under its light with the ribbon across it.
Ref<Node> Top(Node& content, kit::ButtonRole color, const char* key, const char* name, Color cup = Color::White) {
    Node& top = kit::build::Child(content, name, {1080, 760});
    top.SetPosition({0, 560});
    Ref<Picture> trophy = kit::Icon(top, "icons/trophy_large", {400, 400}).At({0, 104});
    trophy->SetColor(cup);
    kit::Ribbon(top, "", color).Text(Say(key)).At({0, -210});
    return Ref<Node>(&top);
}

Ref<Node> Bubble(kit::Parent panel, float x) {
    auto bubble = kit::Icon(panel, "ui/tooltip", {130, 120}).At({x, 230}).Name("Emoji");
    kit::Icon(bubble, "icons/emote_cool", {90, 90});
    bubble.Active(false);
    return bubble;
}

}  // namespace

void BuildGameEndPopup(Node& root) {
    root.Stretch();
    auto& end = root.Add<QVGameEndPopup>();
    end.Content = kit::Dim(root).Name("Content");
    end.TopLight = kit::Rays(end.Content, 1500, kit::palette::Positive).At({0, 664});
    kit::Glow(end.Content, 900, Color::White).At({0, 664});
    end.WinGameEndTop = Top(*end.Content, kit::Go, "game_end_win", "WinGameEndTop");
    end.LoseGameEndTop = Top(*end.Content, kit::Red, "game_end_loss", "LoseGameEndTop", Color::Hex(0x8B82AE));
    end.DrawGameEndTop = Top(*end.Content, kit::Violet, "game_end_draw", "DrawGameEndTop");
    end.CoinText = kit::Amount(end.Content, "icons/coin", "0", 280).At({-370, 900});

    auto panel = kit::Panel(end.Content, {1024, 560}).Name("ScorePanel").At({0, -80});
    end.P1Initial = Avatar(panel, "ui/avatar_blue", -Column);
    end.P2Initial = Avatar(panel, "ui/avatar_pink", Column);
    end.Player1Name = Name(panel, -Column);
    end.Player2Name = Name(panel, Column);
    end.P1Last5MatchesBadges = ResultBadgesPiece(panel).At({-Column, -12});
    end.P2Last5MatchesBadges = ResultBadgesPiece(panel).At({Column, -12});
    end.P1TrophyText = kit::Amount(panel, "icons/trophy", "0", 200).At({-Column - 60, -92});
    end.P2TrophyText = kit::Amount(panel, "icons/trophy", "0", 200).At({Column - 60, -92});
    end.P1DeltaTrophyText = kit::Label(panel, "0", kit::TextRole::Value).Size({130, 60}).At({-Column + 110, -92});
    end.P2DeltaTrophyText = kit::Label(panel, "0", kit::TextRole::Value).Size({130, 60}).At({Column + 110, -92});
    end.P1BoostersPanel = kit::Piece(kit::build::Child(panel, "P1BoostersPanel", {380, 100})).At({-Column, -196});
    end.P2BoostersPanel = kit::Piece(kit::build::Child(panel, "P2BoostersPanel", {380, 100})).At({Column, -196});
    auto score = kit::Well(panel, {320, 170}).At({0, 124});
    end.Score = kit::Label(score, "0 - 0", kit::TextRole::Hero).Size({300, 150});
    end.ArenaLabel = kit::Label(panel, "", kit::TextRole::Caption, kit::palette::TextSecondary).At({0, -20});
    auto compare = kit::Button(panel, kit::Violet).Name("Compare").Size({280, 92}).At({0, -196});
    end.ComparePowerBtnText = compare.OnClick(end, &QVGameEndPopup::ComparePowerButton);
    end.Player1Emoji = Bubble(panel, -Column);
    end.Player2Emoji = Bubble(panel, Column);

    end.PlayerValuesPanel = kit::Panel(end.Content, {1024, 440}, kit::Look::Special).Name("Values").At({0, 30});
    end.Skills = SkillComparePiece(end.PlayerValuesPanel, 960, 5);
    end.PlayerValuesPanel->SetActive(false);

    auto pot = kit::Well(end.Content, {440, 150}).Name("Pot").At({60, -528});
    kit::Label(pot, "", kit::TextRole::Caption, kit::palette::TextSecondary)
        .Text(SayUpper("game_end_pot"))
        .At({20, 36});
    end.TotalCoinText = kit::Label(pot, "0", kit::TextRole::Title, kit::palette::Reward).At({20, -22});
    kit::Icon(end.Content, "icons/pack_coin_2", {260, 260}).At({-230, -528});
    end.CoinsPot = kit::Piece(kit::build::Child(*end.Content, "Coins", {300, 260})).At({-230, -528});
    for (int i = 0; i < CoinCount; ++i)
        end.AnimCoins.push_back(
            kit::Icon(end.CoinsPot, "icons/coin", {110, 110}).At({(i % 3 - 1) * 84.0f, -60 + (i / 3) * 34.0f}));

    auto emote = kit::IconButton(end.Content, kit::Violet, "icons/emote_cool").Name("Emote").Size({130, 130});
    emote.At({438, -524}).OnClick(end, &QVGameEndPopup::ToggleEmojis);
    end.EmojiPanel = kit::Well(end.Content, {660, 140}, true).Name("EmojiPanel").At({100, -380});
    for (int i = 0; i < 5; ++i) {
        const auto emoji = static_cast<QVConstants::EmojiType>(i);
        kit::IconButton(end.EmojiPanel, kit::Violet, "icons/emote_" + std::string(EnumName(emoji)))
            .Name("Emoji" + std::to_string(i))
            .Size({110, 110})
            .At({(i - 2) * 126.0f, 0})
            .OnClick(WhileAlive(end, [&end, emoji] { end.SendEmoji(emoji, BlockTypes::p1); }));
    }
    end.EmojiPanel->SetActive(false);

    auto home = kit::Button(end.Content, kit::Blue).Name("Home").Size({340, 156}).At({-322, -798});
    home.Text(Say("game_end_home"));
    end.GoHomeBtn = home.OnClick(end, &QVGameEndPopup::GoHome);
    auto battle = kit::Button(end.Content, kit::Go).Name("Battle").Size({608, 156}).At({188, -798});
    battle.Text(Say("game_end_battle"));
    end.BattleBtn = battle.OnClick(end, &QVGameEndPopup::Battle);
}

}  // namespace qv
