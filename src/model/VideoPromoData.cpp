/*
 * Reads an offer; an end of 1000 with a shift of -5 is kept as 995.
 */
#include "model/VideoPromoData.h"

#include "model/JsonRead.h"

namespace qv {

VideoPromoData::VideoPromoData(const JsonReader& json, double serverDeltaTimeSec)
    : Amount(json.Int("amount")), EndsAt(json.Double("ends_at") + serverDeltaTimeSec) {}

}  // namespace qv
