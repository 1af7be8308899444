/*
 * Runs the result screen from the finished match to the way out. Init books the rewards, fills the
 * texts, sets the look for a win, loss or draw and slides the content in. From there a timed chain
 * takes over: ResultPhase counts the trophies and plays the win or loss, CoinAnim sends the pot to
 * a name, and AfterAnim brings up the buttons. The steps share result, arenaBet and delta, which
 * Init must set first. Leaving goes through Hide, whose closing flag lets it run once.
 */
#include "popups/GameEndPopup/GameEndPopup.h"

#include <cmath>

#include "arena/EmojiBubble.h"
#include "engine/core/EnumNames.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/ExtensionMethods.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/SoundManager.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "menu/widgets/MatchSides.h"
#include "model/MatchData.h"
#include "model/PostMatchData.h"
#include "model/UserDataManager.h"
#include "popups/Shared/PopupSound.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using kit::Localized;
using popups::Play;
using QVConstants::RewardType;

// Adds to the entry of the same type if there is one, so repeated matches raise its amount and
// don't add further entries.
void AddTo(std::vector<Reward>& rewards, RewardType type, int amount) {
    for (Reward& reward : rewards)
        if (reward.RewardType == type) {
            reward.Amount += amount;
            return;
        }
    rewards.emplace_back(type, 0, amount);
}

// Gives 0 when the store, the arena list or the arena itself is missing. The pot then shows 0 as
// well.
int BetOf(int arenaId) {
    UserDataManager* store = UserDataManager::Instance();
    const ArenasData* arenas = store ? store->Arenas() : nullptr;
    if (arenas)
        for (const QVArenaData& arena : arenas->Arenas)
            if (arena.Id == arenaId) return arena.Bet;
    return 0;
}

}  // namespace

void QVGameEndPopup::Init(const MatchData& match, const PostMatchData& pm, BackFromGame onBack,
                          std::vector<std::string> sprites) {
    GetNode().SetActive(true);
    backFromGame = std::move(onBack);
    itemSprites = std::move(sprites);
    // In a reversed match the player is P2. From here on the code speaks of me and them, and the
    // player's side is drawn on the left.
    const PlayerData& me = match.Reversed ? match.P2 : match.P1;
    const PlayerData& them = match.Reversed ? match.P1 : match.P2;
    // Only the size is kept; CountDeltas puts the sign in front according to the result.
    delta = std::abs(pm.DeltaTrophy);
    // Must come before BookRewards and Fill, which both read arenaBet.
    arenaBet = BetOf(match.ArenaId);
    BookRewards(pm);
    Fill(match, me, them);
    result = me.Score > them.Score ? 1 : me.Score < them.Score ? -1 : 0;
    Play(result == 1 ? &SoundManager::PlayYouWin : result == -1 ? &SoundManager::PlayYouLost : &SoundManager::PlayDraw);
    ShowResultLook();
    // The content starts one screen height up and slides down to 0. Hide uses the same height to
    // send it back.
    sHeight = GetNode().Size().y;
    Content->SetPosition({0, sHeight});
    Animate(Content, *this).LocalY(0, 0.6s).Ease(OutQuint).Delay(0.2s).Then([this] { ResultPhase(); });
}

void QVGameEndPopup::BookRewards(const PostMatchData& pm) {
    UserDataManager* store = UserDataManager::Instance();
    if (!store) return;
    // Only gains are booked here. A lost match with a negative trophy change and no coins leaves
    // the last-match rewards as they were.
    if (pm.DeltaTrophy > 0 || pm.WinCoin > 0) {
        auto& rewards = store->LastMatchRewards ? *store->LastMatchRewards : store->LastMatchRewards.emplace();
        if (pm.DeltaTrophy > 0) AddTo(rewards, RewardType::trophy, pm.DeltaTrophy);
        if (pm.WinCoin > 0) AddTo(rewards, RewardType::coin, pm.WinCoin);
    }
    // The league counts the net gain: 200 coins won on a bet of 100 add 100. Without coins won
    // nothing is added or taken off.
    if (pm.WinCoin > 0 && store->LeagueData) store->LeagueDeltaCoin += pm.WinCoin - arenaBet;
}

void QVGameEndPopup::Fill(const MatchData& match, const PlayerData& me, const PlayerData& them) {
    Player1Name->SetText(ExtensionMethods::ToQVUpper(me.Nickname));
    Player2Name->SetText(ExtensionMethods::ToQVUpper(them.Nickname));
    P1Initial->SetText(NameInitial(me.Nickname));
    P2Initial->SetText(NameInitial(them.Nickname));
    ComparePowerBtnText->SetText(Localized("game_end_compare_power_title"));
    Score->SetText(std::to_string(me.Score) + " - " + std::to_string(them.Score));
    ArenaLabel->SetText(ExtensionMethods::ToQVUpper(Localized("arena_" + std::to_string(match.BaseArenaId))));
    P1Last5MatchesBadges->Show(me.LastMatches);
    P2Last5MatchesBadges->Show(them.LastMatches);
    const UserDataManager* store = UserDataManager::Instance();
    const QVProfile* profile = store ? store->Profile() : nullptr;
    // The player's own skills and selection come from the profile, which the post-match answer has just updated.
    Skills->Show(profile ? profile->SkillLevels : me.SkillLevels, them.SkillLevels, Seconds::zero());
    const std::vector<int>& mine = profile ? profile->SelectedBoosters : me.SelectedBoosters;
    // The icons must be shown before the frames are built, since FrameBoosters reads which icons
    // are active, their sizes and their positions.
    ShowBoosterIcons(*P1BoostersPanel, mine, itemSprites);
    ShowBoosterIcons(*P2BoostersPanel, them.SelectedBoosters, itemSprites);
    FrameBoosters(mine, *P1BoostersPanel, *P1BoosterSlots);
    FrameBoosters(them.SelectedBoosters, *P2BoostersPanel, *P2BoosterSlots);
    CoinText->SetText(QVConstants::FormatGameCurrency(profile ? profile->Coin : 0));
    P1TrophyText->SetText(std::to_string(me.Trophy));
    P2TrophyText->SetText(std::to_string(them.Trophy));
    // The pot is both players' fees.
    TotalCoinText->SetText(QVConstants::FormatGameCurrency(2 * arenaBet));
    P1DeltaTrophyText->SetText("0");
    P2DeltaTrophyText->SetText("0");
    // Both ways on stay hidden until AfterAnim, when the animations have had their time.
    GoHomeBtn->SetActive(false);
    BattleBtn->SetActive(false);
}

void QVGameEndPopup::FrameBoosters(const std::vector<int>& selected, const Node& icons, Node& slots) {
    static constexpr const char* Frames[] = {"ui/booster_slot_gold", "ui/booster_slot_blue", "ui/booster_slot_olive",
                                             "ui/booster_slot_red", "ui/booster_slot_pink"};
    for (const auto& child : slots.Children()) {
        child->SetActive(false);
        child->Destroy();
    }
    // The icons stand in the order of the selection, its empty places left out; each booster keeps its colour.
    auto id = selected.begin();
    for (const auto& icon : icons.Children()) {
        if (!icon->IsActiveSelf()) continue;
        while (id != selected.end() && *id == -1) ++id;
        if (id == selected.end()) break;
        const float side = icon->Size().x + 10;
        // For a selection of {3, -1, 7}, the first active icon takes id 3 and frame 2, olive; the
        // -1 is skipped, and the second takes id 7 and frame 1, blue. The absolute value keeps the
        // index from going negative.
        kit::Icon(slots, Frames[std::abs(*id - 1) % 5], {side, side * 1.04f}).Name("Slot").At(icon->Position());
        ++id;
    }
}

void QVGameEndPopup::ShowResultLook() {
    WinGameEndTop->SetActive(result == 1);
    LoseGameEndTop->SetActive(result == -1);
    DrawGameEndTop->SetActive(result == 0);
    // Indexed by result + 1: loss 0, draw 1, win 2. The score colours below use the same order.
    static constexpr Color Lights[] = {Color::Hex(0xD1555F), Color::Hex(0x7D66F5), Color::Hex(0x44EE7C)};
    TopLight->GetInChildren<Picture>()->SetColor(Lights[result + 1]);
    // The score reads in the colour of the player's outcome.
    static constexpr Color Scores[] = {LOSE_COLOR, Color::White, WIN_COLOR};
    Score->SetColor(Scores[result + 1]);
    P1Crown->SetActive(result == 1);
    P2Crown->SetActive(result == -1);
    if (result == 1) {
        CoffettiParticle1->Restart();
        // The pot reads as the player's winnings: both fees, signed.
        PotTitle->SetText(kit::LocalizedUpper("game_end_you_won"));
        PotSign->GetNode().SetActive(true);
        const Node& total = TotalCoinText->GetNode();
        // Puts the sign directly left of the centred amount: half the amount's width plus half its
        // own. With widths 120 and 20 it stands 70 left of the amount's centre. Fill must have set
        // the amount already, or the width measured would be wrong.
        PotSign->GetNode().SetPosition(
            {total.Position().x - TotalCoinText->PreferredSize().x / 2 - PotSign->PreferredSize().x / 2,
             total.Position().y});
    }
    // A draw keeps the trophy changes in their laid-out colour, and ResultPhase leaves them at 0.
    if (result == 0) return;
    P1DeltaTrophyText->SetColor(result == 1 ? WIN_COLOR : LOSE_COLOR);
    P2DeltaTrophyText->SetColor(result == 1 ? LOSE_COLOR : WIN_COLOR);
}

void QVGameEndPopup::ResultPhase() {
    if (result == 1) {
        CountDeltas("+", "-");
        WinAnim();
    } else if (result == -1) {
        CountDeltas("-", "+");
        CupAnim();
    }
    // The trophies take one second to count; a win gets another second for its fanfare before the
    // coins fly.
    After(*this, result == 1 ? 2s : 1s, [this] { CoinAnim(); });
}

// The signs are kept as bare pointers until the count ends, so pass string literals or other text
// that lives as long.
void QVGameEndPopup::CountDeltas(const char* mine, const char* theirs) {
    Animate(GetNode(), *this).Value(0, static_cast<float>(delta), 1s, [this, mine, theirs](float v) {
        // The cast drops the fraction, so 12.7 shows as 12 and the full change appears only when
        // the count reaches it.
        const std::string shown = std::to_string(static_cast<int>(v));
        P1DeltaTrophyText->SetText(mine + shown);
        P2DeltaTrophyText->SetText(theirs + shown);
    });
}

void QVGameEndPopup::WinAnim() {
    Node& top = *WinGameEndTop;
    top.SetScale(0.6f);
    Animate(top, *this).Scale(1, 0.5s).Ease(OutBack);
    for (size_t i = 0; i < Trompets.size(); ++i) {
        Tween blow = Animate(Trompets[i], *this).Scale(1, 0.5s).Ease(OutBack);
        // Only the last trumpet starts the flags, so they rise once. Without trumpets the line
        // after the loop raises them.
        if (i + 1 == Trompets.size()) blow.Then([this] { RaiseFlags(); });
    }
    if (Trompets.empty()) RaiseFlags();
    // The light behind the trophy blinks for as long as the screen is up, from its first switch on.
    blink = After(*this, 1.5s, [this] {
        auto toggle = [this] { TopLight->SetActive(!TopLight->IsActiveSelf()); };
        toggle();
        blink = Every(*this, 0.5s, toggle);
    });
}

void QVGameEndPopup::RaiseFlags() {
    // The layout leaves the flags at scale 0 and tilted by 30 degrees; each grows to full size and
    // then turns upright.
    for (const Ref<Node>& flag : Flags)
        Animate(flag, *this).Scale(1, 0.5s).Ease(OutBack).Then([this, flag] {
            if (flag) Animate(flag, *this).Rotate(0, 0.3s).Ease(OutQuad);
        });
}

void QVGameEndPopup::CupAnim() {
    // Ten shakes of a tenth of a second each, then the crack's window opens from height 0 to the
    // height of the cup it lies on.
    Animate(LoseCup, *this).RotateBy(1, 0.1s).Ease(Shake).Loops(10, LoopMode::Restart).Delay(0.2s).Then([this] {
        if (const Node* cup = CupCrackRect ? CupCrackRect->Parent() : nullptr)
            Animate(CupCrackRect, *this).Height(cup->Size().y, 0.2s);
    });
}

void QVGameEndPopup::CoinAnim() {
    const int n = static_cast<int>(AnimCoins.size());
    if (result == 1) AnimateCoin(Player1Name->GetNode(), -0.5f, n, 0);
    if (result == -1) AnimateCoin(Player2Name->GetNode(), 0.5f, n, 0);
    if (result == 0) {
        // On a draw the coins are shared. With 10, the player gets 9 to 5 and the opponent 4 to 0.
        // With an odd count such as 11, coin 10 stays in the pile so that both get the same.
        AnimateCoin(Player1Name->GetNode(), -0.5f, 2 * (n / 2), n / 2);
        AnimateCoin(Player2Name->GetNode(), 0.5f, n / 2, 0);
    }
    // With 10 coins the last one starts after 10/15 of a second and flies for one, so all have
    // landed by about 1.7 seconds.
    After(*this, 2.5s, [this] { AfterAnim(); });
}

// Sends the coins from start - 1 down to end to one end of the name's text. `side` is -0.5 for its
// left end and 0.5 for its right, measured by the text's own width and not the label's box.
void QVGameEndPopup::AnimateCoin(Node& name, float side, int start, int end) {
    const Vec2 size = name.Get<Text>()->PreferredSize();
    const Vec2 target{side * size.x, -0.25f * size.y};
    for (int i = start - 1; i >= end; --i) {
        Ref<Node> coin = AnimCoins[i];
        // The first coin leaves after 1/15 of a second, the next after 2/15, and so on.
        After(*this, Seconds(static_cast<float>(start - i + 1) / 15), [this, coin, &name, target] {
            if (!coin) return;
            // The coin becomes a child of the name so that its target can be given in the name's
            // space. Restoring the world position keeps it from jumping when the parent changes.
            const Vec2 at = coin->WorldPosition();
            coin->SetParent(name);
            coin->SetWorldPosition(at);
            Play(&SoundManager::PlayMiniClick);
            Animate(coin, *this).LocalMove(target, 1s).Ease(OutQuint).Then([coin] {
                if (coin) coin->Destroy();
            });
            Animate(coin, *this).Scale(0.5f, 1s).Ease(OutQuint);
            Animate(coin, *this).Alpha(0, 1s).Ease(InQuint);
        });
    }
}

void QVGameEndPopup::AfterAnim() {
    UserDataManager* store = UserDataManager::Instance();
    if (store) store->ShowMissionToolTips();
    GoHomeBtn->SetActive(true);
    BattleBtn->SetActive(true);
    const QVProfile* profile = store ? store->Profile() : nullptr;
    const bool canPay = profile && profile->Coin >= arenaBet;
    // canPay is true only with a profile, and so with a store; the order of the two tests keeps
    // the store from being used when it is null.
    if (!canPay || !store->IsAllTutorialsCompleted()) {
        BattleBtn->SetActive(false);
        // Home moves to the middle when it stands alone.
        GoHomeBtn->SetX(0);
    }
}

void QVGameEndPopup::GoHome() {
    Leave(false);
}

void QVGameEndPopup::Battle() {
    Leave(true);
}

void QVGameEndPopup::Leave(bool again) {
    // A second tap while the screen slides out would start a second search.
    if (closing) return;
    Play(&SoundManager::PlayClick);
    // The caller hears the choice before the slide begins; Hide then sets the closing flag that
    // stops a second tap.
    if (backFromGame) backFromGame(again);
    Hide();
}

void QVGameEndPopup::ComparePowerButton() {
    const bool shown = !PlayerValuesPanel->IsActiveSelf();
    PlayerValuesPanel->SetActive(shown);
    ComparePowerBtnText->SetText(Localized(shown ? "game_end_close_title" : "game_end_compare_power_title"));
    ComparePowerBtnText->SetColor(shown ? LOSE_COLOR : Color::White);
}

void QVGameEndPopup::ToggleEmojis() {
    // Ends a tween still under way, so that a quick second tap doesn't leave two of them scaling
    // the panel.
    emojiTween.Cancel();
    Node& panel = *EmojiPanel;
    if (emojiPanelShown) {
        emojiTween = Animate(panel, *this).Scale(0, 0.3s).Ease(InBack).Then([this] { EmojiPanel->SetActive(false); });
    } else {
        panel.SetScale(0);
        panel.SetActive(true);
        emojiTween = Animate(panel, *this).Scale(EmojiPanelScale, 0.3s).Ease(OutBack);
    }
    // Flips at the tap and not when the tween ends, so a tap halfway through turns the movement
    // round.
    emojiPanelShown = !emojiPanelShown;
}

void QVGameEndPopup::SendEmoji(QVConstants::EmojiType emote, BlockTypes side) {
    // This toggles the panel, so a call for p1 expects it to be open, as it is when an emote is
    // tapped there.
    if (side == BlockTypes::p1) ToggleEmojis();
    const bool mine = side == BlockTypes::p1;
    Node& bubble = mine ? *Player1Emoji : *Player2Emoji;
    const Text& name = mine ? *Player1Name : *Player2Name;
    // The match's own bubble: a new emote restarts it, with its sound and its rocking.
    if (auto* shown = bubble.Get<EmojiBubble>()) shown->Show(emote, false);
    // The bubble goes to the outer end of the name's text: for a name at -320 that is 200 wide, x
    // is -420.
    const float x = name.GetNode().Position().x + (mine ? -0.5f : 0.5f) * name.PreferredSize().x;
    bubble.SetX(x);
}

void QVGameEndPopup::Hide(Callback onComplete) {
    if (closing) return;
    closing = true;
    Play(&SoundManager::PlayPopupSlideOut);
    Animate(Content, *this).LocalY(sHeight, 0.6s).Ease(OutQuint).Delay(0.2s).Then([this, done = std::move(onComplete)] {
        // The caller's callback runs first, then PopupClosed is posted, and the node goes last, as
        // both may still need the screen.
        Invoke(done);
        NotificationCenter::Post(this, QVConstants::NotifType::PopupClosed, false);
        Node& node = GetNode();
        // A node that the layouts don't take back is destroyed here, unless that has already
        // begun.
        if (!GetLayouts().Release(node) && !node.IsDestroying()) node.Destroy();
    });
}

}  // namespace qv
