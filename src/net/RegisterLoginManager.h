#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/tween/Tween.h"
#include "frame/QVSingleton.h"

namespace qv {

struct Notification;
class TokenCipher;

/// Gets this device its credentials and logs in with them: a device check for a device that holds none,
/// registration under a nickname otherwise, and the login over the WebSocket, sent on every opening of it. A login
/// that fails for any reason but unknown credentials (no connection, no answer in time, another error) is reported
/// as going offline, so that the reachability watch tries again. Main thread only, but `StartLoginProcess`.
class RegisterLoginManager : public QVSingleton<RegisterLoginManager> {
public:
    using Completion = std::function<void(bool)>;

    /// How long a login may wait for its answer.
    static constexpr Seconds LoginLimit{10};

    void WakeUp();
    /// Queues the login to the main thread; any thread.
    void StartLoginProcess();
    void StartLoginAfterCheck();
    void SocketDidConnect(const Notification& notification);
    /// True once the server knew the device and its credentials are stored.
    void CheckDevice(Completion completion);
    /// True once credentials are stored.
    void Register(const std::string& nickname, Completion completion);
    void LoginError(const Notification& notification);
    /// The social network's login for account linking; `onComplete` runs whatever its result.
    void ConnectFacebook(Callback onComplete);

    /// AES-128 in ECB mode without padding; nothing unless the key is 16 characters and the input whole blocks.
    static std::optional<std::vector<std::uint8_t>> AesEncryptToken(const std::vector<std::uint8_t>& plain,
                                                                    const std::vector<std::uint8_t>& key);

    // What the channel tells of a waiting login.
    /// The socket closed before it opened.
    void ConnectionFailed();
    /// The server answered the login with an error other than unknown credentials.
    void LoginRefused();
    /// A login is under way and has not been answered.
    bool AwaitingLogin() const { return awaitingLogin; }

private:
    struct PreRegistration {
        std::string uid;
        std::string token;
        std::vector<std::uint8_t> encToken;
    };
    /// The pre-registration step both chains share; nothing when it or the cipher fails.
    void PreRegister(std::function<void(std::optional<PreRegistration>)> then);
    void SendLogin();
    void LoggedIn(const Notification& notification);
    void LoginFailed(const char* why);

    bool awaitingLogin = false;
    Tween loginTimer;
};

}  // namespace qv
