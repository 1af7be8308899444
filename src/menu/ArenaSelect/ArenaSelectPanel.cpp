/*
 * Drives the arena carousel with three cards used as a ring around middleIndex. Drags and sweeps
 * move the cards through MoveBy, which carries a card from one end to the other once the centre
 * one has gone too far. When a drag has snapped or a sweep has ended, the centred arena is
 * reported, its texts are shown and the small match starts on its card. Dragging is off while
 * isInteractable is false, as during a sweep.
 */
#include "menu/ArenaSelect/ArenaSelectPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/QVConstants.h"
#include "frame/QVLocalizationManager.h"
#include "kit/Texts.h"
#include "menu/ArenaSelect/ArenaGameplayAnim.h"
#include "menu/ArenaSelect/ArenaSelectItem.h"
#include "menu/widgets/MenuTexts.h"
#include "model/ArenasData.h"
#include "model/QVProfile.h"
#include "model/UserDataManager.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
constexpr Seconds PropertiesFade = 0.2s;
constexpr Seconds SnapTime = 0.5s;

// Despite the name this grows with distance: 0 at the centre, 1 from one Padding outwards.
float Nearness(float x) {
    return std::min(1.0f, std::abs(x) / ArenaSelectPanel::Padding);
}

}  // namespace

void ArenaSelectPanel::Init(std::vector<std::string> arenaSprites, std::vector<std::string> obstacleSprites,
                            ArenaChanged changed, int arenaId) {
    UserDataManager* store = UserDataManager::Instance();
    const QVProfile* p = store ? store->Profile() : nullptr;
    int start = std::clamp(arenaId, 1, LastArena);
    // For a player with few matches the first opening starts at the last arena, so that
    // FocusCurrentArenaIfNeed can sweep back across them. The mark in the store keeps a later Init
    // from doing it again.
    if (store && p && !store->ArenaSelectArenasScrolled && p->TotalMatch < FirstSweepMatches) {
        needFocus = true;
        store->ArenaSelectArenasScrolled = true;
        start = LastArena;
    }
    arenaChanged = std::move(changed);
    // Showing and hiding both work from this height, so the bet panel must be at rest when Init
    // runs.
    if (BetPanel) betPanelDefaultY = BetPanel->Position().y;
    middleIndex = 1;
    for (int i = 0; i < 3; ++i) {
        ArenaSelectItem& item = *Items[static_cast<std::size_t>(i)];
        // The cards take the arenas before, at and after the start: for 1 they get 0, 1 and 2, and
        // card 0 hides itself.
        item.Init(arenaSprites, obstacleSprites, start + i - 1);
        Place(item, Padding * static_cast<float>(i - 1));
    }
    SetArenaProperties(start);
}

int ArenaSelectPanel::CenteredArena() const {
    return Centred().GetArenaId();
}

// Position alone decides a card's look, so every move must go through here. Half a Padding from
// the centre gives scale and opacity 0.75, a whole one 0.5.
void ArenaSelectPanel::Place(ArenaSelectItem& item, float x) {
    item.GetNode().SetX(x);
    const float near = Nearness(x);
    // The neighbours stand back: smaller as well as fainter than the centred card.
    item.GetNode().SetScale(1 - 0.5f * near);
    item.SetAlpha(std::clamp(1 - near * 0.5f, 0.5f, 1.0f));
}

void ArenaSelectPanel::SetArenaProperties(int arenaId) {
    const QVArenaData* arena = FindArena(arenaId);
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    const int base = arena ? arena->BaseArenaId : 1;
    if (Title) Title->SetText(kit::LocalizedUpper("arena_" + std::to_string(base)));
    if (SubTitle)
        SubTitle->SetText(arena && texts ? texts->UpperCase(menu::SpacedOut(arena->Title, "   ")) : std::string());
    if (BetText) BetText->SetText(QVConstants::FormatGameCurrency(arena ? arena->Bet : 0));
    if (BetTitleText) BetTitleText->SetText(kit::LocalizedUpper("entry_fee_label"));
    ShowArenaProperties();
}

void ArenaSelectPanel::ShowArenaProperties() {
    // A hide still running would pull the same panel and titles the other way.
    for (Tween& tween : hide) tween.Cancel();
    if (BetPanel) show[0] = Animate(*BetPanel, *this).LocalY(betPanelDefaultY, PropertiesFade);
    if (Title) show[1] = Animate(Title->GetNode(), *this).Alpha(1, PropertiesFade);
    if (SubTitle) show[2] = Animate(SubTitle->GetNode(), *this).Alpha(1, PropertiesFade);
}

void ArenaSelectPanel::HideArenaProperties() {
    for (Tween& tween : show) tween.Cancel();
    if (BetPanel) hide[0] = Animate(*BetPanel, *this).LocalY(betPanelDefaultY - BetPanel->Size().y, PropertiesFade);
    if (Title) hide[1] = Animate(Title->GetNode(), *this).Alpha(0, PropertiesFade);
    if (SubTitle) hide[2] = Animate(SubTitle->GetNode(), *this).Alpha(0, PropertiesFade);
}

// Moves on to the next higher arena. With 4, 5 and 6 on the cards, 6 becomes the centre and the
// card of 4 jumps three Paddings to the right as 7. It must be picked before middleIndex changes,
// as neighbours are counted from it: + 2 is the left one, + 1 the right.
void ArenaSelectPanel::ShiftPrev() {
    ArenaSelectItem& left = Item(middleIndex + 2);
    middleIndex = (middleIndex + 1) % 3;
    left.ShiftId(3);
    Place(left, left.GetNode().Position().x + 3 * Padding);
}

// The mirror of ShiftPrev: 4, 5 and 6 become 3, 4 and 5, with the card of 6 reused on the left.
void ArenaSelectPanel::ShiftNext() {
    ArenaSelectItem& right = Item(middleIndex + 1);
    middleIndex = (middleIndex + 2) % 3;
    right.ShiftId(-3);
    Place(right, right.GetNode().Position().x - 3 * Padding);
}

// Recycles one card at most per call, so a single move should stay well below two Paddings.
void ArenaSelectPanel::UpdateItems() {
    const float x = Centred().GetNode().Position().x;
    if (x < -RecycleLimit)
        ShiftPrev();
    else if (x > RecycleLimit)
        ShiftNext();
}

void ArenaSelectPanel::MoveBy(float dx) {
    for (const Ref<ArenaSelectItem>& item : Items) Place(*item, item->GetNode().Position().x + dx);
    UpdateItems();
}

float ArenaSelectPanel::LocalX(const PointerEvent& event) const {
    return GetNode().ToLocal(event.position).x;
}

void ArenaSelectPanel::OnBeginDrag(const PointerEvent& event) {
    // A second finger must not restart a drag that is under way.
    if (dragBegan || !isInteractable) return;
    HideArenaProperties();
    // A start still waiting out its delay would otherwise launch the match under the moving cards.
    startTween.Cancel();
    if (GamePlayAnim) GamePlayAnim->FadeOut();
    snapTween.Cancel();
    dragBegan = true;
    dragBeginX = lastDragX = LocalX(event);
    dragStartedAt = QVConstants::GetEpochTimeMS();
}

void ArenaSelectPanel::OnDrag(const PointerEvent& event) {
    if (!dragBegan || !isInteractable) return;
    const float x = LocalX(event);
    const float dx = x - lastDragX;
    const int c = CenteredArena();
    // At arena 9 the cards do not go further left, nor at 1 further right. lastDragX stays put
    // meanwhile, so the finger must come back past that point before the cards follow again.
    if (!((dx < 0 && c < LastArena) || (dx > 0 && c > 1))) return;
    MoveBy(dx);
    lastDragX = x;
}

void ArenaSelectPanel::OnEndDrag(const PointerEvent& event) {
    if (!dragBegan || !isInteractable) return;
    dragBegan = false;
    const float dx = LocalX(event) - dragBeginX;
    const int c = CenteredArena();
    // A flick may not leave the range either: at arena 1 only leftwards counts, at 9 only
    // rightwards.
    const bool allowed = c <= 1 ? dx < 0 : (dx > 0 || (dx < 0 && c < LastArena));
    // At least one millisecond, so the division below is never by zero.
    const double spent = std::max(1.0, QVConstants::GetEpochTimeMS() - dragStartedAt);
    // A short but quick drag still changes the arena: 60 units in 100 milliseconds is a speed of
    // 0.6. A drag of RecycleLimit or more is left to the recycling in OnDrag.
    if (std::abs(dx) < RecycleLimit && allowed && std::abs(dx) / spent > FlickSpeed) {
        if (dx < 0)
            ShiftPrev();
        else
            ShiftNext();
    }
    SnapToScroll();
}

// One animated value carries all three cards, each neighbour exactly one Padding away. After a
// flick the new centre card starts well off to the side and slides in from there.
void ArenaSelectPanel::SnapToScroll() {
    snapTween.Cancel();
    const float from = Centred().GetNode().Position().x;
    snapTween = Animate(GetNode(), *this)
                    .Value(from, 0, SnapTime,
                           [this](float v) {
                               Place(Centred(), v);
                               Place(Item(middleIndex + 2), v - Padding);
                               Place(Item(middleIndex + 1), v + Padding);
                           })
                    .Ease(OutQuint)
                    .Then([this] {
                        const int id = CenteredArena();
                        if (arenaChanged) arenaChanged(id);
                        StartGameplay();
                        SetArenaProperties(id);
                    });
}

void ArenaSelectPanel::StartGameplay(Seconds delay) {
    if (!GamePlayAnim) return;
    ArenaSelectItem& centred = Centred();
    // The start may be delayed, so the card is held by Ref and checked again when the time comes.
    auto start = [this, card = Ref<ArenaSelectItem>(&centred)] {
        if (!card || !GamePlayAnim) return;
        // The match works in field units, so its node has to lie in the field of the card it plays
        // on.
        if (card->Field) GamePlayAnim->GetNode().SetParent(*card->Field);
        GamePlayAnim->StartAnim(*card);
    };
    startTween.Cancel();
    if (delay > Seconds::zero())
        startTween = After(*this, delay, start);
    else
        start();
}

// Sweeps to an arena that the caller has already limited to 1 to LastArena. The properties are
// hidden even when there is no way to go, so the callback has to show them again.
void ArenaSelectPanel::FocusToArenaId(int focusArena, Callback onComplete) {
    const float d = Padding * static_cast<float>(focusArena - CenteredArena());
    // 0.35 seconds per arena up to 1.5: four arenas take 1.4, five or more take 1.5.
    const Seconds span{std::min(std::abs(d) / Padding * 0.35f, 1.5f)};
    HideArenaProperties();
    focusTween.Cancel();
    if (d == 0) {
        Invoke(onComplete);
        return;
    }
    // The tween reports the whole way covered, but MoveBy wants the step since the last call. The
    // pointer lets copies of the callback share that memory.
    auto previous = std::make_shared<float>(0);
    focusTween = Animate(GetNode(), *this)
                     .Value(0, d, span,
                            [this, previous](float f) {
                                // Negative, because the cards move left to reach a higher arena.
                                MoveBy(-(f - *previous));
                                *previous = f;
                            })
                     .Ease(OutQuint)
                     .Then(std::move(onComplete));
}

void ArenaSelectPanel::FocusCurrentArenaIfNeed(int arenaId) {
    // Locked until the sweep ends, so that a drag cannot move the cards against it.
    isInteractable = false;
    if (needFocus) {
        // Every later visit of this run sweeps to the same arena again.
        FocusToArenaId(std::clamp(arenaId, 1, LastArena), [this] {
            isInteractable = true;
            const int id = CenteredArena();
            if (UserDataManager* store = UserDataManager::Instance()) store->SetLastUnlockedArenaId(id);
            if (arenaChanged) arenaChanged(id);
            SetArenaProperties(id);
            StartGameplay();
        });
        return;
    }
    isInteractable = true;
    const int id = CenteredArena();
    if (arenaChanged) arenaChanged(id);
    SetArenaProperties(id);
    StartGameplay(0.2s);
}

// Sweeps to the newest arena of the profile, bursts its lock and only then records it as unlocked.
// Input comes back at the end of the burst, or straight after the sweep when no lock is showing.
void ArenaSelectPanel::FocusLastUnlockedArena(Callback onAnimationEnd) {
    needFocus = false;
    isInteractable = false;
    UserDataManager* store = UserDataManager::Instance();
    const QVProfile* p = store ? store->Profile() : nullptr;
    const int target = std::clamp(p ? p->LastUnlockedArenaId : 1, 1, LastArena);
    FocusToArenaId(target, [this, done = std::move(onAnimationEnd)] {
        Centred().StartUnlockedAnimation([this, done] {
            isInteractable = true;
            const int id = CenteredArena();
            // This must come before the two UpdateUI calls, which read the last unlocked arena
            // from the store to decide whether the lock shows.
            if (UserDataManager* s = UserDataManager::Instance()) s->SetLastUnlockedArenaId(id);
            Item(middleIndex + 2).UpdateUI();
            Centred().UpdateUI();
            if (arenaChanged) arenaChanged(id);
            StartGameplay();
            SetArenaProperties(id);
            Invoke(done);
        });
    });
}

void ArenaSelectPanel::LockAnim() {
    Centred().ShakeLock();
}

void ArenaSelectPanel::InfoClicked() {
    NotificationCenter::Post(
        this, QVConstants::NotifType::NavigateToMenu,
        std::vector<int>{static_cast<int>(QVConstants::NavigationType::arena_details), CenteredArena()});
}

}  // namespace qv
