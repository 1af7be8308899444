#pragma once

#include "platform/Attribution.h"

namespace qv {

/// Attribution on the desktop: one log line per event.
class LogAttribution final : public Attribution {
public:
    void TrackPurchase(std::string eventId, std::string transactionId, double revenue,
                       std::string currencyCode) override;
};

}  // namespace qv
