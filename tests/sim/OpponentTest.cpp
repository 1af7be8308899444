/*
 * Checks the computer opponent: when it plays boosters, when and where it places bars, how goals
 * change its skills, and how the difficulty table picks a row. Most tests put a match in play on a
 * hand-driven clock, set the ball and the last collision directly, call Update on the bot and then
 * read what it left in match.P2. The ball is set again before each Update in the loops, so only
 * time and random draws change between frames. BotManager is one shared instance, so tests that
 * load their own table load the default one again at the end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "sim/BotManager.h"
#include "sim/GamePhysics.h"
#include "sim/QVBotB.h"
#include "sim/QVBotC.h"
#include "tests/sim/RunningMatch.h"

namespace qv {
namespace {

using fixture::RunningMatch;
namespace C = QVConstants;

void NoEmote(C::EmojiType, float) {}

// The use times are tested as bounds because they depend on random draws. Random is seeded before
// the match and the bot are built, so the seed of a failing pass reproduces the same schedule.
TEST(Opponent, BoosterScheduleHoldsBoostersBack) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        Random::Seed(seed);
        MatchData m = fixture::MakeMatch(1);
        const QVBotA bot(m, NoEmote);
        for (int id : fixture::AllBoosters) EXPECT_GE(bot.BoosterUseTime(static_cast<BoosterTypes>(id)), 6);
        EXPECT_GE(bot.BoosterUseTime(BoosterTypes::extra_time), 51);
        EXPECT_LE(bot.BoosterUseTime(BoosterTypes::extra_time), 59);
        EXPECT_GE(bot.BoosterUseTime(BoosterTypes::field_shrinker), 51);
    }
}

// The opponent's booster turn, run many times at one moment of the match.
struct BoosterTurns : RunningMatch {
    // The boosters go into the fourth argument, which makes them the second player's. The base
    // starts the match without a bot, and the bot is built afterwards because its constructor
    // takes the finished match.
    explicit BoosterTurns(std::vector<int> boosters) : RunningMatch(1, {}, {}, std::move(boosters)) {
        bot = std::make_unique<QVBotA>(match, NoEmote);
    }
    // The clock stands still here, so each turn sees the same Now() and only the random draws
    // differ. Many turns make a booster with a small chance per turn show up in the list.
    std::vector<int> Played(int turns = 200) {
        for (int turn = 0; turn < turns; ++turn) bot->Update(match, Now());
        return match.P2.UsedBoosters;
    }
    // As a member of the derived struct, the bot is destroyed before the match it was built on.
    std::unique_ptr<QVBotBase> bot;
};

TEST(Opponent, DoubleGoalLateWhenTrailingAndNeverWhenLeading) {
    BoosterTurns late({9, 3});
    late.Advance(59500);
    // EndsAt is set after the advance, since it counts from the new Now(): nine seconds remain
    // while the opponent trails 0 to 1.
    late.match.EndsAt = late.Now() + 9000;
    late.match.P1.Score = 1;
    late.Ball({442, 300}, {0, 700});
    EXPECT_EQ(late.Played(), (std::vector<int>{9, 3}));

    // With the opponent ahead 1 to 0, none of the three held boosters may be used, although 9 and
    // 3 are both played in the trailing case above.
    BoosterTurns leading({9, 3, 4});
    leading.Advance(58000);
    leading.match.P2.Score = 1;
    EXPECT_TRUE(leading.Played().empty());
}

TEST(Opponent, MudAndSmokeAreNeverPlayed) {
    BoosterTurns turns({16, 18});
    turns.Advance(59000);
    // Ten times the usual number of turns is run, so that even a small chance of playing either
    // booster would be likely to show.
    EXPECT_TRUE(turns.Played(2000).empty());
}

TEST(Opponent, OnlyTheFirstQualifyingSlotIsConsidered) {
    BoosterTurns turns({4, 5});
    turns.Advance(59500);
    // Seeding after the match and bot exist fixes the draws made by the turns themselves. The loop
    // stops at the first booster used, so the list shows what the first successful turn chose: 4,
    // although 5 is also held.
    Random::Seed(11);
    for (int turn = 0; turn < 100 && turns.match.P2.UsedBoosters.empty(); ++turn) {
        turns.bot->Update(turns.match, turns.Now());
    }
    EXPECT_EQ(turns.match.P2.UsedBoosters, std::vector<int>{4});
}

TEST(Opponent, EnlargeOrDoubleGoalByWhereTheBallWouldCross) {
    struct Case {
        float crossAt;
        int booster;
        bool played;
    };
    // The goal mouth is 357 wide and centred in a field 884 wide, so its left post is at 263.5. An
    // eighth of the mouth, 44.625, to either side gives crossings at about 218.9, outside the
    // post, and 308.1, inside it.
    const float left = (884 - 357) / 2.0f;
    for (const Case c :
         {Case{left - 357 / 8.0f, 8, true}, Case{left + 357 / 8.0f, 8, false}, Case{left + 357 / 8.0f, 9, true}}) {
        BoosterTurns turns({c.booster});
        turns.Advance(59500);
        turns.match.P1.Score = 1;
        turns.match.EndsAt = turns.Now() + 30000;
        // The value is written through the match because the bot's Config() refers to this same
        // object.
        turns.match.P2.BotConfig->ResponseTime = 1;
        const float y = 0.2f * 1595;
        // The ball starts at y 319 with a vertical speed of -319, so it reaches y 0 after one
        // second. In that second it moves 100 to the left, which brings it from crossAt + 100 to
        // exactly crossAt.
        turns.Ball({c.crossAt + 100, y}, {-100 * 1.0f, -y});
        EXPECT_EQ(!turns.Played(400).empty(), c.played) << c.crossAt << " " << c.booster;
    }
}

TEST(Opponent, DrawsNothingWhileTheBallIsInvisible) {
    RunningMatch r;
    QVBotA bot(r.match, NoEmote);
    bot.StartGame(r.Now());
    r.Advance(5000);
    r.match.ActiveBoosters.emplace_back(BlockTypes::p1, BoosterTypes::invisibility, r.Now());
    QVCollision wall;
    wall.LineType = LineType::wall;
    // A recorded wall hit with an old speed change gives the bot a bounce to react to. Without it
    // the first loop could end without a bar for a reason other than the invisible ball.
    r.match.SetLastCollision(wall);
    r.match.LastBallSpeedChangedAt = r.Now() - 3000;
    for (int frame = 0; frame < 300; ++frame) {
        r.Ball({442, 1300}, {0, 700});
        bot.Update(r.match, r.Now());
        r.Advance(16);
    }
    EXPECT_FALSE(r.match.P2.Block);
    // The same frames are repeated with the booster gone. The bar that now appears shows that the
    // invisibility was what held the bot back in the first loop.
    r.match.ActiveBoosters.clear();
    for (int frame = 0; frame < 300 && !r.match.P2.Block; ++frame) {
        r.Ball({442, 1300}, {0, 700});
        bot.Update(r.match, r.Now());
        r.Advance(16);
    }
    EXPECT_TRUE(r.match.P2.Block);
}

TEST(Opponent, NoBarBeforeTheFirstBounceWithAResponseTime) {
    RunningMatch r;
    QVBotA bot(r.match, NoEmote);
    bot.StartGame(r.Now());
    r.Advance(3000);
    // No collision has been recorded, and neither the clock nor the ball moves between these 200
    // updates, so the bot gets many draws in the state before the first bounce.
    for (int frame = 0; frame < 200; ++frame) {
        r.Ball({442, 1300}, {0, 700});
        bot.Update(r.match, r.Now());
    }
    EXPECT_FALSE(r.match.P2.Block);
}

TEST(Opponent, WeakOpponentsAimBesideTheGoal) {
    // The limit lies between these two values: 300 still counts as weak and 301 does not.
    for (const auto& [trophy, weak] : {std::pair{300, true}, {301, false}}) {
        for (int bar = 0; bar < 20; ++bar) {
            RunningMatch r;
            r.match.P2.Trophy = trophy;
            QVBotA bot(r.match, NoEmote);
            bot.StartGame(r.Now());
            // RunningMatch seeds Random with 7 each time, so the starting moment is the only thing
            // that differs between the 20 bars: 3000 ms for the first, 4900 ms for the last.
            r.Advance(3000 + bar * 100);
            QVCollision wall;
            wall.LineType = LineType::wall;
            r.match.SetLastCollision(wall);
            r.match.LastBallSpeedChangedAt = r.Now() - 3000;
            for (int frame = 0; frame < 500 && !r.match.P2.Block; ++frame) {
                r.Ball({442, 1300}, {0, 700});
                bot.Update(r.match, r.Now());
                r.Advance(16);
            }
            ASSERT_TRUE(r.match.P2.Block);
            const Vec2 target = bot.Target();
            // The posts stand at 263.5 and 620.5. A weak opponent aims at the goal line but
            // outside them; the other aims either between them or at half the midline's height.
            if (weak) {
                EXPECT_EQ(target.y, 0);
                EXPECT_TRUE(target.x <= 263.5f || target.x >= 620.5f) << target.x;
            } else {
                EXPECT_TRUE(target.y == r.match.Stad.MidlineY / 2 || (target.x > 263.5f && target.x < 620.5f));
            }
        }
    }
}

TEST(Opponent, TutorialScriptPlacesTheBar) {
    RunningMatch r;
    QVBotA bot(r.match, NoEmote);
    bot.SetTutorialActive(true);
    bot.SetNextActForTutorial(true, true, {442, 0}, 0.5f);
    bot.StartGame(r.Now());
    r.Advance(2000);
    QVCollision wall;
    wall.LineType = LineType::wall;
    r.match.SetLastCollision(wall);
    r.match.LastBallSpeedChangedAt = r.Now() - 1000;
    const Vec2 ball{442, 1250};
    const Vec2 v{100, 700};
    r.Ball(ball, v);
    bot.Update(r.match, r.Now());
    ASSERT_TRUE(r.match.P2.Block);
    const BlockData& bar = *r.match.P2.Block;
    EXPECT_FLOAT_EQ(bar.Length, 210);
    EXPECT_NEAR(bar.AngularSpeed, 0.35f, 1e-6f);
    const Vec2 center = (bar.Line->start + bar.Line->end) * 0.5f;
    // The bar is centred where the ball will be after 0.35 seconds, plus 36 units along its path.
    // From {442, 1250} at {100, 700} that is {477, 1495} plus about {5.1, 35.6}, so roughly
    // {482.1, 1530.6}.
    const Vec2 expected = ball + v * 0.35f + glm::normalize(v) * 36.0f;
    EXPECT_NEAR(center.x, expected.x, 0.01f);
    EXPECT_NEAR(center.y, expected.y, 0.01f);

    RunningMatch low;
    QVBotA waiting(low.match, NoEmote);
    waiting.SetTutorialActive(true);
    low.Advance(2000);
    low.match.SetLastCollision(wall);
    low.match.LastBallSpeedChangedAt = low.Now() - 1000;
    // The ball is at y 1100 here instead of 1250 and no act has been set, so the single update
    // leaves the side without a bar.
    low.Ball({442, 1100}, v);
    waiting.Update(low.match, low.Now());
    EXPECT_FALSE(low.match.P2.Block);
}

TEST(Opponent, MissingSkillsPlayAtOneHalf) {
    Json json = fixture::MatchJson(1);
    // A string stands where the settings object belongs. The skills then come out as 0.5, and
    // comparing addresses shows that the bot uses the settings held in the match rather than a
    // copy.
    json["m"]["p2"]["bot_config"] = "undefined";
    MatchData m(json, "me", {});
    const QVBotA bot(m, NoEmote);
    ASSERT_TRUE(m.P2.BotConfig);
    EXPECT_EQ(&bot.Config(), &*m.P2.BotConfig);
    EXPECT_FLOAT_EQ(bot.Config().ResponseTime, 0.5f);
    EXPECT_FLOAT_EQ(bot.Config().HandPrecision, 0.5f);
}

TEST(Opponent, GoalsAdjustSkillsAndMayEmote) {
    RunningMatch r;
    int emotes = 0;
    QVBotA bot(r.match, [&](C::EmojiType emote, float delay) {
        ++emotes;
        EXPECT_EQ(emote, C::EmojiType::angry);
        EXPECT_TRUE(delay >= 1 && delay <= 2);
    });
    for (int goal = 0; goal < 100; ++goal) {
        r.match.P1.Score = 3;
        r.match.P2.Score = 1;
        bot.Goal(r.match, BlockTypes::p1, r.Now());
    }
    // A hundred goals conceded at 3 to 1 leave the precision at 0.9. Emotes come by chance, so
    // their number is only bounded, while the callback checks the kind and the delay of each one.
    EXPECT_FLOAT_EQ(bot.Config().HandPrecision, 0.9f);
    EXPECT_TRUE(emotes > 10 && emotes < 60) << emotes;
}

TEST(DifficultyTable, NearestRowWithTiesToTheEarlier) {
    BotManager& table = BotManager::Instance();
    ASSERT_TRUE(table.LoadBotConfig(R"({"config": [{"key": "0.1_0.2_0.3_0.4_0.5", "value": "1000"},
                                                    {"key": "0.6_0.7_0.2_0.5_0.9", "value": "1500"}]})"));
    // 1250 is 250 away from both rows, so the earlier one wins; 1251 is 251 from the first and 249
    // from the second, so the second wins. The key is split at its underscores into five strings.
    EXPECT_EQ(table.GetBotConfig(1250)[0], "0.1");
    EXPECT_EQ(table.GetBotConfig(1251)[4], "0.9");
    EXPECT_EQ(table.GetBotConfig(-200).size(), 5u);
    EXPECT_EQ(table.GetBotConfig(-200)[0], "0.1");
    EXPECT_EQ(table.GetBotConfig(20000000), std::vector<std::string>{""});
    // Each refused load has a different cause: a repeated key, no rows, a value that is not a
    // number, and text that is not JSON. The lookup after them shows that the earlier table is
    // still in use.
    EXPECT_FALSE(table.LoadBotConfig(R"({"config": [{"key": "a", "value": "1"}, {"key": "a", "value": "2"}]})"));
    EXPECT_FALSE(table.LoadBotConfig(R"({"config": []})"));
    EXPECT_FALSE(table.LoadBotConfig(R"({"config": [{"key": "a", "value": "many"}]})"));
    EXPECT_FALSE(table.LoadBotConfig("not json"));
    EXPECT_EQ(table.GetBotConfig(1251)[4], "0.9");
    EXPECT_TRUE(table.LoadBotConfig());
}

TEST(DifficultyTable, ThirdOpponentWeakensWithItsLead) {
    ASSERT_TRUE(BotManager::Instance().LoadBotConfig(R"({"config": [
        {"key": "0.9_0.1_0.2_0.3_0.9", "value": "2000"},
        {"key": "0.5_0.1_0.2_0.3_0.9", "value": "1500"},
        {"key": "0.2_0.1_0.2_0.3_0.9", "value": "1000"}]})"));
    RunningMatch r;
    r.match.P2.BotConfig->ActualTrophy = 2000;
    QVBotC bot(r.match, NoEmote);
    EXPECT_FLOAT_EQ(bot.HandPrecision(), 0.9f);
    EXPECT_FLOAT_EQ(bot.MaxResponseTime(), 0.3f);
    const auto goal = [&](int p1, int p2, BlockTypes scorer) {
        r.match.P1.Score = p1;
        r.match.P2.Score = p2;
        bot.Goal(r.match, scorer, r.Now());
        return bot.HandPrecision();
    };
    // A lead of one moves the bot from the row for 2000 to the one for 1500, and a lead of two to
    // the one for 1000. When the lead shrinks to one, the precision returns to 0.5, and it stays
    // there at 2 to 2.
    EXPECT_FLOAT_EQ(goal(0, 1, BlockTypes::p2), 0.5f);
    EXPECT_FLOAT_EQ(goal(0, 2, BlockTypes::p2), 0.2f);
    EXPECT_FLOAT_EQ(goal(1, 2, BlockTypes::p1), 0.5f);
    EXPECT_FLOAT_EQ(goal(2, 2, BlockTypes::p1), 0.5f);
    EXPECT_TRUE(BotManager::Instance().LoadBotConfig());
}

TEST(DifficultyTable, ThirdOpponentWaitsAfterAKickOffAndThroughAPause) {
    ASSERT_TRUE(BotManager::Instance().LoadBotConfig());
    RunningMatch r;
    QVBotC bot(r.match, NoEmote);
    bot.StartGame(r.Now());
    r.match.KickoffedAt = r.Now();
    bot.KickOff(r.Now());
    // These frames cover one second after the kick-off. The second loop starts five seconds later
    // and covers one more, yet still yields no bar, because Unpause was given 1e6, far more than
    // the time that passes.
    for (int frame = 0; frame < 100; ++frame) {
        r.Ball({442, 1300}, {0, 700});
        bot.Update(r.match, r.Now());
        r.Advance(10);
    }
    EXPECT_FALSE(r.match.P2.Block);
    bot.Unpause(1e6);
    r.Advance(5000);
    for (int frame = 0; frame < 100; ++frame) {
        r.Ball({442, 1300}, {0, 700});
        bot.Update(r.match, r.Now());
        r.Advance(10);
    }
    EXPECT_FALSE(r.match.P2.Block);
}

}  // namespace
}  // namespace qv
