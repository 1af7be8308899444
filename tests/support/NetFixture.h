#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "net/LaunchSceneController.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "server/Server.h"
#include "tests/common/TempDir.h"
#include "tests/support/Heard.h"

namespace qv::testing {

inline constexpr const char* TokenKey = "0123456789abcdef";

/// An HTTP client that writes down the addresses asked for, and can answer in place of the real one.
class WatchedHttp : public Http {
public:
    explicit WatchedHttp(std::unique_ptr<Http> real) : real(std::move(real)) {}

    std::vector<std::string> asked;
    /// Answers for addresses that end with the key, in place of the real client.
    struct Canned {
        std::string ending;
        HttpResponse response;
        /// How many requests it answers; -1 for all.
        int times = 1;
    };
    std::vector<Canned> canned;

    void Get(std::string url, HttpHandler onDone) override;
    void PostForm(std::string url, const FormFields& fields, HttpHandler onDone) override;
    void DownloadImage(std::string url, HttpHandler onDone) override { real->DownloadImage(url, std::move(onDone)); }
    void Poll() override;

private:
    bool Canned(const std::string& url, HttpHandler& onDone);

    std::unique_ptr<Http> real;
    std::vector<std::pair<HttpHandler, HttpResponse>> due;
};

/// A fresh game for each test: services forgotten, an engine, the stand-in server on a free loopback port and this
/// machine's device with its files in a temporary folder. The launch and main scenes are plain layouts, the launch
/// one holding the launch controller.
class NetTest : public ::testing::Test {
protected:
    NetTest();
    ~NetTest() override;

    void StartServer();
    void StopServer();
    /// A new run of the game on the same device files: the services and the engine start again.
    void Restart();

    /// Runs frames of 1/60 s, moving the device on, until `done` holds; false after `limit` of real time.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(15));
    /// Runs frames for `seconds` of game time, as fast as they go.
    void RunFor(float seconds);

    /// Starts the game: the boot scene goes to the launch scene.
    void Launch();
    LaunchSceneController* Controller() const;
    std::string CurrentScene() const;

    /// Every line the log heard that contains `text`.
    std::vector<std::string> LinesWith(const std::string& text) const;

    TempDir dir;
    std::unique_ptr<server::Server> server;
    std::uint16_t port = 0;
    std::unique_ptr<Device> device;
    /// Changes the device of every later start of the game, before the services get it.
    std::function<void(Device&)> shapeDevice;
    std::string appVersion = "1.0.0";
    WatchedHttp* http = nullptr;
    std::unique_ptr<Engine> engine;
    Heard* heard = nullptr;
    std::vector<std::string> logLines;
    std::unique_ptr<Log::Listener> log;

private:
    void StartGame();
    void StopGame();
};

}  // namespace qv::testing
