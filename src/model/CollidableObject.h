#pragma once

#include <boost/describe/enum.hpp>

#include <vector>

#include "model/Line.h"

namespace qv {

enum class AreaType { none = 0, ice = 1, mud = 2 };
BOOST_DESCRIBE_ENUM(AreaType, none, ice, mud)

/// A closed polygon: the last corner joins the first.
struct Area {
    std::vector<Vec2> vertices;
    AreaType at = AreaType::none;

    Area() = default;
    Area(std::vector<Vec2> vertices, AreaType type) : vertices(std::move(vertices)), at(type) {}

    /// Fresh edges, corner j to corner j + 1: `icelimit` for ice, `mudlimit` for anything else.
    std::vector<LineRef> Lines() const;
};

/// A circular collider: the cannons.
struct Circle {
    Vec2 Center{0, 0};
    float Radius = 0;
    LineType Lt = LineType::none;

    Circle() = default;
    Circle(float radius, Vec2 center, LineType type) : Center(center), Radius(radius), Lt(type) {}
};

enum class CollidableType { line = 0, circle = 1, area = 2 };
BOOST_DESCRIBE_ENUM(CollidableType, line, circle, area)

/// One entry of a collider list: a segment, a circle or an area, as `CType` says.
struct CollidableObject {
    CollidableType CType = CollidableType::line;
    LineRef Ln;
    Circle Circ;
    qv::Area Area;

    CollidableObject() = default;
    CollidableObject(CollidableType type, LineRef line) : CType(type), Ln(std::move(line)) {}
    CollidableObject(CollidableType type, Circle circle) : CType(type), Circ(circle) {}
    CollidableObject(CollidableType type, qv::Area area) : CType(type), Area(std::move(area)) {}
};

}  // namespace qv
