#pragma once

#include <cstdint>
#include <string>

#include "frame/QVConstants.h"

namespace qv {

class Adverts;
class Attribution;
struct Device;
class Http;
class Network;
class Notifications;
class SocialNetwork;
class Store;
class TokenCipher;

/// What the server channels and the launch work through, handed over once by the application (or a test) before
/// the launch order runs. A missing piece makes the operations that need it fail softly, never crash.
struct NetDevice {
    Http* http = nullptr;
    Network* network = nullptr;
    /// The login token's cipher, made from the token key setting; without it no device can register.
    const TokenCipher* tokenCipher = nullptr;
    Store* store = nullptr;
    Adverts* adverts = nullptr;
    SocialNetwork* social = nullptr;
    Attribution* attribution = nullptr;
    Notifications* notifications = nullptr;
    std::string deviceId;
    /// The device's language code ("en", "tr"): it chooses the text table.
    std::string systemLanguage = "en";
    std::string appVersion = "1.0.0";
    /// The platform: the login names iOS or "android" for any other, and a store receipt is read by its kind.
    bool ios = false;
    bool android = false;
    /// What the machine is made of, to cut the resolution of a weak one.
    int processorCount = 8;
    int processorMhz = 0;
    int memoryMb = 0;
    /// The game server; the port is fixed in play and free in tests.
    std::string host = QVConstants::HOST;
    std::uint16_t port = QVConstants::PORT;
    /// The attribution service's purchase event, a setting.
    std::string purchaseEventId;

    /// "http://<host>:<port>/".
    std::string HttpBase() const;
    /// "ws://<host>:<port>/ws".
    std::string WsUrl() const;

    /// The game's own device.
    static NetDevice Of(Device& device, std::string appVersion);

    /// The device in use; an empty one until `Use`.
    static NetDevice& Current();
    static void Use(NetDevice device);
};

}  // namespace qv
