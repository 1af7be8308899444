/*
 * Reads the test group's switches from the server's nested form or the flat cached form, and
 * writes the latter. The two forms differ in key names and in the opponent type, which is a text
 * from the server and an integer in the cache.
 */
#include "model/GroupParams.h"

#include <nlohmann/json.hpp>

#include "model/JsonRead.h"
#include "model/Models.h"

namespace qv {

GroupParams::GroupParams(const Json& json, bool savedData) {
    const JsonReader root(json);
    if (savedData) {
        Version = root.Int("Version");
        AutoBoosterSelect = root.Bool("AutoBoosterSelect");
        EasyCurveEnabled = root.Bool("EasyCurveEnabled");
        WallCurveEnabled = root.Bool("WallCurveEnabled");
        OldBall = root.Bool("OldBall");
        OldTrail = root.Bool("OldTrail");
        // Limits a cached number to -1 to 3 before the cast: 7 becomes 3, and an absent key reads
        // as -1.
        BotType = static_cast<QVConstants::TestGroups>(std::clamp(root.Int("BotType", -1), -1, 3));
        return;
    }
    // Both "d" and "group_params" must be objects, otherwise `RecordError` is thrown and no group
    // is built.
    const JsonReader d = root.Object("d");
    Version = d.Int("v");
    const JsonReader params = d.Object("group_params");
    AutoBoosterSelect = params.Bool("auto_booster_select");
    EasyCurveEnabled = params.Bool("easy_curve_enabled");
    WallCurveEnabled = params.Bool("wall_curve_enabled");
    OldBall = params.Bool("old_ball");
    OldTrail = params.Bool("old_trail");
    BotType = Models::ParseTestGroup(params.String("bot_type"));
}

std::string GroupParams::ToCache() const {
    Json json;
    json["Version"] = Version;
    json["AutoBoosterSelect"] = AutoBoosterSelect;
    json["EasyCurveEnabled"] = EasyCurveEnabled;
    json["WallCurveEnabled"] = WallCurveEnabled;
    json["OldBall"] = OldBall;
    json["OldTrail"] = OldTrail;
    json["BotType"] = static_cast<int>(BotType);
    return json.dump(2);
}

}  // namespace qv
