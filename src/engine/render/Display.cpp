/*
 * Holds one shared scale; zero, negative or NaN values leave it unchanged.
 */
#include "engine/render/Display.h"

namespace qv::Display {
namespace {
float pixelScale = 1;
}

void SetPixelScale(float scale) {
    if (scale > 0) pixelScale = scale;
}

float PixelScale() {
    return pixelScale;
}

}  // namespace qv::Display
