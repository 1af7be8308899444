/*
 * Turns the program's arguments into a filled CommandLine, or into an EarlyExit with the code and
 * text to leave with. CLI11 writes the host and port straight into the result, while the other
 * flags land in locals that are checked and converted after the parse. The two environment values
 * come in as arguments and are consulted only when no data directory is given.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>

#include "app/Version.h"

namespace qv {
namespace {

// Takes the text whole or not at all: "540px" stops short of the end, an empty text and a number
// past int's range come back as errors, and each gives nothing. A leading minus is read, so the
// caller checks the range.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// XDG: a relative XDG_DATA_HOME is to be ignored.
std::optional<std::filesystem::path> DefaultDataDir(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / "quorvex";
    }
    // An empty HOME counts as unset, since it would make the path a relative one.
    if (home && *home) return std::filesystem::path(home) / ".local/share/quorvex";
    return std::nullopt;
}

/// CLI11 may say more than a line; the first is the one that names the fault.
std::string FirstLine(std::string text) {
    text = text.substr(0, text.find('\n'));
    return text;
}

}  // namespace

// The split is at the first x, so "540x960x2" leaves "960x2" for the height and is refused.
std::optional<Vec2> ParseWindowSize(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const auto width = WholeNumber(std::string_view(text).substr(0, x));
    const auto height = WholeNumber(std::string_view(text).substr(x + 1));
    const auto fits = [](std::optional<int> side) { return side && *side >= 1 && *side <= 16384; };
    if (!fits(width) || !fits(height)) return std::nullopt;
    return Vec2(static_cast<float>(*width), static_cast<float>(*height));
}

std::variant<CommandLine, EarlyExit> ParseCommandLine(int argc, const char* const* argv, const char* xdgDataHome,
                                                      const char* home) {
    CommandLine line;
    std::string dataDir, window, config;
    int openedFrom = 0;
    CLI::App app{"Quorvex, the arena ball game.", "quorvex"};
    app.set_version_flag("--version", fmt::format("quorvex {}", AppVersion));
    app.add_option("--host", line.host, "The game server's host")->capture_default_str();
    app.add_option("--port", line.port, "The game server's port")->capture_default_str()->check(CLI::Range(1, 65535));
    app.add_option("--data-dir", dataDir, "Where the game keeps its files (default: $XDG_DATA_HOME/quorvex)");
    app.add_option("--window", window, "The window's size, WxH (default: 9:16, fitted to the desktop)");
    app.add_option("--config", config, "A JSON file of further settings");
    app.add_option("--opened-from", openedFrom, "The reminder that opened the game");
    // To CLI11 the calls for help and version are ParseErrors too, so their handlers must stand
    // before the general one.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return EarlyExit{0, app.help()};
    } catch (const CLI::CallForVersion& version) {
        return EarlyExit{0, std::string(version.what()) + "\n"};
    } catch (const CLI::ParseError& error) {
        return EarlyExit{2, FirstLine(error.what())};
    }

    if (line.host.empty()) return EarlyExit{2, "--host: the game server's host may not be empty"};
    if (!window.empty()) {
        line.window = ParseWindowSize(window);
        if (!line.window) return EarlyExit{2, fmt::format("--window: {} is not a size such as 540x960", window)};
    }
    if (!config.empty()) line.configFile = config;
    // The count tells a given 0 from a flag left out, which the local's value cannot.
    if (app.count("--opened-from")) line.openedFrom = openedFrom;
    if (!dataDir.empty()) {
        line.dataDir = dataDir;
    } else if (auto fallback = DefaultDataDir(xdgDataHome, home)) {
        line.dataDir = *fallback;
    } else {
        return EarlyExit{2, "no data directory: set HOME or XDG_DATA_HOME, or give --data-dir"};
    }
    return line;
}

}  // namespace qv
