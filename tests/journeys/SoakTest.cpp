#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Textures.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/text/Fonts.h"
#include "engine/tween/Tweens.h"
#include "frame/NotificationCenter.h"
#include "net/HTTPAPI.h"
#include "tests/support/GameHarness.h"
#include "tests/support/MenuWay.h"

namespace qv {
namespace {

constexpr int Matches = 50;
/// Fifty matches at sixty frames a second would take minutes under the sanitizers; at a slow device's rate they take
/// a sixth of the frames.
constexpr float Frame = 1.0f / 10;
/// Seconds over which the tweens are counted after the first match and the last.
constexpr float Window = 10;

/// What a long evening of play must not pile up.
struct Figures {
    int objects = 0, tweens = 0, observers = 0, textures = 0;
    bool operator==(const Figures&) const = default;
};

std::string Show(const Figures& f) {
    return fmt::format("objects {}, tweens {}, observers {}, textures {} (besides {} of glyphs, {} of pictures)",
                       f.objects, f.tweens, f.observers, f.textures, Fonts::AtlasPageCount(),
                       HTTPAPI::Instance()->DownloadedSpriteCount());
}

class Soak : public ::testing::Test {
protected:
    /// The battle page's idle animations come and go, so tweens count at their fewest over a few seconds. Two caches
    /// keep what they make for the run and are left out of the textures: the glyph atlas, a page more each time the
    /// glyphs drawn so far fill it, and the pictures downloaded for opponents, one per address.
    Figures Count(float window) {
        int tweens = game.GetEngine().GetTweens().Count();
        for (float spent = 0; spent < window; spent += Frame) {
            game.Frames();
            tweens = std::min(tweens, game.GetEngine().GetTweens().Count());
        }
        return {Object::LiveCount(), tweens, NotificationCenter::Instance()->ObserverTotal(),
                Textures::Count() - Fonts::AtlasPageCount() - HTTPAPI::Instance()->DownloadedSpriteCount()};
    }

    void PlayOne(int number) {
        SCOPED_TRACE(fmt::format("match {}", number));
        std::string why;
        ASSERT_TRUE(menuway::PlayOneMatch(game, why)) << why;
    }

    GameHarness game{GameHarness::Options{.frameSeconds = Frame}};
};

TEST_F(Soak, FiftyMatchesInARowLeaveNothingBehind) {
    ASSERT_TRUE(menuway::EnterAsPlayer(game, "Soak"));
    // Boosters that the missions would hand out on the way are owned and chosen from the start, so that the first
    // match already shows the battle page as every later one does.
    ASSERT_TRUE(menuway::ReadyForManyMatches(game));
    game.Seconds(3);

    PlayOne(1);
    if (HasFatalFailure()) return;
    const Figures first = Count(Window);
    std::string history = "after match 1: " + Show(first);
    Figures last = first;
    for (int number = 2; number <= Matches; ++number) {
        PlayOne(number);
        if (HasFatalFailure()) return;
        last = Count(number == Matches ? Window : 0);
        history += fmt::format("\nafter match {}: {}", number, Show(last));
    }
    EXPECT_EQ(last, first) << history;
    std::string why;
    EXPECT_TRUE(menuway::HeaderShowsServer(game, why)) << why;
}

}  // namespace
}  // namespace qv
