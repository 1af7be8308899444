#pragma once

namespace qv {

class SoundManager;

namespace popups {

/// Plays one of the sound manager's effects when there is a sound manager.
void Play(void (SoundManager::*sound)());

}  // namespace popups
}  // namespace qv
