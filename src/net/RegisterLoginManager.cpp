/*
 * Obtains credentials over HTTP and logs in with them over the WebSocket. CheckDevice and Register
 * both begin with PreRegister, which fetches a uid and token and enciphers the token; what the
 * server then answers is stored in UserDataManager, where SendLogin reads it. A login begun by
 * StartLoginAfterCheck is tracked by `awaitingLogin` and `loginTimer`, which are cleared together
 * however it ends. The steps are asynchronous, so callbacks look the singletons up again instead
 * of keeping pointers from the request.
 */
#include "net/RegisterLoginManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tweens.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/SceneManager.h"
#include "model/UserDataManager.h"
#include "net/HTTPAPI.h"
#include "net/NetDevice.h"
#include "net/NetworkManager.h"
#include "net/WSAPI.h"
#include "platform/SocialNetwork.h"
#include "platform/TokenCipher.h"

namespace qv {

using QVConstants::NotifType;

namespace {

// The server's tokens are ASCII; a longer one is cut to the cipher's one block.
std::string CutToken(const std::string& token) {
    // Decoded first so that the cut counts characters and cannot split a multi-byte one: a token
    // of 20 characters keeps its first 16, and a shorter one is returned as it came.
    const std::u32string wide = DecodeUtf8(token);
    if (wide.size() <= 16) return token;
    return EncodeUtf8(std::u32string_view(wide).substr(0, 16));
}

// A missing key, a null or a number gives an empty string, where a plain get<std::string>() would
// throw on the wrong type.
std::string Text(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The "data" object of an answer, or an empty one.
Json DataOf(const Json& answer) {
    const auto found = answer.find("data");
    return found != answer.end() && found->is_object() ? *found : Json::object();
}

}  // namespace

void RegisterLoginManager::WakeUp() {
    subscribeNotification(NotifType::SocketConnected, &RegisterLoginManager::SocketDidConnect);
    subscribeNotification(NotifType::LoginError, &RegisterLoginManager::LoginError);
    subscribeNotification(NotifType::LoggedIn, &RegisterLoginManager::LoggedIn);
}

void RegisterLoginManager::StartLoginProcess() {
    const Ref<RegisterLoginManager> self(this);
    // The task runs later, when the manager may be gone, hence the Ref and the check on Get.
    Dispatcher::Post([self] {
        if (RegisterLoginManager* manager = self.Get()) manager->StartLoginAfterCheck();
    });
}

void RegisterLoginManager::StartLoginAfterCheck() {
    WSAPI* ws = WSAPI::Instance();
    if (!ws) return;
    awaitingLogin = true;
    // A second start replaces the time limit of the first; otherwise the older timer could fail
    // the newer login early.
    loginTimer.Cancel();
    loginTimer = After(*this, LoginLimit, [this] { LoginFailed("no answer to the login in time"); });
    // An open socket takes the login at once. In the other cases SocketDidConnect sends it on
    // opening, so a socket that is still connecting needs nothing here.
    if (ws->isConnected)
        SendLogin();
    else if (!ws->IsConnecting())
        ws->ConnectToSocket();
}

void RegisterLoginManager::SocketDidConnect(const Notification&) {
    SendLogin();
}

void RegisterLoginManager::SendLogin() {
    WSAPI* ws = WSAPI::Instance();
    UserDataManager* store = UserDataManager::Instance();
    if (!ws || !store) return;
    const Credentials* credentials = store->LoginCredentials();
    // A device that holds no credentials still sends a login, with default-constructed ones.
    ws->Login(credentials ? *credentials : Credentials());
}

void RegisterLoginManager::LoggedIn(const Notification&) {
    awaitingLogin = false;
    // Left running, the timer would call LoginFailed after ten seconds and close a socket that is
    // logged in.
    loginTimer.Cancel();
}

void RegisterLoginManager::ConnectionFailed() {
    if (awaitingLogin) LoginFailed("the socket did not open");
}

void RegisterLoginManager::LoginRefused() {
    if (awaitingLogin) LoginFailed("the server refused the login");
}

void RegisterLoginManager::LoginFailed(const char* why) {
    // Cleared before the socket is closed, so that a ConnectionFailed or LoginRefused arriving
    // because of it finds no login waiting and does not fail the same one twice.
    awaitingLogin = false;
    loginTimer.Cancel();
    Log::Info("Login failed: {}", why);
    WSAPI* ws = WSAPI::Instance();
    // An open socket that failed the login is closed: its loss reports offline as any other would.
    if (ws && ws->isConnected) {
        ws->DisconnectFromSocket();
        return;
    }
    // With no open socket there is no loss to do the reporting, so it is done directly.
    if (NetworkManager* watch = NetworkManager::Instance()) watch->ReportOffline();
}

void RegisterLoginManager::LoginError(const Notification&) {
    awaitingLogin = false;
    loginTimer.Cancel();
    // Only this path forgets the credentials. After a timeout or a refusal LoginFailed keeps them,
    // and the next attempt sends the same ones.
    if (UserDataManager* store = UserDataManager::Instance()) store->SetLoginCredentials(std::nullopt);
    if (SceneManager* scenes = SceneManager::Instance()) scenes->GotoLaunchScene();
}

std::optional<std::vector<std::uint8_t>> RegisterLoginManager::AesEncryptToken(const std::vector<std::uint8_t>& plain,
                                                                               const std::vector<std::uint8_t>& key) {
    // Uses a cipher made from the caller's key, not the device's `tokenCipher` that PreRegister
    // uses. A rejected key ends here with nothing.
    const auto cipher = TokenCipher::FromKey(std::string_view(reinterpret_cast<const char*>(key.data()), key.size()));
    if (!cipher) return std::nullopt;
    return cipher->Encrypt(std::span(plain));
}

// Each path through here calls `then` once, with nothing on failure, so the chains built on it
// have a single failure case to handle. Without HTTPAPI it is called before this method returns.
void RegisterLoginManager::PreRegister(std::function<void(std::optional<PreRegistration>)> then) {
    HTTPAPI* http = HTTPAPI::Instance();
    if (!http) return then(std::nullopt);
    http->PreRegister(
        [then](Json answer) {
            PreRegistration pre;
            pre.uid = Text(answer, "uid");
            // Cut before enciphering, because the later request carries both the plain and the
            // enciphered token and the two must agree.
            pre.token = CutToken(Text(answer, "token"));
            const TokenCipher* cipher = NetDevice::Current().tokenCipher;
            if (!cipher) {
                Log::Warning("No token key is set: this device cannot register");
                return then(std::nullopt);
            }
            auto enciphered = cipher->Encrypt(pre.token);
            // A token that is not one whole block cannot be shown to the server.
            if (!enciphered) return then(std::nullopt);
            pre.encToken = std::move(*enciphered);
            then(std::move(pre));
        },
        [then](const std::string&) { then(std::nullopt); });
}

void RegisterLoginManager::CheckDevice(Completion completion) {
    const auto report = [completion](bool known) { Invoke(completion, known); };
    PreRegister([report](std::optional<PreRegistration> pre) {
        if (!pre) return report(false);
        UserDataManager* store = UserDataManager::Instance();
        HTTPAPI* http = HTTPAPI::Instance();
        if (!http) return report(false);
        http->CheckDevice(
            pre->uid, pre->token, pre->encToken, NetDevice::Current().deviceId, store ? store->Idfa : "",
            [report](Json answer) {
                const std::string status = Text(answer, "status");
                // Any other status, a missing one included, counts as an unknown device and leaves
                // the stored credentials as they are.
                if (status != "existing_device") return report(false);
                const Json data = DataOf(answer);
                UserDataManager* store = UserDataManager::Instance();
                if (!store) return report(false);
                // The answer's uid and token are stored, not those of the pre-registration, which
                // served only to make this request.
                store->SetLoginCredentials(Credentials(Text(data, "uid"), Text(data, "token")));
                report(true);
            },
            [report](const std::string&) { report(false); });
    });
}

void RegisterLoginManager::Register(const std::string& nickname, Completion completion) {
    const auto report = [completion](bool stored) { Invoke(completion, stored); };
    PreRegister([report, nickname](std::optional<PreRegistration> pre) {
        if (!pre) return report(false);
        UserDataManager* store = UserDataManager::Instance();
        HTTPAPI* http = HTTPAPI::Instance();
        if (!store || !http) return report(false);
        http->Register(
            pre->uid, nickname, pre->token, pre->encToken, NetDevice::Current().deviceId, store->Idfa, store->Country,
            store->Locale,
            [report, uid = pre->uid](Json answer) {
                const std::string error = Text(answer, "error");
                const Json data = DataOf(answer);
                std::optional<Credentials> credentials;
                // A new account keeps the pre-registered uid and takes its token from the answer.
                // For an existing account both come from the answer: with "77" pre-registered and
                // "42" in `data`, "42" is stored. Any other error leaves `credentials` empty and
                // reports false.
                if (error.empty())
                    credentials = Credentials(uid, Text(data, "token"));
                else if (error == "already_have_account")
                    credentials = Credentials(Text(data, "uid"), Text(data, "token"));
                UserDataManager* store = UserDataManager::Instance();
                if (!credentials || !store) return report(false);
                store->SetLoginCredentials(std::move(credentials));
                report(true);
            },
            [report](const std::string&) { report(false); });
    });
}

void RegisterLoginManager::ConnectFacebook(Callback onComplete) {
    SocialNetwork* social = NetDevice::Current().social;
    // With no social network, or with a login already in place, there is nothing to wait for and
    // `onComplete` runs at once.
    if (!social || social->IsLoggedIn()) return Invoke(onComplete);
    const Ref<RegisterLoginManager> self(this);
    if (!social->IsInitialized()) {
        social->Initialize([self, social, onComplete] {
            // An initialisation that failed would otherwise be retried for ever.
            if (!social->IsInitialized()) return Invoke(onComplete);
            // Starts over with the same `onComplete`; now that the network is initialised, the
            // second pass goes on to the login or finds one in place.
            if (RegisterLoginManager* manager = self.Get()) manager->ConnectFacebook(onComplete);
        });
        return;
    }
    // Raised before the login opens and lowered in its callback ahead of `onComplete`, which
    // therefore runs with the flag already down.
    if (NetworkManager* watch = NetworkManager::Instance()) watch->DisconnectForFbLogin = true;
    social->LogIn({"public_profile", "user_friends"}, [onComplete] {
        if (NetworkManager* watch = NetworkManager::Instance()) watch->DisconnectForFbLogin = false;
        Invoke(onComplete);
    });
}

}  // namespace qv
