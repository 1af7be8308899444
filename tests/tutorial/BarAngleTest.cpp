#include <gtest/gtest.h>

#include <cmath>

#include "model/MatchData.h"
#include "tests/sim/MatchFixture.h"
#include "tutorial/TutorialController.h"

namespace qv::testing {
namespace {

/// The direction a ball moving along `in` leaves a bar at angle `alpha` (radians) in.
Vec2 Reflect(Vec2 in, float alpha) {
    const Vec2 along{std::cos(alpha), std::sin(alpha)};
    const Vec2 normal{-along.y, along.x};
    return in - 2 * glm::dot(in, normal) * normal;
}

// The scripted bar is the mirror that turns the ball from where it comes towards the step's target.
TEST(BarAngle, TheScriptedBarSendsTheBallToTheTarget) {
    struct Case {
        Vec2 ball, aim, target;
    };
    const Case cases[] = {
        {{442, 700}, {442, 500}, {620.5f, 1595}},  // straight down, to the mouth's right end
        {{200, 650}, {260, 480}, {299.5f, 1595}},  // from the left, to just inside the left end
        {{700, 600}, {640, 450}, {0, 1595}},       // from the right, to the far left wall's end
        {{300, 500}, {330, 420}, {442, 1595}},     // to the middle of the goal
    };
    for (const Case& c : cases) {
        MatchData m = fixture::MakeMatch(1);
        m.BallPosition = c.ball;
        const float alpha = TutorialController::GetBlockAngle(m, c.aim, c.target);
        const Vec2 out = Reflect(glm::normalize(c.aim - c.ball), alpha);
        const Vec2 wanted = glm::normalize(c.target - c.aim);
        EXPECT_NEAR(glm::dot(out, wanted), 1, 1e-4) << c.aim.x << "," << c.aim.y;
    }
}

}  // namespace
}  // namespace qv::testing
