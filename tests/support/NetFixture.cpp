/*
 * Runs a server on loopback and a game client in one process, with the client's HTTP requests
 * written down and, where a test asks, answered from a list. Log capture comes up first, then the
 * server, then the game, because the game's settings need the port that the server got. The
 * client's frames run only inside RunUntil and RunFor, which poll the device before each tick.
 */
#include "tests/support/NetFixture.h"

#include <mutex>
#include <thread>

#include "engine/core/Dispatcher.h"
#include "engine/scene/Layouts.h"
#include "frame/QVServices.h"
#include "frame/SceneManager.h"
#include "model/UserDataManager.h"
#include "net/LaunchSceneController.h"
#include "net/NetDevice.h"
#include "server/ServerLog.h"

namespace qv::testing {
namespace {

std::mutex logLock;

}  // namespace

// The first entry whose text occurs in the address wins. onDone is moved from only on a match, so
// after false the caller can still hand it to the real client.
bool WatchedHttp::Canned(const std::string& url, HttpHandler& onDone) {
    for (auto at = canned.begin(); at != canned.end(); ++at) {
        if (url.find(at->ending) == std::string::npos) continue;
        due.emplace_back(std::move(onDone), at->response);
        // A count of 2 drops to 1 and stays, then to 0 and is erased; -1 never counts down. The
        // response is copied before this, as erasing ends the entry.
        if (at->times > 0 && --at->times == 0) canned.erase(at);
        return true;
    }
    return false;
}

void WatchedHttp::Get(std::string url, HttpHandler onDone) {
    asked.push_back(url);
    if (!Canned(url, onDone)) real->Get(std::move(url), std::move(onDone));
}

void WatchedHttp::PostForm(std::string url, const FormFields& fields, HttpHandler onDone) {
    asked.push_back(url);
    if (!Canned(url, onDone)) real->PostForm(std::move(url), fields, std::move(onDone));
}

void WatchedHttp::Poll() {
    // The queue is taken out first: a handler may ask again, and its canned answer then waits for
    // the next Poll instead of growing the list being walked.
    auto now = std::move(due);
    due.clear();
    for (auto& [handler, response] : now) handler(response);
    real->Poll();
}

NetTest::NetTest() {
    server::ServerLog::SetLevel(server::ServerLog::Level::Warning);
    log = std::make_unique<Log::Listener>([this](LogLevel, std::string_view line) {
        const std::lock_guard lock(logLock);
        logLines.emplace_back(line);
    });
    Log::SetLevel(std::getenv("QUORVEX_VERBOSE") ? LogLevel::Debug : LogLevel::Warning);
    StartServer();
    StartGame();
}

NetTest::~NetTest() {
    StopGame();
    server.reset();
    log.reset();
}

void NetTest::StartServer() {
    server::ServerConfig config;
    config.port = port;
    config.dataDir = dir.Path();
    config.tokenKey = TokenKey;
    config.seed = 7;
    server = std::make_unique<server::Server>(config);
    server->Start();
    // Kept so that a later StartServer comes back on the same port, which a game already running
    // still holds in its settings.
    port = server->Port();
}

void NetTest::StopServer() {
    if (server) server->Stop();
    server.reset();
}

void NetTest::StartGame() {
    QVServices::ResetAll();
    Dispatcher::Clear();
    engine = std::make_unique<Engine>();
    engine->GetLayouts().Register("LaunchScene",
                                  [](Node& root) { root.AddChild("controller").Add<LaunchSceneController>(); });
    engine->GetLayouts().Register("MainScene", [](Node&) {});

    DeviceSettings settings;
    settings.dataDir = dir.Path() / "client";
    settings.tokenKey = TokenKey;
    device = MakeDesktopDevice(settings);
    auto watched = std::make_unique<WatchedHttp>(std::move(device->http));
    http = watched.get();
    device->http = std::move(watched);

    // Has to come before the two Of calls, which take the services' settings from the device.
    if (shapeDevice) shapeDevice(*device);
    NetDevice net = NetDevice::Of(*device, appVersion);
    net.host = "127.0.0.1";
    net.port = port;
    NetDevice::Use(net);
    StoreDevice store = StoreDevice::Of(*device, appVersion);
    store.serverAddress = net.HttpBase();
    UserDataManager::Instance()->Use(store);

    heard = &engine->AddScene("test").AddChild("heard").Add<Heard>();
}

// heard and http point into the engine and the device, so they are cleared along with their
// owners. The engine goes first, while the services and the device still stand.
void NetTest::StopGame() {
    heard = nullptr;
    engine.reset();
    QVServices::ResetAll();
    Dispatcher::Clear();
    NetDevice::Use({});
    http = nullptr;
    device.reset();
}

void NetTest::Restart() {
    StopGame();
    StartGame();
}

// A condition that already holds returns without running a frame. The sleep gives the server real
// time to answer between frames.
bool NetTest::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        device->Poll();
        engine->Tick(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void NetTest::RunFor(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) {
        device->Poll();
        engine->Tick(1.0f / 60);
    }
}

void NetTest::Launch() {
    SceneManager::Instance()->WakeUp();
}

LaunchSceneController* NetTest::Controller() const {
    for (Node* scene : engine->Scenes())
        if (auto* controller = scene->GetInChildren<LaunchSceneController>()) return controller;
    return nullptr;
}

std::string NetTest::CurrentScene() const {
    return SceneManager::Instance()->CurrentScene;
}

std::vector<std::string> NetTest::LinesWith(const std::string& text) const {
    const std::lock_guard lock(logLock);
    std::vector<std::string> found;
    for (const auto& line : logLines)
        if (line.find(text) != std::string::npos) found.push_back(line);
    return found;
}

}  // namespace qv::testing
