/*
 * Scrolls a picture's texture by adding to its offset on each update, and does nothing without a
 * picture.
 */
#include "frame/LaunchTest.h"

#include "engine/ui/Picture.h"

namespace qv {

void LaunchTest::Update(float seconds) {
    Picture* picture = SpaceMat.Get();
    if (!picture) return;
    picture->uvOffset += Vec2(seconds / 10, seconds / 100);
}

}  // namespace qv
