/*
 * Plays complete matches between a scripted first player and each kind of opponent, and checks the
 * ball after each step. MatchDriver seeds the shared random source, builds match and bot, then
 * repeats one cycle per frame: advance the clock, apply the referee's rules, let the first side
 * act, update the match and check it. Its own random source decides frame lengths and the first
 * player's moves. One test runs many seeds over nine arenas and adds up a tally; the other plays a
 * seed twice and compares the final states.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>

#include "sim/BotManager.h"
#include "sim/GamePhysics.h"
#include "sim/QVBotB.h"
#include "sim/QVBotC.h"
#include "tests/sim/RunningMatch.h"

namespace qv {
namespace {

namespace C = QVConstants;

// Stands in for the arena: plays the first player with its own chance, kicks off, grants extra time and ends the
// match, and checks every frame.
class MatchDriver {
public:
    // Totals are added up over as many matches as share one tally. Hitches count the frames that
    // were longer than 1/60 second.
    struct Tally {
        int matches = 0;
        long frames = 0;
        long hitches = 0;
        int goals = 0;
        std::map<int, int> boostersUsed;
    };

    // The first player draws from a source of its own, so its choices and the frame lengths do not
    // use up draws of the shared Random that is seeded here. Random must be seeded before the
    // match and the bot are built.
    MatchDriver(std::uint64_t seed, int arena, C::TestGroups botType) : player(seed * 7919 + 1) {
        Random::Seed(seed);
        std::vector<int> p1Boosters, p2Boosters;
        for (int slot = 0; slot < 4; ++slot) {
            // Each seed moves four places along the list, so successive seeds work through it.
            // Seed 1 gives indexes 4 to 7 to the first player and 11 to 14 to the second, each
            // wrapped to the size of the list.
            p1Boosters.push_back(fixture::AllBoosters[(seed * 4 + slot) % fixture::AllBoosters.size()]);
            p2Boosters.push_back(fixture::AllBoosters[(seed * 4 + slot + 7) % fixture::AllBoosters.size()]);
        }
        GroupParams group;
        group.BotType = botType;
        // The two curve settings follow the seed's divisors, so all four combinations occur: seed
        // 1 has neither, 2 the first, 3 the second and 6 both.
        group.WallCurveEnabled = seed % 2 == 0;
        group.EasyCurveEnabled = seed % 3 == 0;
        match = std::make_unique<MatchData>(
            fixture::MakeMatch(arena, p1Boosters, p2Boosters, seed % 5 == 0 ? 250 : 800 + (seed % 9) * 400, group));
        const auto emote = [](C::EmojiType, float) {};
        if (botType == C::TestGroups::c) {
            bot = std::make_unique<QVBotC>(*match, emote);
        } else if (botType == C::TestGroups::b) {
            bot = std::make_unique<QVBotB>(*match, emote);
        } else {
            bot = std::make_unique<QVBotA>(*match, emote);
        }
    }

    void Play(Tally& tally) {
        MatchData& m = *match;
        MatchHelper::StartMatch(m, bot.get(), Now());
        while (m.Status != GameStatus::ended) {
            const float dt = NextFrameTime(tally);
            clock.Advance(std::chrono::duration<double, std::milli>(dt * 1000.0));
            const double now = Now();
            // The referee goes first, so a kick-off that is due happens before the first side
            // moves, and a match whose time is up ends without another step.
            Referee(now);
            if (m.Status == GameStatus::ended) break;
            PlayFirstSide(now);
            const GameStatus before = m.Status;
            // The opponent may raise a shield after the ball has moved in the same frame.
            shieldsBeforeStep = {GamePhysics::State().P1Shield.has_value(), GamePhysics::State().P2Shield.has_value()};
            MatchHelper::Update(m, bot.get(), dt, now);
            Check(before, now, tally);
            m.CleanFiredActs();
            ++tally.frames;
            // A failed ASSERT in Check only leaves Check, so the failure has to be looked up here
            // to stop the match.
            if (::testing::Test::HasFailure()) return;
        }
        // The result is 1 when the first player won, 2 when the second did and 0 for a draw.
        bot->GameOver(m.P1.Score > m.P2.Score ? 1 : m.P1.Score < m.P2.Score ? 2 : 0);
        ++tally.matches;
        for (int id : m.P1.UsedBoosters) ++tally.boostersUsed[id];
        for (int id : m.P2.UsedBoosters) ++tally.boostersUsed[id];
    }

    /// The final state, bit for bit.
    std::vector<std::uint32_t> Fingerprint() const {
        const MatchData& m = *match;
        std::vector<std::uint32_t> bits;
        for (float value : {m.BallPosition.x, m.BallPosition.y, m.BallSpeed.x, m.BallSpeed.y, m.BallRotationSpeed,
                            m.P1.PowerBarSize, m.P2.PowerBarSize, m.Stad.MidlineY}) {
            // Copying the bits makes the comparison exact: even a difference in the last place, or
            // 0 against -0, tells two runs apart.
            std::uint32_t word;
            std::memcpy(&word, &value, sizeof word);
            bits.push_back(word);
        }
        bits.push_back(static_cast<std::uint32_t>(m.P1.Score));
        bits.push_back(static_cast<std::uint32_t>(m.P2.Score));
        bits.push_back(static_cast<std::uint32_t>(m.EndsAt - m.StartedAt));
        return bits;
    }

private:
    double Now() const { return C::GetEpochTimeMS(); }

    float NextFrameTime(Tally& tally) {
        // If draws are spread evenly from 0 to 1, about one frame in a hundred is a hitch. Half of
        // those last 1/30 second, three in ten 0.05 and two in ten 0.1.
        const float u = player.Value();
        if (u > 0.01f) return 1 / 60.0f;
        ++tally.hitches;
        return u > 0.005f ? 1 / 30.0f : u > 0.002f ? 0.05f : 0.1f;
    }

    void Referee(double now) {
        MatchData& m = *match;
        // KickOff puts the match back in play and moves EndsAt by the pause, so the checks below
        // already use the later end. Until then the kickoff status keeps the match from ending.
        if (m.Status == GameStatus::kickoff && now >= m.GoaledAt + 4000) MatchHelper::KickOff(m, bot.get());
        if (m.Status != GameStatus::inplay || now < m.EndsAt) return;
        // A level score extends the match once and makes the ball 1.2 times faster at both limits.
        // When time runs out again, the match ends even if the score is still level.
        if (m.P1.Score == m.P2.Score && !m.ExtraTimeUsed) {
            m.ExtraTimeUsed = true;
            m.EndsAt += m.Stad.ExtraTime * 1000;
            m.Stad.BallMinSpeed *= 1.2f;
            m.Stad.BallMaxSpeed *= 1.2f;
            m.AddNewFiredAction(FiredAction::go_extra_time);
            return;
        }
        m.Status = GameStatus::ended;
    }

    void PlayFirstSide(double now) {
        MatchData& m = *match;
        if (m.Status != GameStatus::inplay) return;
        // In about one frame in 250 the first slot that is not -1 is tried. The break follows
        // whether or not the booster was accepted, so at most one is tried per frame.
        if (player.Value() < 0.004f) {
            for (int id : m.P1.SelectedBoosters) {
                if (id == -1) continue;
                bool used = false;
                MatchHelper::UseBooster(m, id, BlockTypes::p1, used);
                break;
            }
        }
        const Vec2 ball = m.BallPosition;
        const Vec2 v = m.BallSpeed;
        // A stroke is drawn only when the side has no bar and the ball is coming towards its goal
        // from no more than 200 past the midline. The chance is drawn last, so frames ruled out
        // earlier use no draw for it.
        if (m.P1.Block || ball.y > m.Stad.MidlineY + 200 || v.y >= 0 || player.Value() > 0.08f) return;
        const float lead = player.Range(0.05f, 0.3f);
        // The stroke is aimed where the ball will be 0.05 to 0.3 seconds ahead, give or take 80
        // sideways. A ball at y 500 moving at -700 with a lead of 0.2 gives y 360. The clamp keeps
        // the centre 20 inside the side's own half.
        Vec2 center = ball + v * lead + Vec2{player.Range(-80.0f, 80.0f), 0};
        center.y = std::clamp(center.y, 20.0f, m.Stad.MidlineY - 20);
        const float angle = player.Range(-0.5f, 0.5f);
        // Strokes are 100 to 320 long, so some fall short of the shortest bar and some exceed the
        // longest, and both length limits are exercised.
        const float half = player.Range(50.0f, 160.0f);
        const Vec2 along{std::cos(angle) * half, std::sin(angle) * half};
        MatchHelper::Block(m, center - along, center + along, LineType::p1block, now, player.Range(20.0f, 200.0f));
    }

    void Check(GameStatus before, double now, Tally& tally) {
        const MatchData& m = *match;
        const Vec2 p = m.BallPosition;
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(m.BallSpeed.x) &&
                    std::isfinite(m.BallSpeed.y) && std::isfinite(m.BallRotationSpeed));
        // GoaledAt equals this frame's time only when the goal fell in this step. The ball then
        // lies beyond the goal line, so the check against the field's edges below has to be
        // skipped.
        if (before == GameStatus::inplay && m.Status == GameStatus::kickoff && m.GoaledAt == now) {
            ++tally.goals;
            CheckMouth();
            return;
        }
        if (m.Status != GameStatus::inplay) return;
        ASSERT_TRUE(p.x >= 0 && p.x <= m.Stad.Width && p.y >= 0 && p.y <= m.Stad.Height)
            << "ball at " << p.x << ", " << p.y;
    }

    // The centre crossed the goal line between the posts, and no shield closed that mouth.
    void CheckMouth() {
        const MatchData& m = *match;
        const StadiumData& stad = m.Stad;
        const bool bottom = m.BallPosition.y < 0;
        const float lineY = bottom ? 0 : stad.Height;
        const Vec2 from = GamePhysics::LastMoveStart();
        const Vec2 to = m.BallPosition;
        // A move that ends on a post may already leave the centre a hair beyond the line.
        const bool crossedNow = bottom ? from.y >= 0 : from.y <= stad.Height;
        // Finds x where the move meets the goal line. Moving from {300, 10} to {320, -10} crosses
        // y 0 halfway, at x 310. If the move already began beyond the line, its starting x is used
        // instead.
        const float x = crossedNow ? from.x + (to.x - from.x) * ((lineY - from.y) / (to.y - from.y)) : from.x;
        const float left = bottom ? stad.Wall3->end.x : stad.Wall5->end.x;
        const float right = bottom ? stad.Wall4->start.x : stad.Wall6->start.x;
        EXPECT_TRUE(x > left && x < right) << "goal at x " << x << " beside the mouth " << left << " to " << right;
        EXPECT_FALSE(bottom ? shieldsBeforeStep.first : shieldsBeforeStep.second);
    }

    // Declared first, so the clock exists before the match and the bot are built and outlives
    // both. The bot comes last and is destroyed before the match.
    ManualClock clock;
    RandomSource player;
    std::pair<bool, bool> shieldsBeforeStep;
    std::unique_ptr<MatchData> match;
    std::unique_ptr<QVBotBase> bot;
};

constexpr C::TestGroups Opponents[] = {C::TestGroups::a, C::TestGroups::b, C::TestGroups::c};

TEST(WholeMatch, ThousandsOfSeededMatchesKeepTheBallInPlay) {
    ASSERT_TRUE(BotManager::Instance().LoadBotConfig());
    MatchDriver::Tally tally;
    // 100 seeds, nine arenas and three opponents make 2700 matches. The seed and arena in the
    // failure message are enough to replay one, together with the opponent.
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        for (int arena = 1; arena <= 9; ++arena) {
            for (C::TestGroups opponent : Opponents) {
                MatchDriver(seed, arena, opponent).Play(tally);
                ASSERT_FALSE(HasFailure()) << "seed " << seed << ", arena " << arena;
            }
        }
    }
    std::cout << tally.matches << " matches, " << tally.frames << " frames, " << tally.hitches << " hitches, "
              << tally.goals << " goals\nboosters used:";
    for (const auto& [id, count] : tally.boostersUsed) std::cout << " " << id << "x" << count;
    std::cout << "\n";
    // Each known booster must have been used at least once, otherwise the run would say nothing
    // about it.
    EXPECT_EQ(tally.boostersUsed.size(), fixture::AllBoosters.size());
    EXPECT_GT(tally.goals, tally.matches);
}

TEST(WholeMatch, TheSameSeedGivesTheSameMatch) {
    ASSERT_TRUE(BotManager::Instance().LoadBotConfig());
    for (std::uint64_t seed : {42, 43}) {
        for (int arena = 1; arena <= 9; ++arena) {
            for (C::TestGroups opponent : Opponents) {
                MatchDriver::Tally tally;
                MatchDriver first(seed, arena, opponent);
                first.Play(tally);
                // The second driver is built only after the first has finished, because its
                // constructor seeds the shared Random again. Interleaving the two would mix their
                // draws.
                MatchDriver second(seed, arena, opponent);
                second.Play(tally);
                EXPECT_EQ(first.Fingerprint(), second.Fingerprint()) << "seed " << seed << ", arena " << arena;
            }
        }
    }
}

}  // namespace
}  // namespace qv
