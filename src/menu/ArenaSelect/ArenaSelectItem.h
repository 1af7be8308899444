#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/QVBaseBehaviour.h"

namespace qv {

class Node;
class Picture;
class QVArenaData;
class Text;

/// The carousel holds the arenas 1 to 9.
inline constexpr int LastArena = 9;
/// The catalogue's arena of `id`; null when the store or its catalogue lacks it.
const QVArenaData* FindArena(int id);

/// The lock over an arena not yet reached, with the trophies it needs.
class ArenaSelectLockedPanel : public QVBaseBehaviour {
public:
    static constexpr Seconds UnlockTime{1.9};

    Ref<Text> TrophyText;
    Ref<Node> LockRt, LockContainer, RequiredTrophyPanel;

    void UpdateUI(int trophy, bool unlocked);
    /// The lock lifts, bursts and the cover fades away; `onComplete` runs at the end.
    void StartUnlockedAnimation(Callback onComplete);
    /// The lock rocks, after a short wait, with the sound of a bar hit.
    void ShakeLock();

private:
    /// The lock's local y as laid out, before any burst raised it.
    float RestingLockY();

    Tween shakeTween;
    std::optional<float> lockY;
};

/// One of the carousel's three recycled cards: the arena picture of its base arena, the obstacles of its sub-arena
/// (grown by the self-playing card) and the lock while it is out of reach.
class ArenaSelectItem : public QVBaseBehaviour {
public:
    Ref<Node> Content, Field, Arena2Obstacles, Arena3Obstacles;
    Ref<Picture> Arena;
    std::vector<Ref<Node>> Arena2ObstacleImages, Arena3ObstacleImages;
    Ref<ArenaSelectLockedPanel> LockedPanel;

    /// Arena pictures by base arena, obstacle pictures by group of three arena ids.
    void Init(std::vector<std::string> arenaSprites, std::vector<std::string> obstacleSprites, int arenaId);
    void UpdateUI();
    /// Moves the card by `delta` arenas; one that leaves 1 to 9 hides.
    void ShiftId(int delta);
    int GetArenaId() const { return arenaId; }
    void SetAlpha(float alpha);
    void StartUnlockedAnimation(Callback onComplete);
    void ShakeLock();

private:
    std::vector<std::string> arenaSprites, obstacleSprites;
    int arenaId = 1;
};

}  // namespace qv
