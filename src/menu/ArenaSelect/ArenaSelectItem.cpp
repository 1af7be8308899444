/*
 * Draws one carousel card from its arena id and runs the lock above it. Init and ShiftId set the
 * id, then UpdateUI looks the arena up in the user store and refreshes picture, obstacles and
 * lock, hiding the card when the id is out of range. The lock's unlock and shake animations change
 * its place, opacity and rotation, so the panel's UpdateUI restores what the burst changed before
 * the card shows another arena.
 */
#include "menu/ArenaSelect/ArenaSelectItem.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/QVConstants.h"
#include "frame/SoundManager.h"
#include "model/ArenasData.h"
#include "model/Line.h"
#include "model/UserDataManager.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

// An index past either end takes the nearest sprite. With no sprites it returns a static empty
// string, so the reference stays valid.
const std::string& Pick(const std::vector<std::string>& sprites, int index) {
    static const std::string none;
    if (sprites.empty()) return none;
    return sprites[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(sprites.size()) - 1))];
}

}  // namespace

// The result points into the catalogue's own list, so it must not be kept across a change to that
// list.
const QVArenaData* FindArena(int id) {
    UserDataManager* store = UserDataManager::Instance();
    const ArenasData* arenas = store ? store->Arenas() : nullptr;
    if (!arenas) return nullptr;
    const auto found =
        std::find_if(arenas->Arenas.begin(), arenas->Arenas.end(), [id](const QVArenaData& a) { return a.Id == id; });
    return found == arenas->Arenas.end() ? nullptr : &*found;
}

void ArenaSelectLockedPanel::UpdateUI(int trophy, bool unlocked) {
    if (TrophyText) TrophyText->SetText(QVConstants::FormatGrouped(trophy));
    GetNode().SetActive(!unlocked);
    if (RequiredTrophyPanel) RequiredTrophyPanel->SetActive(!unlocked);
    // The card is recycled onto other arenas: a lock that has burst on it stands whole again.
    GetNode().SetOpacity(1);
    if (LockContainer) LockContainer->SetOpacity(1).SetScale(1).SetActive(true);
    if (LockRt) LockRt->SetY(RestingLockY());
}

// The height is measured once, on the first call, so that call must come before the lock is
// lifted. Without a lock nothing is stored, and one set later is still measured.
float ArenaSelectLockedPanel::RestingLockY() {
    if (!lockY && LockRt) lockY = LockRt->Position().y;
    return lockY.value_or(0);
}

void ArenaSelectLockedPanel::StartUnlockedAnimation(Callback onComplete) {
    if (RequiredTrophyPanel) RequiredTrophyPanel->SetActive(false);
    if (!LockRt || !LockContainer) {
        Invoke(onComplete);
        return;
    }
    const float lift = LockRt->Size().y / 7;
    Animate(*LockRt, *this).LocalY(RestingLockY() + lift, 0.4s).Then([this, done = std::move(onComplete)] {
        Animate(*LockContainer, *this).Alpha(0, 0.5s);
        Animate(*LockContainer, *this).Scale(10, 0.5s).Ease(InQuart).Then([this, done] {
            LockContainer->SetActive(false);
            Animate(GetNode(), *this).Alpha(0, 0.7s).Delay(0.3s).Then(done);
        });
    });
}

void ArenaSelectLockedPanel::ShakeLock() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBallHit(LineType::p1block, 0);
    shakeTween.Cancel();
    if (!LockContainer) return;
    // A press during a shake stops it at some tilt; the next one must start upright.
    LockContainer->SetRotation(0);
    shakeTween = Animate(*LockContainer, *this).RotateBy(8, 0.2s).Ease(Shake).Loops(2).Delay(0.2s);
}

void ArenaSelectItem::Init(std::vector<std::string> arenas, std::vector<std::string> obstacles, int id) {
    arenaSprites = std::move(arenas);
    obstacleSprites = std::move(obstacles);
    arenaId = id;
    // The neighbours of arena 1 or 9 get id 0 or 10. They hide but keep their sprites, since
    // ShiftId may bring them back into range.
    if (id < 1 || id > LastArena) {
        GetNode().SetActive(false);
        return;
    }
    for (auto* group : {&Arena2ObstacleImages, &Arena3ObstacleImages})
        for (const Ref<Node>& image : *group)
            if (image) image->SetScale(0);
    UpdateUI();
}

void ArenaSelectItem::UpdateUI() {
    GetNode().SetActive(arenaId >= 1 && arenaId <= LastArena);
    if (!GetNode().IsActiveSelf()) return;
    const QVArenaData* arena = FindArena(arenaId);
    const int sub = arena ? arena->SubArenaId : 1;
    const int base = arena ? arena->BaseArenaId : 1;
    // Three arenas in a row share an obstacle picture: ids 1 to 3 give index 0, id 7 gives 2.
    const std::string& obstacle = Pick(obstacleSprites, (arenaId - 1) / 3);
    for (auto [group, images, shown] : {std::tuple{&Arena2Obstacles, &Arena2ObstacleImages, sub == 2},
                                        std::tuple{&Arena3Obstacles, &Arena3ObstacleImages, sub == 3}}) {
        if (*group) (*group)->SetActive(shown);
        if (shown)
            for (const Ref<Node>& image : *images)
                if (image)
                    if (auto* picture = image->Get<Picture>()) picture->SetSprite(obstacle);
    }
    if (Arena) Arena->SetSprite(Pick(arenaSprites, base - 1));
    const UserDataManager* store = UserDataManager::Instance();
    // Without a store the arena counts as locked.
    const bool unlocked = store && store->LastUnlockedArenaId() >= arenaId;
    if (LockedPanel) LockedPanel->UpdateUI(arena ? static_cast<int>(arena->UnlockTrophy) : 0, unlocked);
}

void ArenaSelectItem::ShiftId(int delta) {
    arenaId += delta;
    UpdateUI();
}

void ArenaSelectItem::SetAlpha(float alpha) {
    if (Content) Content->SetOpacity(alpha);
}

void ArenaSelectItem::StartUnlockedAnimation(Callback onComplete) {
    // With no lock in view the callback still runs, so a caller waiting for it goes on.
    if (!LockedPanel || !LockedPanel->GetNode().IsActiveSelf()) {
        Invoke(onComplete);
        return;
    }
    LockedPanel->StartUnlockedAnimation(std::move(onComplete));
}

void ArenaSelectItem::ShakeLock() {
    // An open arena that is too dear has its lock hidden; the sound still answers the press.
    if (LockedPanel) LockedPanel->ShakeLock();
}

}  // namespace qv
