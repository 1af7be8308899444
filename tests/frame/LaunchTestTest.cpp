#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "frame/LaunchTest.h"
#include "tests/frame/FrameFixture.h"

namespace qv::testing {
namespace {

class LaunchTestTest : public FrameTest {};

TEST_F(LaunchTestTest, DriftsTheBackgroundByTheFrameTime) {
    Node& scene = engine->AddScene("Launch");
    Picture& space = scene.AddChild("space").Add<Picture>();
    LaunchTest& drift = scene.AddChild("drift").Add<LaunchTest>();
    drift.SpaceMat = space;
    Frames();
    const Vec2 before = space.uvOffset;
    Frames(4, 0.05f);
    EXPECT_NEAR(space.uvOffset.x - before.x, 0.02f, 1e-6f);
    EXPECT_NEAR(space.uvOffset.y - before.y, 0.002f, 1e-7f);

    // Once the background is gone the drift has nothing to move and must not fail.
    scene.Find("space")->Destroy();
    Frames(2, 0.05f);
}

}  // namespace
}  // namespace qv::testing
