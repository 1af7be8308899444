/*
 * Turns a polygon's corners into the edge lines that bound it.
 */
#include "model/CollidableObject.h"

namespace qv {

std::vector<LineRef> Area::Lines() const {
    const LineType type = at == AreaType::ice ? LineType::icelimit : LineType::mudlimit;
    std::vector<LineRef> lines;
    lines.reserve(vertices.size());
    for (size_t j = 0; j < vertices.size(); ++j) {
        // The modulo closes the polygon: three corners give the edges 0-1, 1-2 and 2-0.
        lines.push_back(MakeLine(vertices[j], vertices[(j + 1) % vertices.size()], type));
    }
    return lines;
}

}  // namespace qv
