#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Json.h"
#include "platform/Adverts.h"
#include "platform/Device.h"

namespace qv {

/// What the settings file holds beside the flags: the device's part (advertising id, social identity and friends,
/// store prices), the advert service's identifiers, the attribution's purchase event and the store pages.
struct GameSettings {
    DeviceSettings device;
    AdvertConfig adverts;
    /// The install-attribution event that a store purchase is reported as.
    std::string purchaseEventId;
    std::string androidStoreUrl;
    std::string iosStoreUrl;

    /// Each member is optional:
    /// {"advertising_id", "social", "store" (see `DeviceSettings::Read`),
    ///  "adverts": {"app_id", "rewarded_zone_id", "interstitial_zone_id"},
    ///  "attribution": {"purchase_event_id"}, "store_pages": {"android", "ios"}}.
    /// Throws std::runtime_error naming the member that is unknown or of the wrong shape.
    static GameSettings Read(const Json& settings);
    /// Throws std::runtime_error, one line naming the file, when it cannot be read or is no such object.
    static GameSettings Load(const std::filesystem::path& file);
};

}  // namespace qv
