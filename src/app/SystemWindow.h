#pragma once

#include <filesystem>
#include <string>

namespace qv {

class Window;

/// Gives the window the picture in `png` as its icon; a missing or broken file is logged and changes nothing.
void SetWindowIcon(Window& window, const std::filesystem::path& png);

/// Empty when the window shows on a display; else why not. SDL falls back to an invisible driver when it finds no
/// display, which counts only when SDL_VIDEODRIVER asked for it.
std::string WhyNotOnScreen();

}  // namespace qv
