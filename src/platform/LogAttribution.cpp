#include "platform/LogAttribution.h"

#include "engine/core/Log.h"

namespace qv {

void LogAttribution::TrackPurchase(std::string eventId, std::string transactionId, double revenue,
                                   std::string currencyCode) {
    Log::Info("Attribution event {}: purchase {} worth {} {}", eventId, transactionId.empty() ? "-" : transactionId,
              revenue, currencyCode);
}

}  // namespace qv
