/*
 * Decodes the messages of a two-player match: position updates, goals and the start. A goal
 * carries a whole position update, which goes through the same constructor as one sent alone.
 * Points and bars are optional on the wire and are read through the two helpers here.
 */
#include "model/PosData.h"

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "model/JsonRead.h"
#include "model/Models.h"

namespace qv {
namespace {

// A missing point becomes the origin, so callers can't tell it from a real {0, 0}.
Vec2 ReadPoint(const JsonReader& json, std::string_view key) {
    const auto point = json.OptionalObject(key);
    return point ? Vec2{point->Float("x"), point->Float("y")} : Vec2{0, 0};
}

// A missing bar stays empty, which keeps "no bar" distinct from a bar of length 0.
std::optional<BlockData> ReadBlock(const JsonReader& json, std::string_view key, LineType type) {
    const auto block = json.OptionalObject(key);
    return block ? std::optional<BlockData>(BlockData(*block, type)) : std::nullopt;
}

}  // namespace

PosData::PosData(const JsonReader& json)
    : BallPos(ReadPoint(json, "b_p")),
      BallSpeed(ReadPoint(json, "b_s")),
      BallStatus(Models::ParseBallStatus(json.String("b_st"))),
      RotationSpeed(json.Float("r_s")),
      DT(json.Double("dt")),
      PosUpdatedAt(json.Double("pua")),
      P1B(ReadBlock(json, "p1_b", LineType::p1block)),
      P2B(ReadBlock(json, "p2_b", LineType::p2block)),
      P1PowerBarSize(json.Float("p1_pbs")),
      P2PowerBarSize(json.Float("p2_pbs")) {
    json.ForEachIfAny("facts", [&](const Json& element, const std::string& path) {
        const auto action = static_cast<FiredAction>(JsonReader::AsInt(element, path));
        // A number outside the enumeration has no name. The throw leaves the constructor, so one
        // unknown event rejects the whole update.
        if (EnumName(action).empty()) throw RecordError("\"" + path + "\" names no match event");
        FiredActions.emplace_back(action);
    });
}

PosData::PosData(const Json& json) : PosData(JsonReader(json)) {}

GoalData::GoalData(const Json& json) {
    const JsonReader goal(json);
    PL = goal.Int("g") == 1 ? BlockTypes::p1 : BlockTypes::p2;
    P1S = goal.Int("p1_s");
    P2S = goal.Int("p2_s");
    // The type is qualified because the member of the same name hides it here.
    PosData = qv::PosData(goal.Object("pos_d"));
}

StartGameData::StartGameData(const Json& json) {
    const JsonReader start(json);
    PosUpdatedAt = start.Double("pua");
    EndsAt = start.Double("eat");
    BallSpeed = ReadPoint(start, "b_s");
    BallPos = ReadPoint(start, "b_p");
}

}  // namespace qv
