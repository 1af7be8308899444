#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "platform/AddressOpener.h"
#include "platform/Adverts.h"
#include "platform/Attribution.h"
#include "platform/CredentialCipher.h"
#include "platform/DesktopSocialNetwork.h"
#include "platform/DeviceFacts.h"
#include "platform/Http.h"
#include "platform/Locale.h"
#include "platform/Network.h"
#include "platform/Notifications.h"
#include "platform/Preferences.h"
#include "platform/SocialNetwork.h"
#include "platform/Store.h"
#include "platform/TokenCipher.h"

namespace qv {

class DesktopAdverts;
class DesktopSocialNetwork;
class DesktopStore;

/// What the desktop's device needs to know.
struct DeviceSettings {
    /// Made when missing.
    std::filesystem::path dataDir;
    /// The login token's cipher key, which the game server shares; 16 printable ASCII characters, none built in.
    std::string tokenKey;
    /// Empty: the player does not allow tracking.
    std::string advertisingId;
    std::optional<SocialIdentity> social;
    std::map<std::string, double> storePrices;
    std::string storeCurrency = "USD";
    /// The reminder that opened the application, if one did.
    std::optional<int> openedFrom;

    /// Takes the device's part of a settings file, each member optional:
    /// {"advertising_id": "...", "social": {"user_id", "token", "name", "friends": [{"id", "name"}]},
    ///  "store": {"currency": "EUR", "prices": {"<product id>": 4.99}}}.
    /// Throws std::runtime_error naming a member of the wrong shape.
    void Read(const Json& settings);
};

/// The device services the game is handed. A test replaces any of them with a fake of its own.
struct Device {
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<CredentialCipher> credentials;
    std::optional<TokenCipher> tokenCipher;
    /// Kept apart from the preferences: wiping them keeps the device known.
    std::string deviceId;
    LocaleInfo locale;
    DeviceFacts facts;
    std::unique_ptr<Http> http;
    std::unique_ptr<Network> network;
    std::unique_ptr<AddressOpener> opener;
    std::unique_ptr<Store> store;
    std::unique_ptr<Adverts> adverts;
    std::unique_ptr<SocialNetwork> social;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<Notifications> notifications;

    /// The stand-ins behind `store`, `adverts` and `social` when they are the desktop's, for the UI to show their
    /// sheet and cards; null otherwise.
    DesktopStore* desktopStore = nullptr;
    DesktopAdverts* desktopAdverts = nullptr;
    DesktopSocialNetwork* desktopSocial = nullptr;

    /// Once a frame on the main thread: moves HTTP transfers and adverts on.
    void Poll();
};

/// The desktop's device, its files in `settings.dataDir`. Throws std::runtime_error with one line that says what is
/// wrong: a bad token key, a data directory that cannot be made or written.
std::unique_ptr<Device> MakeDesktopDevice(const DeviceSettings& settings);

}  // namespace qv
