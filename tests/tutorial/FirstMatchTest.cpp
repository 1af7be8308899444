#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "model/GroupParams.h"
#include "model/UserDataManager.h"
#include "tests/tutorial/Newcomer.h"

namespace qv::testing {
namespace {

using QVConstants::TestGroups;

TEST(FirstMatch, OneSeed) {
    for (TestGroups bot : {TestGroups::a}) {
        GameHarness game({.seed = 3});
        Newcomer player(game);
        ASSERT_TRUE(player.NameItself("Ronja"));
        UserDataManager::Instance()->GroupParams()->BotType = bot;
        player.PlayOn(400);
        fmt::print("seen {} matches {} free play in {} over {}\n", player.Seen(), player.Matches(),
                   player.FreePlayMatch(), player.TutorialOver());
    }
}

}  // namespace
}  // namespace qv::testing
