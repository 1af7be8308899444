/*
 * Reads one friend's entry, turning the status text into its enumeration through `Models` and
 * taking the other fields directly.
 */
#include "model/MiniProfile.h"

#include "model/JsonRead.h"
#include "model/Models.h"

namespace qv {

MiniProfile::MiniProfile(const JsonReader& json)
    : UId(json.String("uid")),
      Nickname(json.String("nickname")),
      Trophy(json.Int("trophy")),
      Status(Models::ParseProfileStatus(json.String("status"))) {}

}  // namespace qv
