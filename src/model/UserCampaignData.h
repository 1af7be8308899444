#pragma once

#include <string>

#include "engine/core/Json.h"

namespace qv {

class JsonReader;

/// A campaign offer of a shop product.
class UserCampaignData {
public:
    std::string ProductId;
    /// Device-clock epoch seconds: the server's "ends_at" moved by the login's time shift.
    double EndsAt = 0;
    bool Converted = false;
    /// A time-limited offer of the main page, rather than a campaign of the shop's promotion section.
    bool Offer = false;

    UserCampaignData() = default;
    UserCampaignData(const JsonReader& json, double serverDeltaTimeSec);

    void MarkConverted() { Converted = true; }
    /// Still on offer at device-clock epoch `now`: not bought and not yet over.
    bool IsLive(double now) const { return !Converted && EndsAt > now; }
    /// Live and meant for the battle page's offer corner.
    bool IsLiveOffer(double now) const { return Offer && IsLive(now); }
};

}  // namespace qv
