#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Math.h"

namespace qv {

/// The program's flags, with their defaults filled in.
struct CommandLine {
    std::string host = "127.0.0.1";
    std::uint16_t port = 7070;
    std::filesystem::path dataDir;
    /// Desktop units; none fits a 9:16 window to the desktop.
    std::optional<Vec2> window;
    std::optional<std::filesystem::path> configFile;
    /// The reminder whose tap started the program.
    std::optional<int> openedFrom;
};

/// The program stops before it starts: `--help` and `--version` (code 0, the text for standard output), or a bad
/// flag (non-zero, one line for standard error).
struct EarlyExit {
    int code = 0;
    std::string text;
};

/// Reads the flags (argv[0] is the program). The default data directory comes from `xdgDataHome` or else `home`, as
/// the XDG rules have it; either may be null.
std::variant<CommandLine, EarlyExit> ParseCommandLine(int argc, const char* const* argv, const char* xdgDataHome,
                                                      const char* home);

/// "540x960" as a size; nothing unless both are whole numbers from 1 to 16384.
std::optional<Vec2> ParseWindowSize(const std::string& text);

}  // namespace qv
