#include <fmt/core.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/QVConstants.h"
#include "frame/SceneManager.h"
#include "model/Credentials.h"
#include "model/UserDataManager.h"
#include "net/WSAPI.h"
#include "server/Game.h"
#include "server/Server.h"
#include "tests/support/AnswerMutator.h"
#include "tests/support/GameHarness.h"

namespace qv {
namespace {

using QVConstants::NavigationType;
using QVConstants::NotifType;

constexpr const char* Me = "ronja";
// Wall-clock time one case may take before it counts as hung.
constexpr auto CaseLimit = std::chrono::seconds(90);

UserDataManager& Store() {
    return *UserDataManager::Instance();
}

bool InMenu(GameHarness& game) {
    const WSAPI* socket = WSAPI::Instance();
    return socket && socket->LoggedIn && SceneManager::Instance() &&
           SceneManager::Instance()->CurrentScene == SceneManager::MainScene &&
           game.SceneNames() == std::vector<std::string>{"MainScene"};
}

/// Taps the control if it comes within reach in `limit` seconds: a damaged record may rightly leave it out.
bool TapIfThere(GameHarness& game, const std::string& path, float limit = 4) {
    if (!game.Until([&] { return game.CanReach(path); }, limit)) return false;
    game.Tap(path);
    game.Seconds(1);
    return true;
}

/// Puts away whatever stands over the battle page, as a player would, until its battle button can be touched.
::testing::AssertionResult BackToBattlePage(GameHarness& game) {
    static const char* const closers[] = {"RewardsPopup/Claim", "DailyBonusPopup/Close", "AlertPopup/Btn1",
                                          "CampaignSuggestionPopup/Close", "GameEndPopup/Home"};
    for (int tries = 0; tries < 30; ++tries) {
        if (game.Until([&] { return InMenu(game) && game.CanReach("BattlePage/BattleActive"); }, 1))
            return ::testing::AssertionSuccess();
        bool tapped = false;
        for (const char* closer : closers)
            if (!tapped && game.CanReach(closer)) {
                game.Tap(closer);
                tapped = true;
            }
        if (!tapped && game.CanReach("RewardsPopup/TapArea")) {
            game.Tap("RewardsPopup/TapArea");
            tapped = true;
        }
        if (!tapped && game.CanReach("Footer/Tab1")) {
            game.Tap("Footer/Tab1");
            tapped = true;
        }
        if (!tapped) game.Ui().Back();
        game.Seconds(0.5f);
    }
    try {
        game.Ui().Reach("BattlePage/BattleActive");
    } catch (const UiFailure& failure) {
        return ::testing::AssertionFailure() << failure.what();
    }
    return ::testing::AssertionFailure() << "the menu is not the only scene";
}

void Navigate(NavigationType type) {
    NotificationCenter::Post(nullptr, NotifType::NavigateToMenu, std::vector<int>{static_cast<int>(type)});
}

// What opens the screens that show each answer, from the battle page.
void OpenShop(GameHarness& game) {
    TapIfThere(game, "Footer/Tab2");
    game.Seconds(1.5f);
    // The day's free box shows box rewards.
    if (TapIfThere(game, "ShopPage/booster_box_small/FreeBtn", 2)) game.Seconds(3);
}

void OpenShopPurchase(GameHarness& game) {
    TapIfThere(game, "Footer/Tab2");
    game.Seconds(1.5f);
    if (TapIfThere(game, "ShopPage/booster_box/CostBtn") && TapIfThere(game, "AlertPopup/Btn1")) game.Seconds(3);
}

void OpenInventory(GameHarness& game) {
    TapIfThere(game, "Footer/Tab0");
    game.Seconds(1.5f);
}

void OpenBoosters(GameHarness& game) {
    OpenInventory(game);
    // An empty slot, tapped, offers the boosters held.
    if (TapIfThere(game, "InventoryPage/Slot0")) TapIfThere(game, "InventoryPage/Booster4");
}

void OpenSkins(GameHarness& game) {
    OpenInventory(game);
    if (!TapIfThere(game, "InventoryPage/ChangeBarBtn")) return;
    TapIfThere(game, "BarSelectPopup/Skin24/Buy");
    TapIfThere(game, "BarSelectPopup/Close");
}

void OpenSkills(GameHarness& game) {
    OpenInventory(game);
    if (!TapIfThere(game, "InventoryPage/UpgradeBtn")) return;
    TapIfThere(game, "SkillUpgradePopup/Skill0/UpgradeBtn");
    if (TapIfThere(game, "SkillUpgradePopup/Reset")) TapIfThere(game, "AlertPopup/Btn1");
}

void OpenNickname(GameHarness& game) {
    if (!TapIfThere(game, "BattlePage/Header/Profile")) return;
    if (!TapIfThere(game, "ProfilePopup/Rename")) return;
    TapIfThere(game, "ChangeNicknamePopup/NewNickname");
    game.Type("Ronja Fox");
    TapIfThere(game, "ChangeNicknamePopup/Submit");
    game.Seconds(1);
}

void OpenMissions(GameHarness& game) {
    if (!TapIfThere(game, "Missions")) return;
    game.Seconds(2);
    if (TapIfThere(game, "DailyMissionsPopup/Mission1/ClaimBtn")) game.Seconds(3);
}

void SkipMission(GameHarness& game) {
    if (!TapIfThere(game, "Missions")) return;
    game.Seconds(2);
    if (TapIfThere(game, "DailyMissionsPopup/Mission3/SkipBtn")) TapIfThere(game, "AlertPopup/Btn1");
    game.Seconds(1);
}

void OpenAnnouncements(GameHarness& game) {
    WSAPI::Instance()->GetAnnouncements();
    if (!game.Until([&] { return game.Ui().Exists("NotifCenterPopup"); }, 4)) return;
    game.Seconds(1);
    // A line read can be deleted; the gift of the third shows box rewards.
    if (TapIfThere(game, "NotifCenterPopup/Announcement1"))
        TapIfThere(game, "NotifCenterPopup/Announcement1/DeleteBtn");
    if (TapIfThere(game, "NotifCenterPopup/Announcement2/Btn")) game.Seconds(3);
}

void OpenFriends(GameHarness& game) {
    Navigate(NavigationType::friends_popup);
    game.Seconds(2);
    TapIfThere(game, "FriendsPopup/Friend/DeleteBtn");
}

void OpenLeague(GameHarness& game) {
    if (!TapIfThere(game, "League")) return;
    game.Seconds(1);
    TapIfThere(game, "LeaderboardPopup/Tabs/Tab2");
    if (TapIfThere(game, "LeaderboardPopup/Page2/Ranked")) game.Seconds(1);
}

void OpenDailyBonus(GameHarness& game) {
    // The day's bonus greets the player at the menu's entry; claimed, it shows its rewards.
    if (TapIfThere(game, "DailyBonusPopup/ClaimBtn")) game.Seconds(3);
}

/// A match as far as its start, given up at once for the result screen.
void OpenMatch(GameHarness& game) {
    if (!TapIfThere(game, "BattlePage/BattleActive")) return;
    // A picker of boosters may stand before the search.
    game.Seconds(1);
    if (game.CanReach("PreMatchBoosterPopup/Slot0")) game.Ui().TapAt({540, 1880});
    if (!game.Until([&] { return game.CanReach("PauseButton"); }, 30)) return;
    game.Seconds(2);
    game.Tap("PauseButton");
    TapIfThere(game, "RetreatPopup/Retreat", 3);
    game.Until([&] { return game.CanReach("GameEndPopup/Home"); }, 15);
    game.Seconds(1);
}

void OpenMenu(GameHarness&) {}

void OpenEverything(GameHarness& game) {
    OpenShop(game);
    TapIfThere(game, "Footer/Tab0");
    game.Seconds(1);
    TapIfThere(game, "Footer/Tab1");
}

struct Case {
    const char* kind;
    void (*open)(GameHarness&);
    /// A new device that registers, rather than a player who has come back.
    bool newcomer = false;
    /// Whether the day's bonus and the shop's free gift wait; otherwise they are taken, so that their popups do not
    /// stand in the way.
    bool bonusDue = false;
    bool giftDue = false;
    /// Boosters, slots and trophies for the inventory's screens; they would bring the booster picker before a match.
    bool stocked = false;
    /// The Error that the game rightly logs when it refuses the answer, if any.
    const char* refusal = nullptr;
    /// A balance that the answer sets, taken out of it in place of the seeded damage: the player's must not read as
    /// none.
    const char* balance = nullptr;
};

const Case Cases[] = {
    {"pre_register", OpenMenu, true},
    {"check_device", OpenMenu, true},
    {"register", OpenMenu, true},
    {"params", OpenEverything},
    {"arenas", OpenEverything},
    {"items", OpenEverything},
    {"products", OpenShop},
    {"boxes", OpenShop},
    {"skill_levels", OpenEverything},
    {"group_params", OpenMatch},
    {"leagues", OpenLeague},
    {"db_rewards", OpenDailyBonus, false, true},
    {"login", OpenMenu},
    {"my_profile", OpenEverything},
    {"league_data", OpenLeague},
    {"player_profile", OpenLeague},
    {"claim_db", OpenDailyBonus, false, true},
    {"claim_mission", OpenMissions},
    {"skip_mission", SkipMission},
    {"get_announcements", OpenAnnouncements},
    {"act_announcement", OpenAnnouncements},
    {"delete_announcement", OpenAnnouncements},
    {"get_friends", OpenFriends},
    {"claim_daily_gift", OpenShop, false, false, true},
    {"purchase", OpenShopPurchase},
    {"select_booster", OpenBoosters, false, false, false, true},
    {"buy_skin", OpenSkins, false, false, false, true},
    {"upgrade_skill", OpenSkills, false, false, false, true},
    {"reset_skills", OpenSkills, false, false, false, true},
    {"delete_friend", OpenFriends},
    {"change_nickname", OpenNickname},
    {"pre_match", OpenMatch},
    // A report the game cannot read ends the match as one that got no answer.
    {"post_match", OpenMatch, false, false, false, false, "The match report got no answer"},
    {"pre_match", OpenMatch, false, false, false, false, nullptr, "coin"},
    {"skip_mission", SkipMission, false, false, false, false, nullptr, "gem"},
    {"buy_skin", OpenSkins, false, false, false, true, nullptr, "coin"},
    {"buy_skin", OpenSkins, false, false, false, true, nullptr, "gem"},
    {"upgrade_skill", OpenSkills, false, false, false, true, nullptr, "u_coin"},
    {"reset_skills", OpenSkills, false, false, false, true, nullptr, "gem"},
    {"reset_skills", OpenSkills, false, false, false, true, nullptr, "skill_points"},
};

/// The player's balance that an answer's key sets.
int Balance(std::string_view key) {
    const QVProfile* profile = Store().Profile();
    if (!profile) return 0;
    if (key == "gem") return profile->Gem;
    if (key == "skill_points") return profile->SkillPoints;
    return profile->Coin;
}

std::string CaseName(const Case& c) {
    return c.balance ? fmt::format("{}_without_{}", c.kind, c.balance) : std::string(c.kind);
}

std::uint64_t BaseSeed() {
    const char* given = std::getenv("QUORVEX_SEED");
    return given ? std::strtoull(given, nullptr, 10) : 14;
}

/// Ends the program, with the case named, when a case runs past its time: a hang must not hold the run for ever.
class Watchdog {
public:
    Watchdog(std::string what, std::chrono::seconds limit)
        : thread([this, what = std::move(what), limit] {
              std::unique_lock lock(mutex);
              if (!ended.wait_for(lock, limit, [this] { return done; })) {
                  std::fprintf(stderr, "hung past %lld s: %s\n", static_cast<long long>(limit.count()), what.c_str());
                  std::abort();
              }
          }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex);
            done = true;
        }
        ended.notify_all();
        thread.join();
    }

private:
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::thread thread;
};

/// A player who has played past the tutorial, with a friend, gems and coins, a finished mission and the welcome
/// announcements, whose device holds their login.
void SeasonedPlayer(GameHarness& game, const Case& c) {
    server::Game& server = game.Server().GetGame();
    server::Player kai = server.NewPlayer("kai", "Kai");
    kai.trophy = 40;
    kai.friends = {Me};
    server.PutPlayer(kai);
    server::Player me = server.NewPlayer(Me, "Ronja");
    me.totalMatch = 8;
    me.gem = 500;
    me.coin = 5000;
    me.friends = {"kai"};
    me.skillPoints = 20;
    const std::int64_t now = game.Clock().UnixMs() / 1000;
    if (!c.bonusDue) {
        me.dbStreak = 1;
        me.dbLastDay = now / 86400;
    }
    if (!c.giftDue) me.giftAvailableAt = now + 86400;
    if (c.stocked) {
        me.trophy = me.bestTrophy = 300;
        me.boosterSlotCount = 3;
        me.selectedBoosters = {-1, -1, -1};
        me.AddItem(3, 5);
        me.AddItem(4, 2);
    }
    if (!me.missions.empty()) me.missions[0].completed = me.missions[0].target;
    if (me.missions.size() > 2) me.missions[2].templateIndex = 8;
    server.PutPlayer(me);
    Store().SetLoginCredentials(Credentials(Me, server.IssueToken(Me)));
}

/// A new device names its player until the server takes the name; a refused answer leaves the entry to try again.
bool Register(GameHarness& game) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (WSAPI::Instance() && WSAPI::Instance()->LoggedIn) break;
        if (!game.Until([&] { return game.CanReach("Button") || (WSAPI::Instance() && WSAPI::Instance()->LoggedIn); },
                        20))
            return false;
        if (WSAPI::Instance() && WSAPI::Instance()->LoggedIn) break;
        game.Seconds(1.5f);
        if (attempt == 0) {
            game.Tap("Entry/Mask/NicknameInput");
            game.Type("Ronja");
        }
        game.Tap("Button");
        game.Until([] { return WSAPI::Instance() && WSAPI::Instance()->LoggedIn; }, 10);
    }
    if (!game.Until([] { return WSAPI::Instance() && WSAPI::Instance()->LoggedIn; }, 10)) return false;
    for (QVConstants::TutorialType step : QVConstants::ALL_TUTORIALS) Store().CompleteTutorial(step);
    return true;
}

class DamagedAnswers : public ::testing::TestWithParam<std::size_t> {};

// Each kind of answer is damaged as it comes in, and the screen that shows it is opened. The game may refuse what it
// cannot read, but it must not fall over or stall, and the battle page must stay within reach afterwards.
TEST_P(DamagedAnswers, LeaveTheGameStandingOnTheScreenThatShowsThem) {
    const Case& c = Cases[GetParam()];
    const std::uint64_t base = BaseSeed();
    const std::uint64_t seed = base * 1000 + GetParam();
    auto mutator = std::make_shared<AnswerMutator>(seed, c.kind, 1, c.balance ? c.balance : "");
    const std::string name = fmt::format("{} with seed {} (QUORVEX_SEED={})", CaseName(c), seed, base);
    SCOPED_TRACE(name);
    {
        const Watchdog watchdog(name, CaseLimit);
        GameHarness::Options options;
        options.seed = seed;
        options.mutator = mutator;
        GameHarness game(options);
        if (c.refusal)
            game.ExpectErrors(
                [refusal = std::string(c.refusal)](std::string_view line) { return line.ends_with(refusal); });
        if (!c.newcomer) SeasonedPlayer(game, c);
        const bool entered = c.newcomer ? Register(game) : game.Until([&] { return InMenu(game); }, 40);
        ASSERT_TRUE(entered) << "the menu never opened\n" << mutator->Done();
        // The starter campaign greets a player soon after the menu opens, over whatever stands.
        if (game.Until([&] { return game.CanReach("CampaignSuggestionPopup/Close"); }, 5))
            game.Tap("CampaignSuggestionPopup/Close");
        // The day's bonus is left standing for the cases that open it.
        if (!c.bonusDue) {
            ASSERT_TRUE(BackToBattlePage(game)) << "the battle page never came\n" << mutator->Done();
        }
        c.open(game);
        EXPECT_TRUE(BackToBattlePage(game)) << "the battle page was lost\n" << mutator->Done();
        if (c.balance) {
            EXPECT_GT(Balance(c.balance), 0) << "the answer without it emptied the balance";
        }
    }
    EXPECT_GT(mutator->Damaged(), 0) << "no such answer came, so nothing was tried";
    if (HasFailure()) std::printf("%s failed with:\n%s", name.c_str(), mutator->Done().c_str());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DamagedAnswers, ::testing::Range<std::size_t>(0, std::size(Cases)),
                         [](const ::testing::TestParamInfo<std::size_t>& info) { return CaseName(Cases[info.param]); });

}  // namespace
}  // namespace qv
