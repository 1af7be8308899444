#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/CommandLine.h"
#include "app/GameSettings.h"

namespace qv {

struct Device;
class Host;

/// A start that cannot go on; its message is the one line the player sees.
struct StartupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The running game: the device, the window and engine, the services wired to each other, the boot scene loaded.
class Application {
public:
    struct Options {
        CommandLine flags;
        GameSettings settings;
        /// The login token's cipher key, which the game server shares.
        std::string tokenKey;
        /// The game's chance; a fresh one from the system unless given.
        std::optional<std::uint64_t> seed;
        /// No window (tests of the wiring); the real program always has one.
        bool headless = false;
    };

    /// Throws StartupError for a bad token key, an unusable data directory or no display.
    explicit Application(const Options& options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Frames until the window is closed.
    void Run();

    Host& GetHost() { return *host; }
    Device& GetDevice() { return *device; }
    const GameSettings& Settings() const { return settings; }

private:
    void Wire(const Options& options);
    /// Drops what the process-wide hooks hold of this game's device and window.
    void Unwire();

    GameSettings settings;
    std::unique_ptr<Device> device;
    // Declared after the device: the scenes' components hold its services and go first.
    std::unique_ptr<Host> host;
};

/// The program: the flags, the settings file, the token key from the environment, then the game until it is closed.
/// Returns the exit code; a failed start prints one line to standard error.
int RunQuorvex(int argc, const char* const* argv);

}  // namespace qv
