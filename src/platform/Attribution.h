#pragma once

#include <string>

namespace qv {

/// The install-attribution service, told of each store purchase.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void TrackPurchase(std::string eventId, std::string transactionId, double revenue,
                               std::string currencyCode) = 0;
};

/// Attribution on the desktop: one log line per event.
class LogAttribution final : public Attribution {
public:
    void TrackPurchase(std::string eventId, std::string transactionId, double revenue,
                       std::string currencyCode) override;
};

}  // namespace qv
