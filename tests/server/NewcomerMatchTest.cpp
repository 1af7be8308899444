#include "tests/server/ServerFixture.h"

namespace qv::server::test {
namespace {

using NewcomerMatchTest = ServerTest;

// The first three matches carry the tutorial: a calm opponent with no boosters and no skills; from the fourth on
// the opponent is the usual one, boosters included.
TEST_F(NewcomerMatchTest, TheFirstThreeOpponentsAreCalmAndCarryNoBoosters) {
    const Account account = Seed([](Player& p) { p.coin = 100000; });
    auto ws = Login(account);
    for (int match = 1; match <= 4; ++match) {
        SCOPED_TRACE(match);
        const Json p2 = Ok(ws->Call("pre_match", {{"arena", 1}}))["match"]["m"]["p2"];
        const bool newcomer = match <= 3;
        EXPECT_EQ(p2["selected_boosters"].empty(), newcomer);
        EXPECT_EQ(p2["bot_config"]["can_target"] == 0.0, newcomer);
        if (!newcomer) continue;
        EXPECT_EQ(p2["bot_config"]["hand_precision"], 0.2);
        for (const Json& skill : p2["skill_levels"]) EXPECT_EQ(skill["level"], 0) << skill["skill_type"];
    }
}

}  // namespace
}  // namespace qv::server::test
