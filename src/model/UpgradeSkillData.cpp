#include "model/UpgradeSkillData.h"

#include "model/JsonRead.h"
#include "model/Models.h"

namespace qv {

UpgradeSkillData::UpgradeSkillData(const Json& json) {
    const JsonReader data(json);
    SType = Models::ParseSkillType(data.String("s_type"));
    Level = data.Int("level");
    TotalSp = data.Int("total_sp");
    UserCoin = data.Int("u_coin");
    UserSP = data.Int("u_sp");
    UserPower = data.Int("power");
}

}  // namespace qv
