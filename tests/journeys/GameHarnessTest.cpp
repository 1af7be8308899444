#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/GameHarness.h"

namespace qv {
namespace {

// A fault the game logs must fail the journey, even when the journey itself saw nothing wrong.
TEST(GameHarness, FailsTheTestOnALoggedError) {
    EXPECT_NONFATAL_FAILURE(
        {
            GameHarness game;
            game.Frames(2);
            Log::Error("the goal has no net");
        },
        "logged as an error: the goal has no net");
}

}  // namespace
}  // namespace qv
