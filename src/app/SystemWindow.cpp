/*
 * Sets the window's icon through SDL and tells whether the video driver in use can show anything.
 */
#include "app/SystemWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/Window.h"

namespace qv {

void SetWindowIcon(Window& window, const std::filesystem::path& png) {
    SDL_Window* system = SDL_GetWindowFromID(window.SystemId());
    SDL_Surface* icon = system ? IMG_Load(png.c_str()) : nullptr;
    if (!icon) {
        Log::Warning("No window icon from {}: {}", png.string(), SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(system, icon);
    // SDL keeps its own copy of the icon, so the surface can be freed at once.
    SDL_FreeSurface(icon);
}

std::string WhyNotOnScreen() {
    const char* current = SDL_GetCurrentVideoDriver();
    // No driver, as before SDL's video starts, counts as empty and gives no complaint.
    const std::string_view driver = current ? current : "";
    if (driver != "offscreen" && driver != "dummy") return {};
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && driver == asked) return {};
    return "no display: set DISPLAY or WAYLAND_DISPLAY";
}

}  // namespace qv
