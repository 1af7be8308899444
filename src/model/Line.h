#pragma once

#include <boost/describe/enum.hpp>

#include <memory>

#include "engine/core/Math.h"

namespace qv {

class JsonReader;

/// What a segment, circle or area stands for; the ball step reacts by it.
enum class LineType {
    none = 0,
    wall = 1,
    obstacle = 2,
    p1block = 3,
    p2block = 4,
    p1cannon = 5,
    p2cannon = 6,
    icelimit = 7,
    mudlimit = 8,
    ice = 9,
    mud = 10,
    p1lava = 11,
    p2lava = 12,
};
BOOST_DESCRIBE_ENUM(LineType, none, wall, obstacle, p1block, p2block, p1cannon, p2cannon, icelimit, mudlimit, ice, mud,
                    p1lava, p2lava)

/// A segment in field units. Walls, obstacles and bars are shared (`LineRef`) between the match record and the
/// colliders, so moving one moves the other.
struct Line {
    Vec2 start{0, 0};
    Vec2 end{0, 0};
    LineType lt = LineType::none;

    Line() = default;
    Line(Vec2 start, Vec2 end, LineType type = LineType::none) : start(start), end(end), lt(type) {}
    Line(float sx, float sy, float ex, float ey, LineType type) : start(sx, sy), end(ex, ey), lt(type) {}
    /// The wire form {"sx", "sy", "ex", "ey"}; a coordinate that is absent reads as 0.
    Line(const JsonReader& json, LineType type);
};

using LineRef = std::shared_ptr<Line>;

inline LineRef MakeLine(Vec2 start, Vec2 end, LineType type) {
    return std::make_shared<Line>(start, end, type);
}

}  // namespace qv
