#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/SceneManager.h"
#include "menu/widgets/QVSwitch.h"
#include "model/Credentials.h"
#include "model/LeagueData.h"
#include "model/LeagueUser.h"
#include "model/QVProfile.h"
#include "model/UserDataManager.h"
#include "net/WSAPI.h"
#include "server/Game.h"
#include "server/Server.h"
#include "tests/support/GameHarness.h"

namespace qv {
namespace {

using QVConstants::NavigationType;
using QVConstants::NotifType;

constexpr const char* Me = "ronja";

UserDataManager& Store() {
    return *UserDataManager::Instance();
}

server::Game& Server(GameHarness& game) {
    return game.Server().GetGame();
}

/// The player as the server keeps it now.
server::Player Stored(GameHarness& game) {
    return Server(game).GetPlayer(Me).value();
}

/// What the settings drop-down of the battle page asks for.
void Navigate(NavigationType type) {
    NotificationCenter::Post(nullptr, NotifType::NavigateToMenu, std::vector<int>{static_cast<int>(type)});
}

bool InMenu(GameHarness& game) {
    const WSAPI* socket = WSAPI::Instance();
    return socket && socket->LoggedIn && SceneManager::Instance()->CurrentScene == SceneManager::MainScene &&
           game.SceneNames() == std::vector<std::string>{"MainScene"};
}

/// Whether the control at `path` comes within a finger's reach in `limit` seconds, and why not.
::testing::AssertionResult Reaches(GameHarness& game, const std::string& path, float limit = 10) {
    if (game.Until([&] { return game.CanReach(path); }, limit)) return ::testing::AssertionSuccess();
    try {
        game.Ui().Reach(path);
    } catch (const UiFailure& failure) {
        return ::testing::AssertionFailure() << path << " never came within reach: " << failure.what();
    }
    return ::testing::AssertionSuccess();
}

/// Waits until the control can be touched, then taps it.
void TapWhenThere(GameHarness& game, const std::string& path, float limit = 10) {
    ASSERT_TRUE(Reaches(game, path, limit));
    game.Tap(path);
}

/// Waits until nothing of `popup` stands any more.
bool Gone(GameHarness& game, const std::string& popup) {
    return game.Until([&] { return !game.Ui().Exists(popup); }, 10);
}

/// Taps through the reward presentation and claims what it shows.
void PutAwayRewards(GameHarness& game) {
    ASSERT_TRUE(game.Until([&] { return game.Ui().Exists("RewardsPopup"); })) << "no rewards were presented";
    for (int tap = 0; tap < 15 && !game.CanReach("RewardsPopup/Claim"); ++tap) {
        if (game.CanReach("RewardsPopup/TapArea")) game.Tap("RewardsPopup/TapArea");
        game.Seconds(4);
    }
    game.Tap("RewardsPopup/Claim");
    ASSERT_TRUE(Gone(game, "RewardsPopup"));
}

std::size_t AnnouncementCount() {
    const auto& announcements = Store().Profile()->Announcements;
    return announcements ? announcements->size() : 0;
}

// A player who has played eight matches, which counts as the tutorial finished, with a friend, gems for a swap, a
// finished mission and the welcome announcements. Another player owns a social account of their own.
TEST(OwnPopups, APlayerLooksAfterTheirAccountByTapsAlone) {
    GameHarness::Options options;
    options.social = SocialIdentity{"fb-ronja", "fb-token", "Ronja", {{"fb-kai", "Kai"}}};
    GameHarness game(options);
    server::Player kai = Server(game).NewPlayer("kai", "Kai");
    kai.trophy = 40;
    kai.friends = {Me};
    Server(game).PutPlayer(kai);
    server::Player me = Server(game).NewPlayer(Me, "Ronja");
    me.totalMatch = 8;
    me.gem = 500;
    me.friends = {"kai"};
    ASSERT_GE(me.missions.size(), 3u);
    me.missions[0].completed = me.missions[0].target;
    // A rare mission, which may be swapped.
    me.missions[2].templateIndex = 8;
    Server(game).PutPlayer(me);
    Store().SetLoginCredentials(Credentials(Me, Server(game).IssueToken(Me)));

    // First day: the bonus waits at the menu's entry.
    ASSERT_TRUE(game.Until([&] { return InMenu(game); }, 30)) << "the menu never opened";
    TapWhenThere(game, "DailyBonusPopup/ClaimBtn");
    ASSERT_TRUE(Gone(game, "DailyBonusPopup"));
    EXPECT_EQ(Stored(game).dbStreak, 1);
    game.Seconds(3);

    // Missions: the finished one is claimed, a rare one swapped for gems after the question.
    TapWhenThere(game, "Missions");
    ASSERT_TRUE(Reaches(game, "DailyMissionsPopup"));
    game.Seconds(2);
    TapWhenThere(game, "DailyMissionsPopup/Mission1/ClaimBtn");
    ASSERT_TRUE(game.Until([&] { return Stored(game).missions[0].claimed; })) << "the finished mission was not claimed";
    const int gems = Stored(game).gem;
    // The rewards are presented, and a tap puts them away.
    game.Seconds(3);
    PutAwayRewards(game);
    TapWhenThere(game, "DailyMissionsPopup/Mission3/SkipBtn");
    TapWhenThere(game, "AlertPopup/Btn1");
    ASSERT_TRUE(game.Until([&] { return Stored(game).gem < gems; })) << "no mission was swapped";
    EXPECT_NE(Stored(game).missions[2].templateIndex, 8) << "the swap kept the same mission";
    game.Seconds(1);
    TapWhenThere(game, "DailyMissionsPopup/Close");
    ASSERT_TRUE(Gone(game, "DailyMissionsPopup"));

    // Announcements: the welcome line is read, the detailed one opened, the gift claimed and the line deleted.
    // As the drop-down's entry does, the announcements are fetched first, and their arrival opens the centre.
    ASSERT_FALSE(Store().Profile()->Announcements);
    WSAPI::Instance()->GetAnnouncements();
    ASSERT_TRUE(game.Until([&] { return AnnouncementCount() == 3; })) << "the welcome announcements never came";
    TapWhenThere(game, "NotifCenterPopup/Announcement1");
    ASSERT_TRUE(game.Until([&] { return Stored(game).announcements[0].acted; })) << "the line was not read";
    TapWhenThere(game, "NotifCenterPopup/Announcement2/Btn");
    TapWhenThere(game, "NotifCenterDetailedNotifPopup/OkBtn");
    ASSERT_TRUE(Gone(game, "NotifCenterDetailedNotifPopup"));
    TapWhenThere(game, "NotifCenterPopup/Announcement3/Btn");
    PutAwayRewards(game);
    EXPECT_TRUE(Stored(game).announcements[2].acted);
    TapWhenThere(game, "NotifCenterPopup/Announcement1/DeleteBtn");
    ASSERT_TRUE(game.Until([&] { return AnnouncementCount() == 2; })) << "nothing was deleted";
    EXPECT_TRUE(game.Until([&] { return !game.CanReach("NotifCenterPopup/Announcement1"); }));
    TapWhenThere(game, "NotifCenterPopup/Close");
    ASSERT_TRUE(Gone(game, "NotifCenterPopup"));

    // The league board's friends page opens Kai's profile; the player's own one offers the new nickname.
    TapWhenThere(game, "League");
    TapWhenThere(game, "LeaderboardPopup/Tabs/Tab2");
    TapWhenThere(game, "LeaderboardPopup/Page2/Ranked");
    ASSERT_TRUE(game.Until([&] { return game.Ui().Exists("ProfilePopup"); })) << "no profile opened";
    EXPECT_EQ(game.Ui().TextOf("ProfilePopup/Ribbon/Title"), "KAI");
    EXPECT_FALSE(game.CanReach("ProfilePopup/Rename")) << "another player's nickname cannot be changed";
    TapWhenThere(game, "ProfilePopup/Close");
    ASSERT_TRUE(Gone(game, "ProfilePopup"));
    TapWhenThere(game, "LeaderboardPopup/Close");
    ASSERT_TRUE(Gone(game, "LeaderboardPopup"));
    TapWhenThere(game, "BattlePage/Header/Profile");
    TapWhenThere(game, "ProfilePopup/Rename");
    TapWhenThere(game, "ChangeNicknamePopup/NewNickname");
    game.Type("Ronja Fox");
    TapWhenThere(game, "ChangeNicknamePopup/Submit");
    ASSERT_TRUE(game.Until([&] { return Stored(game).nickname == "RONJA FOX"; })) << "the nickname never changed";
    ASSERT_TRUE(game.Until([&] { return game.Ui().TextOf("ProfilePopup/Ribbon/Title") == "RONJA FOX"; }));
    TapWhenThere(game, "ProfilePopup/Close");
    ASSERT_TRUE(Gone(game, "ProfilePopup"));

    // Settings: the music goes off, and the social account is linked.
    Navigate(NavigationType::settings_popup);
    TapWhenThere(game, "SettingsPopup/music/Switch");
    EXPECT_FALSE(Store().Settings().Music);
    TapWhenThere(game, "SettingsPopup/FBLinkBtn");
    ASSERT_TRUE(game.Until([&] { return !Stored(game).social.empty(); }, 20)) << "never linked";
    ASSERT_TRUE(game.Until([&] { return game.CanReach("SettingsPopup/FBUnLinkBtn"); }, 20));
    TapWhenThere(game, "SettingsPopup/Close");
    ASSERT_TRUE(Gone(game, "SettingsPopup"));

    // Friends: Kai is deleted.
    Navigate(NavigationType::friends_popup);
    TapWhenThere(game, "FriendsPopup/Friend/DeleteBtn");
    ASSERT_TRUE(game.Until([&] { return Stored(game).friends.empty(); }));
    ASSERT_TRUE(game.Until([&] { return game.Ui().Exists("FriendsPopup/NoFriendsPanel"); }));
    EXPECT_FALSE(game.Ui().Exists("FriendsPopup/Friend"));
    TapWhenThere(game, "FriendsPopup/Close");
    ASSERT_TRUE(Gone(game, "FriendsPopup"));

    // The next day: the music is still off and the second bonus waits.
    game.Clock().Advance(std::chrono::hours(25));
    game.Restart();
    ASSERT_TRUE(game.Until([&] { return InMenu(game); }, 30)) << "the menu never opened again";
    EXPECT_FALSE(Store().Settings().Music);
    TapWhenThere(game, "DailyBonusPopup/ClaimBtn");
    ASSERT_TRUE(game.Until([&] { return Stored(game).dbStreak == 2; }));
    game.Seconds(4);

    // Promoted to the second league, and back with league coins won meanwhile: the ladder climbs to the new
    // league and keeps it, and the standing climbs over the rivals passed.
    {
        server::Player promoted = Stored(game);
        promoted.league.league = 2;
        Server(game).PutPlayer(promoted);
    }
    game.Restart();
    ASSERT_TRUE(game.Until([&] { return Store().LeagueData.has_value(); }, 30)) << "no league data came";
    // Matches are played on the match page; their league coins are what the menu's entry is handed.
    constexpr int Won = 100000;
    Store().LeagueDeltaCoin = Won;
    ASSERT_TRUE(game.Until([&] { return InMenu(game); }, 30)) << "the menu never opened a third time";
    ASSERT_TRUE(game.Until([&] { return game.Ui().Exists("LeagueListPopup"); })) << "no ladder after the promotion";
    ASSERT_TRUE(game.Until([&] { return game.Ui().Exists("LeaderboardRankUpdatePopup"); })) << "no climb was shown";
    ASSERT_TRUE(game.Until([&] { return !game.Ui().Exists("LeaderboardRankUpdatePopup"); }, 20))
        << "the climb never closed";
    const auto& standing = Store().LeagueData->UserLeague.Data;
    ASSERT_FALSE(standing.empty());
    EXPECT_EQ(standing.front().UId, Me) << "the coins lift the player to the top of the group";
    EXPECT_EQ(standing.front().DeltaCoin, Won) << "the coins are added once";
    ASSERT_TRUE(game.Until([&] { return Store().LastLeagueId() == 2; }, 20)) << "the new league was not kept";
    TapWhenThere(game, "LeagueListPopup/Close");
    ASSERT_TRUE(Gone(game, "LeagueListPopup"));

    // Another account: the social account now belongs to Moss, so linking offers the choice, and the game comes
    // back as Moss.
    server::Player moss = Server(game).NewPlayer("moss", "Moss");
    Server(game).PutPlayer(moss);
    Navigate(NavigationType::settings_popup);
    ASSERT_TRUE(Reaches(game, "SettingsPopup/FBUnLinkBtn"));
    const auto* music = game.Ui().Find("SettingsPopup/music/Switch").Get<QVSwitch>();
    EXPECT_TRUE(music && !music->IsActive()) << "the music switch forgot it is off";
    TapWhenThere(game, "SettingsPopup/FBUnLinkBtn");
    ASSERT_TRUE(game.Until([&] { return Stored(game).social.empty(); }));
    Server(game).LinkSocial("fb", "fb-ronja", "moss");
    TapWhenThere(game, "SettingsPopup/FBLinkBtn", 20);
    TapWhenThere(game, "AccountSelectPopup/Account", 20);
    ASSERT_TRUE(game.Until([&] { return InMenu(game) && Store().Profile() && Store().Profile()->UId == "moss"; }, 40))
        << "the game never came back as the chosen account";
}

}  // namespace
}  // namespace qv
