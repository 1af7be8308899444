/*
 * Copies an announcement out of its JSON record, turning the type text into an enum value and
 * reading the rewards and placeholder texts as lists.
 */
#include "model/AnnouncementData.h"

#include "model/Models.h"
#include "model/RecordLists.h"

namespace qv {

AnnouncementData::AnnouncementData(const Json& json) {
    const JsonReader data(json);
    Id = data.Int("ann_id");
    Acted = data.Bool("acted");
    Type = Models::ParseAnnType(data.String("type"));
    Title = data.String("title");
    Desc = data.String("desc");
    FullDesc = data.String("full_desc");
    Rewards = ReadList<Reward>(data, "rewards");
    LocalizationData = TextArray(data, "data");
}

}  // namespace qv
