/*
 * Replaces the global allocation functions with counting ones and plays long matches against a bot
 * to check that ordinary frames leave the heap alone. Counting is on just around
 * MatchHelper::Update, so bar placement, event cleanup and the assertions stay out of the count.
 * Frames that queue an event or give the bot a new bar may allocate and are not judged.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "sim/QVBotB.h"
#include "sim/QVBotC.h"
#include "tests/sim/RunningMatch.h"

// The replacement pair below is matched, but GCC cannot see that through inlined library code.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<bool> counting = false;
std::atomic<long> allocations = 0;
}  // namespace

// Counts what the rules allocate while a test asks.
void* operator new(std::size_t size) {
    if (counting) ++allocations;
    // malloc may return null for size 0, while operator new must return a valid pointer or throw.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace qv {
namespace {

TEST(Allocation, QuietFramesAllocateNothing) {
    long quietFrames = 0;
    for (int arena : {3, 4, 8}) {
        fixture::RunningMatch r(arena, {}, {}, fixture::AllBoosters);
        MatchData& m = r.match;
        QVBotB bot(m, [](QVConstants::EmojiType, float) {});
        m.EndsAt = 1e300;
        for (int frame = 0; frame < 20000; ++frame) {
            r.Advance(1000 / 60.0);
            const double now = r.Now();
            if (m.Status == GameStatus::kickoff) MatchHelper::KickOff(m, &bot);
            if (!m.P1.Block && m.BallSpeed.y < 0 && m.BallPosition.y < m.Stad.MidlineY) {
                const Vec2 at{m.BallPosition.x, std::max(m.BallPosition.y - 150, 40.0f)};
                MatchHelper::Block(m, at - Vec2{100, 10}, at + Vec2{100, 10}, LineType::p1block, now, 100);
            }
            const bool hadBar = m.P2.Block.has_value();
            const double barCreated = hadBar ? m.P2.Block->CreatedAt : 0;
            allocations = 0;
            counting = true;
            MatchHelper::Update(m, &bot, 1 / 60.0f, now);
            counting = false;
            // A bar that replaces an older one shows up only through its CreatedAt, as has_value
            // is true before and after.
            const bool newBar = m.P2.Block && (!hadBar || m.P2.Block->CreatedAt != barCreated);
            if (m.FiredActions.empty() && !newBar) {
                ++quietFrames;
                ASSERT_EQ(allocations, 0) << "arena " << arena << ", frame " << frame;
            }
            m.CleanFiredActs();
        }
    }
    // Three arenas of 20000 frames make 60000, so over half must be quiet for the zero count to
    // mean anything.
    EXPECT_GT(quietFrames, 30000);
}

}  // namespace
}  // namespace qv
