#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "frame/SceneManager.h"
#include "model/UserDataManager.h"
#include "net/WSAPI.h"
#include "server/Server.h"
#include "tests/support/GameHarness.h"

namespace qv {
namespace {

constexpr const char* NicknameField = "Entry/Mask/NicknameInput";

bool LoggedIn() {
    const WSAPI* socket = WSAPI::Instance();
    return socket && socket->LoggedIn;
}

/// A device that has never played: it is asked for a nickname, registers with it and plays under it.
TEST(NewPlayer, NamesItselfAndEntersTheGame) {
    GameHarness game;

    // The entry slides in once the server has said it does not know the device.
    ASSERT_TRUE(game.Until([&] { return game.SceneNames() == std::vector<std::string>{"LaunchScene"}; }))
        << "the launch screen never stood alone";
    ASSERT_TRUE(game.Until([&] { return game.CanReach("Button"); }, 15)) << "the nickname entry never came in";
    game.Seconds(1.5f);
    EXPECT_FALSE(game.Ui().TextOf("NickNameDesc").empty());
    EXPECT_EQ(game.Ui().ScreenFaults(), std::vector<std::string>{});

    game.Tap(NicknameField);
    game.Type("Ronja");
    EXPECT_EQ(game.Ui().TextOf(NicknameField), "Ronja");
    game.Tap("Button");

    ASSERT_TRUE(game.Until(LoggedIn, 20)) << "the client never logged in";
    const Credentials* credentials = UserDataManager::Instance()->LoginCredentials();
    ASSERT_TRUE(credentials && credentials->UId);
    const auto stored = game.Server().GetGame().GetPlayer(*credentials->UId);
    ASSERT_TRUE(stored) << "the server does not know the client's player " << *credentials->UId;
    EXPECT_EQ(stored->nickname, "Ronja");

    // The menu takes over from here once the game has its main scene to show.
    if (!game.GetEngine().GetLayouts().Has(SceneManager::MainScene)) return;
    ASSERT_TRUE(game.Until([&] { return SceneManager::Instance()->CurrentScene == SceneManager::MainScene; }, 20));
    ASSERT_TRUE(game.Until([&] { return game.SceneNames() == std::vector<std::string>{"MainScene"}; }));
}

}  // namespace
}  // namespace qv
