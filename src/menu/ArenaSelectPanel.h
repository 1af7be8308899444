#pragma once

#include <functional>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace qv {

class Node;
class Text;

/// The arena shown on the battle page: its card with the neighbours half visible at the sides, its name, its
/// spaced-out title, its entry fee and, while locked, a lock with the trophies it needs. It reports the arena it
/// centres to the battle page. The card does not yet move under the finger.
class ArenaSelectPanel : public Component {
public:
    using ArenaChanged = std::function<void(int arenaId)>;

    Ref<Node> CenterCard, LeftCard, RightCard, LockedPanel, BetPanel;
    Ref<Text> Title, SubTitle, BetText, BetTitleText, LockText;

    /// Centres `currentArena`; a player who can afford no arena (0) is shown arena 1.
    void Init(ArenaChanged onChanged, int currentArena);
    /// Centres the last unlocked arena, remembers it as seen and calls `onComplete`.
    void FocusLastUnlockedArena(Callback onComplete);
    /// Reports the centred arena; `arenaId` is where a first-visit sweep would end.
    void FocusCurrentArenaIfNeed(int arenaId);
    /// The centred card's lock shakes.
    void LockAnim();
    int CenteredArena() const { return arenaId; }

private:
    void Show();

    ArenaChanged onChanged;
    int arenaId = 1;
    Tween shake;
};

}  // namespace qv
