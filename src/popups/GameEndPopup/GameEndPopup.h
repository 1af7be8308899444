#pragma once

#include <functional>
#include <string>
#include <vector>

#include "arena/GameController.h"
#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/QVBaseBehaviour.h"
#include "frame/QVConstants.h"
#include "model/MatchEnums.h"

namespace qv {

class MatchData;
class Node;
class ParticleSystem;
class PostMatchData;
class ResultBadges;
class SkillCompare;
class Text;
struct PlayerData;

/// The screen that slides down over the menu after a match: both names and the score, each side's last results, the
/// skills and boosters side by side, the trophy change counting up, the pot flying to the winner, emotes, and the
/// two ways on. It shows what the server already granted; it books the last-match rewards and the league coin score
/// in the store and sends nothing. Home and Battle act once. Main thread only.
class QVGameEndPopup : public QVBaseBehaviour, public GameEndScreen {
public:
    static constexpr const char* AssetKey = "GameEndPopup";
    static constexpr Color LOSE_COLOR = Color::Hex(0xD1555F);
    static constexpr Color WIN_COLOR = Color::Hex(0x44EE7C);
    /// The emote panel is laid out small and opens larger than life.
    static constexpr float EmojiPanelScale = 1.5f;
    /// true asks for a new match at once, false for the menu.
    using BackFromGame = std::function<void(bool again)>;

    Ref<Node> Content, WinGameEndTop, LoseGameEndTop, DrawGameEndTop, TopLight, GoHomeBtn, BattleBtn;
    Ref<Node> PlayerValuesPanel, P1BoostersPanel, P2BoostersPanel, EmojiPanel, Player1Emoji, Player2Emoji, CoinsPot;
    Ref<Text> Player1Name, Player2Name, Score, ArenaLabel, CoinText, TotalCoinText, P1TrophyText, P2TrophyText;
    Ref<Text> P1DeltaTrophyText, P2DeltaTrophyText, ComparePowerBtnText, P1Initial, P2Initial;
    Ref<ResultBadges> P1Last5MatchesBadges, P2Last5MatchesBadges;
    Ref<SkillCompare> Skills;
    std::vector<Ref<Node>> AnimCoins;
    /// The victory's fanfare: scaled in trumpets first, then the flags, which also straighten up.
    std::vector<Ref<Node>> Trompets, Flags;
    /// The defeat's cup, which shakes and then cracks from the rim down.
    Ref<Node> LoseCup, CupCrackRect;
    /// Over the winner's avatar; none on a draw.
    Ref<Node> P1Crown, P2Crown;
    /// The coloured frames behind each side's booster icons.
    Ref<Node> P1BoosterSlots, P2BoosterSlots;
    Ref<Text> PotTitle, PotSign;
    Ref<ParticleSystem> CoffettiParticle1;

    /// Fills the screen from the finished match and the server's post-match answer, books the running totals,
    /// and slides the screen in. `itemSprites` holds the icon of item id n at n - 1. Called once.
    void Init(const MatchData& match, const PostMatchData& pm, BackFromGame backFromGame,
              std::vector<std::string> itemSprites);
    void GoHome();
    void Battle();
    void ComparePowerButton();
    void ToggleEmojis();
    /// Shows an emote beside one side's name, locally only; the player's own also closes the emote panel.
    void SendEmoji(QVConstants::EmojiType emote, BlockTypes side) override;
    /// Slides the screen out, posts that it closed and releases it. Only the first call does anything.
    void Hide(Callback onComplete = {});

    /// 1 won, 0 draw, -1 lost, from the player's side.
    int Result() const { return result; }
    int ArenaBet() const { return arenaBet; }
    bool EmojiPanelShown() const { return emojiPanelShown; }

private:
    void Fill(const MatchData& match, const PlayerData& me, const PlayerData& them);
    void BookRewards(const PostMatchData& pm);
    void ShowResultLook();
    void ResultPhase();
    void CountDeltas(const char* mine, const char* theirs);
    void WinAnim();
    void CupAnim();
    void RaiseFlags();
    void FrameBoosters(const std::vector<int>& selected, const Node& icons, Node& slots);
    void CoinAnim();
    void AnimateCoin(Node& name, float side, int start, int end);
    void AfterAnim();
    void Leave(bool again);

    BackFromGame backFromGame;
    std::vector<std::string> itemSprites;
    int result = 0;
    int arenaBet = 0;
    int delta = 0;
    float sHeight = 0;
    bool emojiPanelShown = false;
    bool closing = false;
    Tween emojiTween, blink;
};

/// The result screen's look: the layout of its asset key.
void BuildGameEndPopup(Node& root);

}  // namespace qv
