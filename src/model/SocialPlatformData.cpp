/*
 * Reads a linked account, turning the platform's wire name into its enumeration value.
 */
#include "model/SocialPlatformData.h"

#include "model/JsonRead.h"
#include "model/Models.h"

namespace qv {

SocialPlatformData::SocialPlatformData(const JsonReader& json)
    : Platform(Models::ParseSocialPlatform(json.String("platform"))), PlatformId(json.String("pid")) {}

}  // namespace qv
