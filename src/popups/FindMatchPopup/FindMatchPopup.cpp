/*
 * Runs the find-match screen through one search after another. StartSearch refills the player's
 * side, fades the screen in and starts the name flicker, which ends in CancelSearchOpp or
 * OnMatchCreated. A match starts two chains side by side: BarAnim drops the bars, while FieldsAnim
 * fades in the boosters and then starts the coins and the count-down, whose end fades the screen
 * out. Both ways out go through OpenCages, which ends in ResetObjects and so leaves the screen
 * ready for the next search.
 */
#include "popups/FindMatchPopup/FindMatchPopup.h"

#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/ExtensionMethods.h"
#include "frame/QVConstants.h"
#include "frame/QVConstants.names.h"
#include "frame/SoundManager.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "menu/widgets/MatchSides.h"
#include "model/MatchData.h"
#include "model/QVArenaData.h"
#include "model/UserDataManager.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using ExtensionMethods::ToQVUpper;

// Seconds per full swing: a shake of 0.2 s swings twice, one of 1 s ten times.
constexpr float ShakePeriod = 0.1f;
// The coins stack this far apart above the pot's icon.
constexpr float CoinStep = 14;

const QVProfile* Profile() {
    const UserDataManager* store = UserDataManager::Instance();
    return store ? store->Profile() : nullptr;
}

using kit::Localized;

}  // namespace

// The map is ordered, so the fallback is the lowest id: with skins 2 and 5, id 7 gets the sprite
// of 2.
std::string SkinSprite(const SkinSprites& skins, int id) {
    if (const auto found = skins.find(id); found != skins.end()) return found->second;
    Log::Warning("No sprite for bar skin {}", id);
    return skins.empty() ? std::string("skins/bar_1") : skins.begin()->second;
}

void FindMatchPopup::Awake() {
    // The screen waits with the scene, unseen and letting every touch through.
    GetNode().SetOpacity(0);
    if (PopupCanvasGroup) PopupCanvasGroup->interactable = PopupCanvasGroup->blocksPointer = false;
}

void FindMatchPopup::Init(std::vector<std::string> sprites, SkinSprites skinSprites, Callback onCancel) {
    itemSprites = std::move(sprites);
    skins = std::move(skinSprites);
    cancelClicked = std::move(onCancel);
    Reset();
    ResetObjects();
}

// Runs at Init and after each completed fade-out, while the screen is unseen. StartSearch calls
// just Reset, so whatever a match adds or switches on has to be undone here.
void FindMatchPopup::ResetObjects() {
    for (const Ref<Node>* panel : {&P1BoostersPanel, &P2BoostersPanel}) {
        (*panel)->SetActive(false);
        (*panel)->SetOpacity(0);
    }
    P2Last5MatchContainer->SetActive(false);
    P2TrophyContainer->SetActive(false);
    RemainingTimeContainer->SetActive(false);
    CancelButton->SetActive(true);
    TotalCoinText->SetText("0");
    ShowFace(0);
    RemainingTimeSlider->SetFillAmount(1);
    for (Ref<Node>* skin : {&skin1, &skin2})
        if (*skin) (*skin)->Destroy();
    skin1 = skin2 = {};
    P1Bar->SetActive(false);
    P2Bar->SetActive(false);
    Skills->Clear();
    P1Last5MatchesBadges->Show({});
    P2Last5MatchesBadges->Show({});
    // Coins are children of CreditsPanel and would otherwise pile up from match to match.
    for (const Ref<Node>& coin : AnimCoins)
        if (coin) coin->Destroy();
    AnimCoins.clear();
    Content->SetRotation(0);
}

// Reads the profile afresh for each search; without one the name is blank, the trophies show 0 and
// no boosters are listed.
void FindMatchPopup::Reset() {
    const QVProfile* profile = Profile();
    P1Nickname->SetText(profile ? ToQVUpper(profile->Nickname) : "");
    P1Initial->SetText(profile ? NameInitial(profile->Nickname) : "");
    P1TrophyText->SetText(profile ? std::to_string(profile->Trophy) : "0");
    ShowBoosterIcons(*P1BoostersPanel, profile ? profile->SelectedBoosters : std::vector<int>{}, itemSprites);
    ShowBoosterIcons(*P2BoostersPanel, {}, itemSprites);
    ShowOpponentName("");
}

void FindMatchPopup::ShowOpponentName(std::string_view name) {
    P2Nickname->SetText(ToQVUpper(name));
    P2Initial->SetText(NameInitial(std::string(name)));
}

void FindMatchPopup::UpdateArenaData(const QVArenaData& arena) {
    ArenaLabel->SetText(ToQVUpper(Localized("arena_" + std::to_string(arena.BaseArenaId))) + " - " +
                        ToQVUpper(arena.Title));
    arenaBet = arena.Bet;
}

// Blocks touches from the first frame and fades from the current opacity, so opening in the middle
// of a fade-out does not jump. Both fades share openPopupTween, and each cancels the other before
// it starts.
void FindMatchPopup::CloseCages(Callback onComplete) {
    openPopupTween.Cancel();
    PopupCanvasGroup->interactable = PopupCanvasGroup->blocksPointer = true;
    isOpen = true;
    versusArt = SpriteStore::Instance().Lease("versus");
    Node& node = GetNode();
    openPopupTween = Animate(node, *this)
                         .Value(node.Opacity(), 1, 0.3s, [&node](float v) { node.SetOpacity(v); })
                         .Then(std::move(onComplete));
}

void FindMatchPopup::OpenCages(Callback onComplete, Seconds span) {
    openPopupTween.Cancel();
    isOpen = false;
    PopupCanvasGroup->interactable = PopupCanvasGroup->blocksPointer = false;
    Node& node = GetNode();
    openPopupTween = Animate(node, *this)
                         .Value(node.Opacity(), 0, span, [&node](float v) { node.SetOpacity(v); })
                         .Then([this, done = std::move(onComplete)] {
                             // Waits for opacity 0, so the player does not see the pieces vanish
                             // or the backdrop lose its art.
                             ResetObjects();
                             versusArt.Release();
                             Invoke(done);
                         });
}

// The flag is cleared before the callback runs, so a callback that stops the search at once also
// keeps the first name from showing.
void FindMatchPopup::StartSearch(Callback onCloseCages) {
    Reset();
    CloseCages([this, then = std::move(onCloseCages)] {
        searchStopped = false;
        Invoke(then);
        NicknameAnim();
    });
}

// Reschedules itself every 0.2 s, about five names a second. The kept tween lets a stop cancel the
// pending call. The name list must not be empty.
void FindMatchPopup::NicknameAnim() {
    if (searchStopped) return;
    const auto& names = QVConstants::BOT_NAMES_SPACE;
    ShowOpponentName(names[Random::Range(0, static_cast<int>(names.size()))]);
    nicknameTween = After(*this, 0.2s, [this] { NicknameAnim(); });
}

void FindMatchPopup::CloseCancelButton() {
    CancelButton->SetActive(false);
    RemainingTimeContainer->SetActive(true);
}

// Passes the tap on and changes nothing here; the fade-out comes when CancelSearchOpp is called.
void FindMatchPopup::CancelClicked() {
    // Once the request is out there is no way back, even for a tap that lands as the button hides.
    if (!CancelButton->IsActiveSelf() || !isOpen) return;
    // The menu's music answers the cancel; the screen adds no click of its own.
    Invoke(cancelClicked);
}

void FindMatchPopup::CancelSearchOpp() {
    searchStopped = true;
    nicknameTween.Cancel();
    OpenCages({}, 0.3s);
}

void FindMatchPopup::OnMatchCreated(const MatchData& match) {
    searchStopped = true;
    nicknameTween.Cancel();
    // In a reversed match the local player is P2, yet still belongs in the left column.
    const PlayerData& me = match.Reversed ? match.P2 : match.P1;
    const PlayerData& them = match.Reversed ? match.P1 : match.P2;
    ShowOpponentName(them.Nickname);
    P2TrophyText->SetText(std::to_string(them.Trophy));
    P2Last5MatchContainer->SetActive(true);
    P2TrophyContainer->SetActive(true);
    P1Last5MatchesBadges->Show(me.LastMatches);
    P2Last5MatchesBadges->Show(them.LastMatches);
    ShowBoosterIcons(*P2BoostersPanel, them.SelectedBoosters, itemSprites);
    skin1 = kit::Icon(P1Bar, SkinSprite(skins, me.SelectedBar), {440, 110}).Name("Skin");
    skin2 = kit::Icon(P2Bar, SkinSprite(skins, them.SelectedBar), {440, 110}).Name("Skin");
    // Scales multiply down the tree: the bars land at 0.5, so a skin 440 wide ends at 440 * 1.5 *
    // 0.5 = 330.
    skin1->SetScale(1.5f).SetRotation(0);
    skin2->SetScale(1.5f).SetRotation(0);
    BarAnim();
    FieldsAnim(match);
}

// The rival's bar lands after 0.1 s with a light shake, and the player's follows at 0.4 s with a
// strong one. Each scale is set before its bar is activated, so no frame shows the bar at its old
// size.
void FindMatchPopup::BarAnim() {
    P2Bar->SetScale(5);
    P1Bar->SetScale(7);
    P2Bar->SetActive(true);
    Animate(P2Bar, *this).Scale(0.5f, 0.1s).Then([this] {
        Shake(1, 0.2s, [this] {
            P1Bar->SetActive(true);
            Animate(P1Bar, *this).Scale(0.5f, 0.1s).Then([this] { Shake(4, 1s, {}); });
        });
    });
}

// The swing fades out with OutQuad: at 4 degrees, half-way through, the amplitude is 4 * (1 -
// 0.75) = 1. It reaches 0 at the end, which leaves the content upright.
void FindMatchPopup::Shake(float degrees, Seconds span, Callback then) {
    Node& content = *Content;
    const float seconds = span.count();
    Animate(content, *this)
        .Value(0, 1, span,
               [&content, degrees, seconds](float t) {
                   const float amplitude = degrees * (1 - OutQuad(t));
                   content.SetRotation(amplitude * std::sin(2 * std::numbers::pi_v<float> * t * seconds / ShakePeriod));
               })
        .Then(std::move(then));
}

void FindMatchPopup::FieldsAnim(const MatchData& match) {
    const PlayerData& them = match.Reversed ? match.P1 : match.P2;
    const QVProfile* profile = Profile();
    Skills->Show(profile ? profile->SkillLevels : std::vector<UserSkillLevel>{}, them.SkillLevels, 1s);
    P1BoostersPanel->SetActive(true);
    P2BoostersPanel->SetActive(true);
    Animate(P2BoostersPanel, *this).Alpha(1, 1s);
    // Both panels fade for the same second, so one of them carries the next step and it starts
    // once. The player's bar has landed by then, and the coins set out from it.
    Animate(P1BoostersPanel, *this).Alpha(1, 1s).Then([this] {
        CoinAnim();
        StartTimeAnim();
    });
}

void FindMatchPopup::CoinAnim() {
    const int bet = arenaBet;
    // Counts the bet down and shows twice what has left: for a bet of 100, v = 100 gives 0, v =
    // 49.5 gives (100 - 49) * 2 = 102 and v = 0 gives 200.
    Animate(TotalCoinText->GetNode(), *this).Value(static_cast<float>(bet), 0, 1s, [this, bet](float v) {
        TotalCoinText->SetText(QVConstants::FormatGameCurrency((bet - static_cast<int>(std::floor(v))) * 2));
    });
    // Coins leave 0.1 s apart and stop 14 to 126 above the icon, counting from 1 so that the first
    // is already raised. The start is a world position because the bar has another parent; the
    // target is local to CreditsPanel, which also holds CoinIconRef.
    for (int k = 1; k <= CoinCount; ++k) {
        After(*this, Seconds(k / 10.0f), [this, k] {
            Node& coin = kit::Icon(CreditsPanel, "icons/coin", {90, 90}).Name("Coin");
            coin.SetWorldPosition(P1Bar->WorldPosition());
            AnimCoins.emplace_back(&coin);
            if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayMiniClick();
            const Vec2 target = CoinIconRef->Position() + Vec2{0, CoinStep * k};
            Animate(coin, *this).LocalMove(target, 1s).Ease(OutQuint);
        });
    }
}

void FindMatchPopup::StartTimeAnim() {
    // The value is the seconds left: 2.3 gives face 2, which reads "3", and a ring filled to 0.46.
    // Face 5 reads "0" and stays up during the closing fade.
    Animate(RemainingTimeSlider->GetNode(), *this)
        .Value(CountDown.count(), 0, CountDown,
               [this](float v) {
                   ShowFace(v >= 4 ? 0 : v >= 3 ? 1 : v >= 2 ? 2 : v >= 1 ? 3 : 4);
                   RemainingTimeSlider->SetFillAmount(v / CountDown.count());
               })
        .Then([this] {
            ShowFace(5);
            OpenCages({}, 1s);
        });
}

void FindMatchPopup::ShowFace(int face) {
    timeFace = face;
    // Faces 0 to 4 count the seconds left; the last one is the kick-off.
    RemainingTime->SetText(std::to_string(5 - face));
}

}  // namespace qv
