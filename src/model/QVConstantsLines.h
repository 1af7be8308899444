#pragma once

#include "frame/QVConstants.h"
#include "model/Line.h"

/// The constants that are segments of the field; they need the segment record, so they live beside it.
namespace qv::QVConstants {

inline const Line P1_LAVA_CRACK{P1_LAVA_CRACK_START, P1_LAVA_CRACK_END, LineType::p1lava};
inline const Line P2_LAVA_CRACK{P2_LAVA_CRACK_START, P2_LAVA_CRACK_END, LineType::p2lava};

}  // namespace qv::QVConstants
