/*
 * Takes one answer to the rating question, stores it at once and then plays a timed goodbye.
 * Pressing a star and closing share one lock, so whichever comes first decides.
 */
#include "popups/RatePopup/RatePopup.h"

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Tweens.h"
#include "frame/SoundManager.h"
#include "model/UserDataManager.h"
#include "popups/Shared/PopupSound.h"
#include "popups/Shared/StorePage.h"

namespace qv {
namespace {

constexpr Seconds StarsFade = 0.3s;

// Without a store the answer is dropped and the popup carries on as usual.
void SetRated(bool rated) {
    if (UserDataManager* store = UserDataManager::Instance()) store->SetAppRated(rated);
}

}  // namespace

void RatePopup::Awake() {
    DropInPopup::Awake();
    if (Desc) Desc->SetActive(false);
    for (const Ref<Node>& star : StarSprites)
        if (star) star->SetActive(false);
}

void RatePopup::StarClicked(int startIndex) {
    if (!_isInteractable || closedCalled) return;
    _isInteractable = false;
    popups::Play(&SoundManager::PlayClick);
    if (CloseBtn) CloseBtn->SetActive(false);
    // The argument is a count from 1 while the array starts at 0: a press on star 3 lights indexes
    // 0, 1 and 2.
    for (int i = 0; i < static_cast<int>(StarSprites.size()); ++i)
        if (StarSprites[i]) StarSprites[i]->SetActive(i < startIndex);
    // Stored before the delays, so the answer does not depend on the goodbye running to its end.
    SetRated(true);
    After(*this, ThanksDelay, [this, startIndex] {
        if (StarsContainer) Animate(StarsContainer, *this).Alpha(0, StarsFade);
        if (Desc) Desc->SetActive(true);
        // Nested, so the popup leaves 1 + 2 = 3 seconds after the press.
        After(*this, LeaveDelay, [this, startIndex] {
            if (startIndex >= StoreStars) StorePage::Open();
            Hide();
        });
    });
}

void RatePopup::CloseClicked() {
    // Once a star has counted, the answer stands.
    if (!_isInteractable || closedCalled) return;
    popups::Play(&SoundManager::PlayClick);
    SetRated(false);
    Hide();
}

}  // namespace qv
