#pragma once

/// What the window tells the rest of the drawing code about itself. Main thread only.
namespace qv::Display {

/// Window pixels per screen pixel: 0.5 for a 540 wide window. 1 until a window opens.
void SetPixelScale(float scale);
float PixelScale();

}  // namespace qv::Display
