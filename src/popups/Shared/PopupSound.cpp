/*
 * Calls the given member function on the sound manager, or does nothing without one.
 */
#include "popups/Shared/PopupSound.h"

#include "frame/SoundManager.h"

namespace qv::popups {

void Play(void (SoundManager::*sound)()) {
    if (SoundManager* manager = SoundManager::Instance()) (manager->*sound)();
}

}  // namespace qv::popups
