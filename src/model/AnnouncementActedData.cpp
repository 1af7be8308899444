/*
 * Reads the announcement's id and has BoxRewards resolve the box against the given item list.
 */
#include "model/AnnouncementActedData.h"

#include "model/JsonRead.h"

namespace qv {

AnnouncementActedData::AnnouncementActedData(const Json& json, std::span<const QVItemData> allItems) {
    const JsonReader data(json);
    Id = data.Int("ann_id");
    Box = BoxRewards(data.Object("box"), allItems);
}

}  // namespace qv
