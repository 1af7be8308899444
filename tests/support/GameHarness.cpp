/*
 * Runs the game and a server in one process on a shared hand-moved clock, so that a test decides
 * when time passes. Frames asked for through the harness go through Step, which first lets awaited
 * answers in while the clock stands still, then advances the clock, runs one loop pass and reports
 * new errors. Taps run through the UI driver instead, so they wait and report for themselves. The
 * server can be dropped and started again on the same port and data directory while the game lives
 * on.
 */
#include "tests/support/GameHarness.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <thread>

#include "app/Application.h"
#include "app/Version.h"
#include "engine/render/InputEvent.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Host.h"
#include "engine/scene/MainLoop.h"
#include "engine/scene/Node.h"
#include "model/UserDataManager.h"
#include "net/NetDevice.h"
#include "net/WSAPI.h"
#include "platform/Device.h"
#include "server/Server.h"
#include "server/ServerLog.h"

namespace qv {
namespace {

// The server reads the clock by reference, so the clock must outlive it. Milliseconds are cut to
// whole seconds: 1'800'000'000'999 ms gives 1'800'000'000 s.
std::unique_ptr<server::Server> StartServer(const std::filesystem::path& dir, ManualClock& clock,
                                            std::uint16_t port = 0) {
    server::ServerLog::SetLevel(server::ServerLog::Level::Warning);
    server::ServerConfig config;
    config.port = port;
    config.dataDir = dir;
    config.tokenKey = GameHarness::TokenKey;
    config.clock = [&clock] { return static_cast<std::int64_t>(clock.UnixMs() / 1000); };
    config.seed = 7;
    auto started = std::make_unique<server::Server>(config);
    started->Start();
    return started;
}

}  // namespace

// Members are made in the order the class declares them: the listener stands before the server
// starts, so errors logged during its start are kept, and the port is read from a server already
// running.
GameHarness::GameHarness(Options options)
    : options(options),
      clock(options.startMs.value_or(1'800'000'000'000)),
      listener([this](LogLevel level, std::string_view line) {
          if (level != LogLevel::Error) return;
          const std::lock_guard lock(errorsMutex);
          errors.emplace_back(line);
      }),
      server(StartServer(serverDir.Path(), clock)),
      port(server->Port()) {
    // Must come before StartGame: the wrappers take the mutator as they are made, and a later one
    // would not reach them.
    answers.Damage(this->options.mutator);
    StartGame();
}

void GameHarness::StartGame() {
    Application::Options start;
    start.flags.host = "127.0.0.1";
    start.flags.port = port;
    start.flags.dataDir = clientDir.Path();
    start.tokenKey = TokenKey;
    start.seed = options.seed;
    start.headless = !options.windowed;
    start.settings.device.social = options.social;
    start.flags.window = options.window;
    game = std::make_unique<Application>(start);
    if (options.safeArea) game->GetHost().GetEngine().SetSafeArea(*options.safeArea);
    // Goes before the first frame, so that no request slips past the count.
    WatchAnswers();
    ui = std::make_unique<UiDriver>(game->GetHost().GetLoop(), clock, options.frameSeconds);
}

void GameHarness::Restart() {
    // Answers still on their way are handled by the old game before it is destroyed; the driver
    // goes next, since it was built on that game's loop.
    WaitForAnswers();
    ui.reset();
    game.reset();
    StartGame();
}

GameHarness::~GameHarness() {
    ui.reset();
    game.reset();
    if (server) server->Stop();
    // Comes last to catch errors logged while the game and server shut down.
    ReportErrors();
}

void GameHarness::CutConnection() {
    if (!server) return;
    server->Stop();
    server.reset();
}

void GameHarness::RestoreConnection() {
    if (!server) server = StartServer(serverDir.Path(), clock, port);
}

// The game was wired before any frame ran, so nothing has used its HTTP or network yet: they are swapped for
// watched ones and handed again to the two services that hold them.
void GameHarness::WatchAnswers() {
    Device& device = game->GetDevice();
    device.http = answers.Watch(std::move(device.http));
    device.network = answers.Watch(std::move(device.network));
    NetDevice& net = NetDevice::Current();
    // The old raw pointers would still lead to the inner objects, now owned by the wrappers, and
    // their traffic would be neither counted nor damaged.
    net.http = device.http.get();
    net.network = device.network.get();
    StoreDevice store = StoreDevice::Of(device, AppVersion);
    store.serverAddress = fmt::format("http://127.0.0.1:{}/", port);
    UserDataManager::Instance()->Use(std::move(store));
}

Engine& GameHarness::GetEngine() {
    return game->GetHost().GetEngine();
}

void GameHarness::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) Step(options.frameSeconds);
}

void GameHarness::Seconds(float span) {
    // The last frame is shortened to fit: a span of 0.1 with frames of 0.04 runs 0.04, 0.04 and
    // 0.02. A remainder under 1e-6 is float rounding and gets no frame.
    for (; span > 1e-6f; span -= options.frameSeconds) Step(std::min(span, options.frameSeconds));
}

bool GameHarness::Until(const std::function<bool()>& done, float limit) {
    // The condition is tested before the first frame too, so one that already holds costs no time.
    // A limit of 0.1 with frames of 0.04 allows three frames and a fourth, final test.
    for (float spent = 0; spent < limit; spent += options.frameSeconds) {
        if (done()) return true;
        Step(options.frameSeconds);
    }
    return done();
}

bool GameHarness::CanReach(std::string_view path) {
    try {
        ui->Reach(path);
        return true;
    } catch (const UiFailure&) {
        return false;
    }
}

void GameHarness::Tap(std::string_view path) {
    ui->Tap(path);
    WaitForAnswers();
    ReportErrors();
}

void GameHarness::Type(std::string_view text) {
    GetEngine().Feed({.kind = InputEvent::Kind::Text, .text = std::string(text)});
    Step(options.frameSeconds);
}

void GameHarness::Enter() {
    GetEngine().Feed({.kind = InputEvent::Kind::Enter});
    Step(options.frameSeconds);
}

std::vector<std::string> GameHarness::SceneNames() {
    std::vector<std::string> names;
    for (const Node* scene : GetEngine().Scenes())
        if (scene != &GetEngine().Persistent()) names.push_back(scene->Name());
    return names;
}

std::vector<std::string> GameHarness::Errors() const {
    const std::lock_guard lock(errorsMutex);
    return errors;
}

// The wait comes first so that an awaited answer is handled before the clock moves and game
// time-outs can run down.
void GameHarness::Step(float seconds) {
    WaitForAnswers();
    clock.Advance(std::chrono::duration<double>(seconds));
    game->GetHost().GetLoop().RunOnce();
    if (!server || !WSAPI::Instance() || !WSAPI::Instance()->LoggedIn) lastOffline = GetEngine().Time();
    ReportErrors();
}

void GameHarness::WaitForAnswers() {
    if (!answers.Waiting()) return;
    MainLoop& loop = game->GetHost().GetLoop();
    // The deadline is in wall-clock time, because the hand clock does not move in this loop.
    const auto deadline = std::chrono::steady_clock::now() + options.answerLimit;
    while (answers.Waiting() && std::chrono::steady_clock::now() < deadline) {
        loop.RunOnce();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (answers.Waiting()) {
        Log::Warning("the harness moves on: no answer from the server within {} ms", options.answerLimit.count());
        // Without this, each later step would wait out the whole limit again for the same
        // unanswered frame. HTTP transfers and pending probes stay awaited.
        answers.ForgiveSockets();
    }
    // The last answer was posted to the main thread as the count dropped; this frame handles it.
    loop.RunOnce();
}

void GameHarness::ExpectErrors(std::function<bool(std::string_view)> expected) {
    // Errors logged up to now are judged by the old rule before the new one takes over.
    ReportErrors();
    expectedErrors = std::move(expected);
}

// Each line is judged once, as the index moves on past it. The expectation runs under the errors
// lock, so it must not call Errors, which takes the same lock.
void GameHarness::ReportErrors() {
    const std::lock_guard lock(errorsMutex);
    for (; reported < errors.size(); ++reported)
        if (!expectedErrors || !expectedErrors(errors[reported]))
            ADD_FAILURE() << "logged as an error: " << errors[reported];
}

}  // namespace qv
