/*
 * Builds the field of a match from its JSON object. Sizes and walls are checked while they are
 * read, and obstacles come last because they depend on the midline and both obstacle speeds.
 */
#include "model/StadiumData.h"

#include "model/JsonRead.h"

namespace qv {
namespace {

float Positive(const JsonReader& json, std::string_view key) {
    const float value = json.Float(key);
    // Written as a negated comparison so that NaN is refused along with 0 and negative numbers.
    if (!(value > 0)) json.Fail(key, "must be above 0");
    return value;
}

LineRef ReadWall(const JsonReader& json, std::string_view key) {
    return std::make_shared<Line>(json.Object(key), LineType::wall);
}

}  // namespace

StadiumObstacle::StadiumObstacle(float s, float rs, LineRef segment, float midY) : line(std::move(segment)) {
    // Reads `line`, since `segment` has already been moved from. With `midY` 797.5, `s` 100 and
    // `rs` 30, a start y of 1200 gives speed +100 and turn -30; a start y of 300 gives -100 and
    // +30.
    const bool upperHalf = line->start.y > midY;
    speed = {upperHalf ? s : -s, 0};
    rotSpeed = upperHalf ? -rs : rs;
}

StadiumData::StadiumData(const JsonReader& json) {
    Width = Positive(json, "width");
    Height = Positive(json, "height");
    BallRadius = Positive(json, "b_radius");
    BallStartSpeed = json.Float("start_ball_speed");
    BallMinSpeed = json.Float("ball_min_speed");
    BallMaxSpeed = json.Float("ball_max_speed");
    AreaMaxSpeed = json.Float("area_max_speed");
    AreaMinSpeed = json.Float("area_min_speed");
    Wall1 = ReadWall(json, "w1");
    Wall2 = ReadWall(json, "w2");
    Wall3 = ReadWall(json, "w3");
    Wall4 = ReadWall(json, "w4");
    Wall5 = ReadWall(json, "w5");
    Wall6 = ReadWall(json, "w6");
    MidlineY = Height * 0.5f;
    ObstacleSpeed = json.Float("obstacle_speed");
    ObstacleRotSpeed = json.Float("obstacle_rot_speed");
    if (json.IsUndefined("obstacles")) return;
    json.ForEachIfAny("obstacles", [&](const Json& element, const std::string& path) {
        auto segment = std::make_shared<Line>(JsonReader(element, path), LineType::obstacle);
        Obstacles.emplace_back(ObstacleSpeed, ObstacleRotSpeed, std::move(segment), MidlineY);
    });
}

}  // namespace qv
