#include "model/UpgradeSkillData.h"

#include "engine/core/EnumNames.h"
#include "model/JsonRead.h"

namespace qv {

UpgradeSkillData::UpgradeSkillData(const Json& json) {
    const JsonReader data(json);
    // An answer that names no skill, or lacks the balances it sets, upgrades nothing: it would move another skill
    // and leave the player with no coins.
    const auto type = EnumFromName<QVConstants::SkillType>(data.String("s_type"));
    if (!type) data.Fail("s_type", "is not a skill");
    SType = *type;
    Level = data.Int("level");
    TotalSp = data.Int("total_sp");
    UserCoin = data.RequiredInt("u_coin");
    UserSP = data.RequiredInt("u_sp");
    UserPower = data.Int("power");
}

}  // namespace qv
