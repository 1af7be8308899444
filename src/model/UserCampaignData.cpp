/*
 * Reads a campaign and shifts its end: "ends_at" 1000 with shift -5 gives 995.
 */
#include "model/UserCampaignData.h"

#include "model/JsonRead.h"

namespace qv {

UserCampaignData::UserCampaignData(const JsonReader& json, double serverDeltaTimeSec)
    : ProductId(json.String("product_id")),
      EndsAt(json.Double("ends_at") + serverDeltaTimeSec),
      Offer(json.Bool("offer")) {}

}  // namespace qv
