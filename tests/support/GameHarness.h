#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/ui/UiDriver.h"
#include "platform/DesktopSocialNetwork.h"
#include "tests/common/TempDir.h"
#include "tests/support/AnswerWatch.h"

namespace qv {

class Application;
class Engine;

namespace server {
class Server;
}

/// The whole game with no display, on a hand-driven clock and a seed, against the stand-in server in this process on
/// a free loopback port. Each holds its own data directories, so a harness is a fresh device and a fresh server. A
/// logged Error fails the running test.
class GameHarness {
public:
    static constexpr const char* TokenKey = "0123456789abcdef";
    static constexpr float FrameSeconds = 1.0f / 60;

    struct Options {
        std::uint64_t seed = 1;
        /// The longest wall-clock wait for one answer from the server before time moves on regardless.
        std::chrono::milliseconds answerLimit{5000};
        /// Who the player is on the pretend social network; none: its login ends as if cancelled.
        std::optional<SocialIdentity> social;
        /// The game time of one frame: a slow device's, for long runs that must be quick.
        float frameSeconds = FrameSeconds;
        /// Damages the server's answers on their way in.
        std::shared_ptr<AnswerMutator> mutator;
        /// The window's shape, and the part of the engine's screen free of a phone's notch and home bar (screen
        /// pixels from the lower left); a 9:16 screen, all of it safe, unless given.
        std::optional<Vec2> window;
        std::optional<Rect> safeArea;
        /// Draws every frame into a real window of that shape, as the game does, rather than running headless.
        bool windowed = false;
        /// Where the hand clock starts, in Unix ms: a fixed moment unless a run must agree with the wall clock.
        std::optional<double> startMs;
    };

    explicit GameHarness(Options options);
    GameHarness() : GameHarness(Options{}) {}
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    /// Runs frames of the options' `frameSeconds`. While an answer is on its way over the socket the hand clock stands
    /// still and frames run without time until it has been handled, so the game's own time-outs never race the real
    /// server.
    void Frames(int count = 1);
    void Seconds(float span);
    /// Runs frames until `done` holds, checked after each; false when `limit` of game time passes first.
    bool Until(const std::function<bool()>& done, float limit = 10);

    /// Closes the game and opens it again on the same device files, against the same server.
    void Restart();
    /// Takes the server down, dropping every connection to it, as a lost network would; the players it keeps stay.
    void CutConnection();
    /// Brings the server back on the port it had, with what it kept.
    void RestoreConnection();
    bool Connected() const { return server != nullptr; }
    /// The game time at which a frame last ran with the server down or the game not logged in over its socket.
    double LastOffline() const { return lastOffline; }

    /// Taps, drags and finds controls by name, through the same pointer path as a finger.
    UiDriver& Ui() { return *ui; }
    /// Whether a finger could touch the control at `path` now.
    bool CanReach(std::string_view path);
    /// Taps the control at `path`, then waits for what the tap asked of the server.
    void Tap(std::string_view path);
    /// Types `text` into whatever has the focus, then a frame.
    void Type(std::string_view text);
    /// Presses Enter on whatever has the focus, then waits for what it asked of the server.
    void Enter();

    Application& Game() { return *game; }
    Engine& GetEngine();
    server::Server& Server() { return *server; }
    /// The device's files and the server's, for copying a player out.
    const std::filesystem::path& ClientDir() const { return clientDir.Path(); }
    const std::filesystem::path& ServerDir() const { return serverDir.Path(); }
    ManualClock& Clock() { return clock; }
    /// The names of the scenes that stand now, the persistent one left out.
    std::vector<std::string> SceneNames();
    /// The Error lines logged so far.
    std::vector<std::string> Errors() const;
    /// Error lines that `expected` holds for no longer fail the test; they stay in `Errors`. Empty: all fail again.
    void ExpectErrors(std::function<bool(std::string_view)> expected);

private:
    void StartGame();
    void WatchAnswers();
    void Step(float seconds);
    void WaitForAnswers();
    void ReportErrors();

    Options options;
    TempDir serverDir;
    TempDir clientDir;
    // The clock is made first: the game's loop and the server read it from their first moment.
    ManualClock clock;
    mutable std::mutex errorsMutex;
    std::vector<std::string> errors;
    std::size_t reported = 0;
    std::function<bool(std::string_view)> expectedErrors;
    Log::Listener listener;
    std::unique_ptr<server::Server> server;
    // Kept so that a server brought back after a cut listens where the game already looks.
    std::uint16_t port = 0;
    double lastOffline = 0;
    AnswerWatch answers;
    std::unique_ptr<Application> game;
    std::unique_ptr<UiDriver> ui;
};

}  // namespace qv
