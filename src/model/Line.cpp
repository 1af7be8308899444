/*
 * Reads the two end points of a segment; the caller supplies its type.
 */
#include "model/Line.h"

#include "model/JsonRead.h"

namespace qv {

Line::Line(const JsonReader& json, LineType type)
    : start(json.Float("sx"), json.Float("sy")), end(json.Float("ex"), json.Float("ey")), lt(type) {}

}  // namespace qv
