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

}  // namespace qv
