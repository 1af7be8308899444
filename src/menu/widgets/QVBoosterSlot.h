#pragma once

#include <functional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/QVBaseBehaviour.h"

namespace qv {

class Node;
class Picture;
class Text;

/// One booster slot: open with a booster and its count, open and empty with a plus, or locked with its price (the
/// third slot's trophies, the fourth's gems). A tapped open slot calls its owner; a locked fourth slot asks the
/// server to open it once the third is open. A slot waiting for its unlock animation is drawn locked until it plays.
/// Main thread only.
class QVBoosterSlot : public QVBaseBehaviour {
public:
    static constexpr int TrophySlot = 2;
    static constexpr int GemSlot = 3;

    Ref<Node> Empty, Full, LockedImg, EmptyPlusImg, Frame, ChangeIcon, SelectedFrame, PlusFadeGroup, LockFadeGroup,
        CountTag;
    Ref<Picture> Icon, UnlockIcon;
    Ref<Text> CountText, UnlockAmountText;
    /// Asks the server to open the gem slot; the WebSocket's "unlock_booster_slot" by default.
    std::function<void()> UnlockSlot;

    void Init(int slot, bool locked, int boosterId, int count, std::function<void(int)> selected, std::string icon,
              bool showCount, bool willUnlockAnimShow);
    void ItemSelected();
    /// The selection frame closes in from three times its size; `onAnimationComplete` runs when it stands.
    void SetSelected(Callback onAnimationComplete);
    void SetUnselected();
    /// The lock swells and fades, then the plus fades in.
    void StartUnlockedAnim(Callback onComplete);
    void LockSlot();

    int GetSlotId() const { return slot; }
    int GetBoosterId() const { return boosterId; }
    bool IsEmpty() const { return boosterId == -1; }
    bool IsLocked() const { return locked; }
    bool IsWaitingForUnlock() const { return willUnlockAnimShow; }

    /// "9+" above nine.
    static std::string CountLabel(int count);

private:
    void UpdateUI();

    int slot = 0;
    int boosterId = -1;
    bool locked = false;
    int count = 0;
    std::function<void(int)> selected;
    std::string iconSprite;
    bool showCount = true;
    bool willUnlockAnimShow = false;
    Tween frameScale, frameAlpha;
};

/// A slot under `parent`, `side` square.
QVBoosterSlot& BuildBoosterSlot(Node& parent, float side);

}  // namespace qv
