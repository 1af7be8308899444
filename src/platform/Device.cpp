/*
 * Reads the desktop's settings and builds from them the set of services that the game uses.
 * Settings go through Read into DeviceSettings, and MakeDesktopDevice turns those into a Device
 * whose files share one data directory. Problems found along the way are thrown as
 * std::runtime_error with a message for the person who wrote the settings. Device::Poll must then
 * be called regularly for HTTP and adverts to progress.
 */
#include "platform/Device.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

#include "platform/CurlHttp.h"
#include "platform/DesktopAdverts.h"
#include "platform/DesktopOpener.h"
#include "platform/DesktopStore.h"
#include "platform/DeviceId.h"
#include "platform/FileNotifications.h"
#include "platform/KeyStorage.h"
#include "platform/LogAttribution.h"

namespace qv {
namespace {

// Turns the JSON library's exceptions into one message that names the member. An absent key, a
// value of another type and an object that is no object all end up here: a missing token gives
// "the settings' social.token is missing or of the wrong kind". The where argument serves only
// that message.
template <class T>
T Member(const Json& object, const char* key, const char* where) {
    try {
        return object.at(key).get<T>();
    } catch (const Json::exception&) {
        throw std::runtime_error(fmt::format("the settings' {}.{} is missing or of the wrong kind", where, key));
    }
}

// Once social is present, user_id and token are required; a missing name becomes empty and missing
// friends an empty list.
SocialIdentity ReadIdentity(const Json& social) {
    if (!social.is_object()) throw std::runtime_error("the settings' social is not an object");
    SocialIdentity identity{Member<std::string>(social, "user_id", "social"),
                            Member<std::string>(social, "token", "social"),
                            social.contains("name") ? Member<std::string>(social, "name", "social") : "",
                            {}};
    for (const Json& person : social.value("friends", Json::array())) {
        identity.friends.push_back({Member<std::string>(person, "id", "social.friends"),
                                    Member<std::string>(person, "name", "social.friends")});
    }
    return identity;
}

}  // namespace

// Absent members keep the values they had, so defaults survive. A throw leaves the members read
// before it already changed.
void DeviceSettings::Read(const Json& settings) {
    if (settings.contains("advertising_id")) advertisingId = Member<std::string>(settings, "advertising_id", "top");
    if (settings.contains("social")) social = ReadIdentity(settings["social"]);
    if (settings.contains("store")) {
        const Json& store = settings["store"];
        if (store.contains("currency")) storeCurrency = Member<std::string>(store, "currency", "store");
        // This leaves Read altogether, which works because the prices are the last thing it reads.
        if (!store.contains("prices")) return;
        const Json& prices = store["prices"];
        if (!prices.is_object()) throw std::runtime_error("the settings' store.prices is not an object");
        for (auto price = prices.begin(); price != prices.end(); ++price) {
            if (!price->is_number()) {
                throw std::runtime_error(fmt::format("the settings' price of {} is no number", price.key()));
            }
            // Whole numbers are accepted as well: a price of 5 is stored as 5.0. Prices already
            // held for other products stay.
            storePrices[price.key()] = price->get<double>();
        }
    }
}

void Device::Poll() {
    // Either service may be null, as in a device that a test fills only in part.
    if (http) http->Poll();
    if (adverts) adverts->Poll();
}

std::unique_ptr<Device> MakeDesktopDevice(const DeviceSettings& settings) {
    auto device = std::make_unique<Device>();
    // Checked before anything touches the disk, so a bad key leaves no data directory behind.
    device->tokenCipher = TokenCipher::FromKey(settings.tokenKey);
    if (!device->tokenCipher) throw std::runtime_error("the token key must be 16 printable ASCII characters");

    const std::filesystem::path& dir = settings.dataDir;
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // The second test catches a path that exists but is not a directory. The files opened below
    // all need the directory to be there.
    if (error || !std::filesystem::is_directory(dir)) {
        throw std::runtime_error(fmt::format("cannot make the data directory {}: {}", dir.string(), error.message()));
    }
    device->credentials = std::make_unique<CredentialCipher>(KeyStorage::LoadOrCreate(dir / "key"));
    device->deviceId = DeviceId::LoadOrCreate(dir / "device_id");
    device->preferences = std::make_unique<Preferences>(dir / "preferences.db");
    device->locale = LocaleInfo::FromEnvironment();
    device->facts = DeviceFacts::OfThisMachine();
    device->http = std::make_unique<CurlHttp>();
    device->network = MakeSocketNetwork();
    device->opener = std::make_unique<DesktopOpener>();

    auto store = std::make_unique<DesktopStore>(dir / "purchases.json", settings.storePrices, settings.storeCurrency);
    // The plain pointer is taken before ownership moves to device->store. Moving a unique_ptr does
    // not move the object, so it stays valid for as long as device->store keeps this store;
    // whoever replaces the store must reset desktopStore too. The adverts and the social network
    // below follow the same pattern.
    device->desktopStore = store.get();
    device->store = std::move(store);
    auto adverts = std::make_unique<DesktopAdverts>(settings.advertisingId);
    device->desktopAdverts = adverts.get();
    device->adverts = std::move(adverts);
    auto social = std::make_unique<DesktopSocialNetwork>(settings.social);
    device->desktopSocial = social.get();
    device->social = std::move(social);
    device->attribution = std::make_unique<LogAttribution>();
    device->notifications = std::make_unique<FileNotifications>(dir / "reminders.json", settings.openedFrom);
    return device;
}

}  // namespace qv
