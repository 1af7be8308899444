#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandler.h"
#include "frame/QVBaseBehaviour.h"

namespace qv {

class ArenaGameplayAnim;
class ArenaSelectItem;
class Node;
class Text;

/// The battle page's arena carousel: nine arenas on three recycled cards, one centred with its neighbours at the
/// sides. A drag moves the cards, never past arena 1 or 9; the nearest card snaps to the centre, a quick flick
/// moves one arena. The centred arena's name, title and entry fee show while it rests, and it is reported to the
/// battle page. A newcomer's first visit sweeps down from the last arena; an arena unlocked since the last visit is
/// scrolled to and its lock bursts. Main thread only.
class ArenaSelectPanel : public QVBaseBehaviour, public PointerHandler {
public:
    using ArenaChanged = std::function<void(int arenaId)>;
    static constexpr float Padding = 540;
    /// Past this a card is recycled, and a drag shorter than it moves one arena only when it is quick. Halfway
    /// between cards, so that the card nearer the centre is the one that snaps to it.
    static constexpr float RecycleLimit = Padding / 2;
    /// Units per millisecond: a flick is quick in proportion to the spacing, one unit per ms on a spacing of 810.
    static constexpr float FlickSpeed = Padding / 810;
    static constexpr int FirstSweepMatches = 20;

    std::array<Ref<ArenaSelectItem>, 3> Items;
    Ref<ArenaGameplayAnim> GamePlayAnim;
    Ref<Text> Title, SubTitle, BetText, BetTitleText;
    Ref<Node> BetPanel;

    /// Builds the carousel around `arenaId`, or around arena 9 for a newcomer's first sweep; 0 stands for arena 1.
    void Init(std::vector<std::string> arenaSprites, std::vector<std::string> obstacleSprites, ArenaChanged changed,
              int arenaId);
    /// Scrolls to the profile's last unlocked arena, bursts its lock and calls `onAnimationEnd`.
    void FocusLastUnlockedArena(Callback onAnimationEnd);
    /// Sweeps to `arenaId` on a newcomer's first visit; otherwise reports the centred arena at once.
    void FocusCurrentArenaIfNeed(int arenaId);
    /// Scrolls by whole arenas to `focusArena`, 0.35 s an arena and 1.5 s at most.
    void FocusToArenaId(int focusArena, Callback onComplete);
    void LockAnim();
    void InfoClicked();

    int CenteredArena() const;
    bool IsInteractable() const { return isInteractable; }
    ArenaSelectItem& Centred() const { return *Items[static_cast<std::size_t>(middleIndex)]; }

    unsigned PointerKinds() const override { return Drag; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    ArenaSelectItem& Item(int index) const { return *Items[static_cast<std::size_t>((index + 3) % 3)]; }
    void SetArenaProperties(int arenaId);
    void ShowArenaProperties();
    void HideArenaProperties();
    void ShiftPrev();
    void ShiftNext();
    void UpdateItems();
    void SnapToScroll();
    void MoveBy(float dx);
    void Place(ArenaSelectItem& item, float x);
    void StartGameplay(Seconds delay = Seconds::zero());
    float LocalX(const PointerEvent& event) const;

    ArenaChanged arenaChanged;
    int middleIndex = 1;
    bool dragBegan = false;
    bool isInteractable = false;
    bool needFocus = false;
    float dragBeginX = 0, lastDragX = 0;
    double dragStartedAt = 0;
    float betPanelDefaultY = 0;
    Tween snapTween, focusTween, startTween;
    Tween hide[3], show[3];
};

}  // namespace qv
