#pragma once

#include <functional>

namespace qv::Handset {

/// A short buzz of the device. The desktop has no vibrator: every attached game controller that can rumble stands
/// in for one, and without such a controller nothing happens.
void Vibrate();

/// Puts `buzz` in the place of the device's buzz, for a test; an empty one gives the device's back.
void UseVibrator(std::function<void()> buzz);

/// While held, the screen neither sleeps nor starts its saver.
void HoldScreenAwake(bool held);
/// Whether the window's screen is held awake now.
bool ScreenHeldAwake();

}  // namespace qv::Handset
