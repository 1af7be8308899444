#include "platform/Handset.h"

#include <SDL.h>

#include <utility>

namespace qv::Handset {
namespace {

constexpr Uint32 BuzzMs = 300;

std::function<void()>& Replacement() {
    static std::function<void()> buzz;
    return buzz;
}

void Rumble() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    SDL_GameControllerUpdate();
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        // A controller once opened stays open, so that its rumble runs its course.
        SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
        if (!pad) pad = SDL_GameControllerOpen(i);
        if (pad) SDL_GameControllerRumble(pad, 0xC000, 0xFFFF, BuzzMs);
    }
}

}  // namespace

void Vibrate() {
    if (Replacement()) return Replacement()();
    Rumble();
}

void UseVibrator(std::function<void()> buzz) {
    Replacement() = std::move(buzz);
}

void HoldScreenAwake(bool held) {
    // Without a window there is no screen to keep.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (held) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

bool ScreenHeldAwake() {
    return SDL_WasInit(SDL_INIT_VIDEO) && !SDL_IsScreenSaverEnabled();
}

}  // namespace qv::Handset
