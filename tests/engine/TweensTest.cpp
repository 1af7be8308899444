/*
 * Drives tweens by ticking an engine by hand and checks positions, callbacks and handles at exact
 * moments. A tween is built on a node through Animate, After or Every, but it reads its start
 * value and moves only when the engine ticks, so what happens between building and ticking
 * matters. With no easing set, progress is linear, which lets most expected values be worked out
 * from the elapsed time. Several callbacks refer to locals of the test, so their tweens must not
 * run after those locals are gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Tweens.h"

namespace qv {
namespace {

struct TweensTest : testing::Test {
    // The order of the members matters: the scene is made from the engine and the box from the
    // scene.
    Engine engine;
    Node& scene = engine.AddScene("Main");
    Node& box = scene.AddChild("box");

    void Run(float seconds, float step = 0.1f) {
        // The last step is cut to what remains. The small threshold swallows the rounding left by
        // repeated subtraction, which would otherwise add one more tiny tick and upset tests that
        // count calls.
        for (; seconds > 1e-6f; seconds -= step) engine.Tick(std::min(step, seconds));
    }
};

// A popup's Show comes before the set-up that parks it off screen: the slide must start from where it was parked.
TEST_F(TweensTest, StartValueIsReadWhenTheTweenBeginsToMove) {
    Animate(box).LocalX(0, 1s);
    box.SetX(1080);
    engine.Tick(0.1f);
    // One tenth of the way from 1080 to 0. Had the start been read when the tween was built, the
    // box would already have stood at its target.
    EXPECT_FLOAT_EQ(box.Position().x, 972);

    Node& delayed = scene.AddChild("delayed");
    Animate(delayed).LocalY(100, 1s).Delay(0.15s);
    engine.Tick(0.1f);
    delayed.SetY(50);  // moved during the wait
    engine.Tick(0.1f);
    // The second tick passes the end of the delay by 0.05 s, so the node has gone 5 % of the way
    // from 50 to 100.
    EXPECT_FLOAT_EQ(delayed.Position().y, 52.5f);
}

// The whole road of a slide-in popup: loaded by key in a later frame, shown by its opener before its start step
// parks it one width to the right, then sliding in from there.
TEST_F(TweensTest, PopupShownBeforeItsStartSlidesInFromWhereStartParksIt) {
    struct SlideIn : Component {
        float width = 0;
        bool opened = false;
        void Start() override {
            width = GetNode().Size().x;
            GetNode().SetX(width);
        }
        void Show() {
            Animate(*this).LocalX(0, 0.6s).Ease(OutQuint).Then([this] { opened = true; });
        }
    };
    engine.GetLayouts().Register("Popup", [](Node& root) {
        root.Stretch();
        root.Add<SlideIn>();
    });
    SlideIn* popup = nullptr;
    // The callback runs during a later Tick, not inside Load, so popup stays null until then.
    engine.GetLayouts().Load("Popup", scene, scene, [&](Node* root) {
        popup = root->Get<SlideIn>();
        popup->Show();
    });
    engine.Tick(0.05f);
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->width, 1080);
    // The one tick loads the popup, calls Show, runs Start and still moves the tween by the full
    // 0.05 s. A slide that read its start before Start ran would go from 0 to 0 and not be seen.
    EXPECT_NEAR(popup->GetNode().Position().x, 1080 * (1 - OutQuint(0.05f / 0.6f)), 1e-2);
    Run(0.6f);
    EXPECT_FLOAT_EQ(popup->GetNode().Position().x, 0);
    EXPECT_TRUE(popup->opened);
}

TEST_F(TweensTest, DelayLoopsAndPingPongCarryTheFrameOvershoot) {
    struct Case {
        const char* what;
        float delay;
        int passes;
        LoopMode mode;
        float at, expected;
        bool done;
    };
    // Each pass takes 1 s for a distance of 100. Ping-pong runs every second pass backwards, so
    // 1.25 s is a quarter of the way back, at 75. After 10.5 s ten passes are over and the
    // eleventh runs forwards again, at 50.
    const Case cases[] = {
        {"delay counted into the first step", 0.2f, 1, LoopMode::Restart, 0.5f, 30, false},
        {"ends on the target", 0, 1, LoopMode::Restart, 1.05f, 100, true},
        {"restart takes the overshoot into the next pass", 0, 2, LoopMode::Restart, 1.25f, 25, false},
        {"ping-pong comes back", 0, 2, LoopMode::PingPong, 1.25f, 75, false},
        {"ping-pong ends where it began", 0, 2, LoopMode::PingPong, 2.05f, 0, true},
        {"endless never ends", 0, -1, LoopMode::PingPong, 10.5f, 50, false},
    };
    for (const Case& c : cases) {
        Node& node = scene.AddChild(c.what);
        bool done = false;
        Animate(node).LocalX(100, 1s).Delay(Seconds(c.delay)).Loops(c.passes, c.mode).Then([&] { done = true; });
        Run(c.at, 0.05f);
        EXPECT_NEAR(node.Position().x, c.expected, 0.01) << c.what;
        EXPECT_EQ(done, c.done) << c.what;
        // The endless case would otherwise go on in the next rounds, with a callback that refers
        // to a done that no longer exists.
        CancelTweens(node);
    }
}

// A chain built from completion callbacks keeps exact time: the second tween gets what the frame had left.
TEST_F(TweensTest, TweenStartedFromThenGetsTheLeftOverTime) {
    Animate(box).LocalX(100, 0.3s).Then([&] { Animate(box).LocalY(100, 0.3s); });
    engine.Tick(0.1f);
    engine.Tick(0.1f);
    engine.Tick(0.08f);
    engine.Tick(0.07f);  // the first ends 0.05 s into this frame
    EXPECT_FLOAT_EQ(box.Position().x, 100);
    // The first tween still needed 0.02 s of the last tick, so 0.05 s go to the second: 100 * 0.05
    // / 0.3 = 16.67.
    EXPECT_NEAR(box.Position().y, 100.0f / 6, 1e-3);
}

TEST_F(TweensTest, ChainOfInstantTweensCannotHoldTheFrame) {
    int links = 0;
    // Each link takes no time and starts the next, so a tick that ran on until nothing was due
    // would never return. The number of links in one tick must be bounded, and the rest carried
    // over to the next tick. The std::function is needed because a lambda cannot name itself.
    std::function<void()> next = [&] {
        ++links;
        After(box, 0s, next);
    };
    After(box, 0s, next);
    engine.Tick(0.016f);
    EXPECT_GT(links, 0);
    EXPECT_LT(links, 100);
    engine.Tick(0.016f);
    EXPECT_GT(links, 64);
}

TEST_F(TweensTest, PauseResumeAndCancel) {
    bool done = false;
    Tween slide = Animate(box).LocalX(100, 1s).Then([&] { done = true; });
    engine.Tick(0.1f);
    slide.Pause();
    engine.Tick(0.1f);
    EXPECT_NEAR(box.Position().x, 10, 1e-4);
    slide.Resume();
    engine.Tick(0.1f);
    // Time spent paused is not made up: of the three ticks only two count.
    EXPECT_NEAR(box.Position().x, 20, 1e-4);
    // Cancelling leaves the box where it is and does not count as finishing, so Then is not
    // called.
    slide.Cancel();
    EXPECT_FALSE(slide.IsRunning());
    Run(2);
    EXPECT_NEAR(box.Position().x, 20, 1e-4);
    EXPECT_FALSE(done);
    slide.Cancel();  // a stale handle is harmless
}

TEST_F(TweensTest, RunsOnInactiveNodesAndEndsWithTarget) {
    box.SetActive(false);
    Animate(box).Scale(2, 0.2s);
    Run(0.3f);
    EXPECT_FLOAT_EQ(box.Scale().x, 2);

    bool done = false;
    Node& doomed = scene.AddChild("doomed");
    Animate(doomed).Alpha(0, 0.5s).Then([&] { done = true; });
    engine.Tick(0.1f);
    doomed.Destroy();
    Run(1);
    EXPECT_FALSE(done);
    // The count covers the whole engine, so the finished tween on the box must be gone as well as
    // the one whose target was destroyed.
    EXPECT_EQ(engine.GetTweens().Count(), 0);
}

TEST_F(TweensTest, DelayedCallsAndRepeats) {
    std::vector<double> at;
    After(box, 0.25s, [&] { at.push_back(engine.Time()); });
    // Repeats are stored as negative times, which tells them apart from the single call in the
    // shared list.
    Tween every = Every(box, 0.3s, [&] { at.push_back(-engine.Time()); });
    Run(1, 0.05f);
    every.Cancel();
    ASSERT_EQ(at.size(), 4u);
    EXPECT_NEAR(at[0], 0.25, 1e-4);
    EXPECT_NEAR(at[1], -0.3, 1e-4);
    EXPECT_NEAR(at[2], -0.6, 1e-4);
    EXPECT_NEAR(at[3], -0.9, 1e-4);

    // A sweep that waits 1 s, crosses in 1 s, then rests 3 s before each further pass.
    Node& light = scene.AddChild("light");
    int passes = 0;
    // The first pass runs from 1 s to 2 s and the second from 5 s to 6 s. At 5.5 s the light is
    // halfway through the second, and the count is still 1 because OnLoop fires when a pass ends.
    Animate(light).LocalX(100, 1s).Delay(1s).LoopDelay(3s).Loops(-1).OnLoop([&] { ++passes; });
    Run(2.0f, 0.05f);
    EXPECT_EQ(passes, 1);
    Run(3.5f, 0.05f);
    EXPECT_NEAR(light.Position().x, 50, 1e-2);
    EXPECT_EQ(passes, 1);
}

TEST_F(TweensTest, ValueColourAndRelativeTweens) {
    std::vector<float> seen;
    Animate(box).Value(415, 590, 0.3s, [&](float v) { seen.push_back(v); }).Ease(OutQuart);
    Animate(box).RotateBy(360, 1s);
    // A relative tween takes its base when it starts to move as well, so it ends at 90 + 360 =
    // 450.
    box.SetRotation(90);
    Run(0.3f);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FLOAT_EQ(seen.back(), 590);
    EXPECT_GT(seen[0], 415 + 175 / 3.0f);  // ease-out runs ahead
    Run(0.7f);
    EXPECT_NEAR(box.Rotation(), 450, 1e-3);

    // The box is a bare node with nothing to colour, and the error comes from the call itself, not
    // from a later tick.
    EXPECT_THROW(Animate(box).Color(Color::Black, 1s), std::logic_error);
}

TEST(Easing, CurvesMeetTheirEnds) {
    const std::pair<const char*, float (*)(float)> curves[] = {
        {"Linear", Linear},           {"InSine", InSine},
        {"OutSine", OutSine},         {"InOutSine", InOutSine},
        {"InQuad", InQuad},           {"OutQuad", OutQuad},
        {"InOutQuad", InOutQuad},     {"InCubic", InCubic},
        {"OutCubic", OutCubic},       {"InOutCubic", InOutCubic},
        {"InQuart", InQuart},         {"OutQuart", OutQuart},
        {"InOutQuart", InOutQuart},   {"InQuint", InQuint},
        {"OutQuint", OutQuint},       {"InOutQuint", InOutQuint},
        {"InExpo", InExpo},           {"OutExpo", OutExpo},
        {"InOutExpo", InOutExpo},     {"InCirc", InCirc},
        {"OutCirc", OutCirc},         {"InOutCirc", InOutCirc},
        {"InBack", InBack},           {"OutBack", OutBack},
        {"InOutBack", InOutBack},     {"InElastic", InElastic},
        {"OutElastic", OutElastic},   {"InOutElastic", InOutElastic},
        {"InBounce", InBounce},       {"OutBounce", OutBounce},
        {"InOutBounce", InOutBounce},
    };
    for (auto [name, curve] : curves) {
        EXPECT_NEAR(curve(0), 0, 1e-3) << name;
        EXPECT_NEAR(curve(1), 1, 1e-3) << name;
    }
    EXPECT_FLOAT_EQ(OutQuint(0.5f), 0.96875f);
    EXPECT_GT(OutBack(0.7f), 1);  // overshoots
    // Shake is a swing around rest, not a path from 0 to 1, so it returns to 0 and is left out of
    // the table above.
    EXPECT_EQ(Shake(0), 0);
    EXPECT_EQ(Shake(1), 0);
    EXPECT_GT(Shake(0.125f), 0.5f);
    EXPECT_LT(Shake(0.375f), -0.5f);

    // Values between the points are interpolated in straight lines: 0.75 lies halfway between 1
    // and 0.5. Past the last point the curve holds that point's value.
    const Curve drawn{{0, 0}, {0.5f, 1}, {1, 0.5f}};
    EXPECT_FLOAT_EQ(drawn(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(drawn(0.75f), 0.75f);
    EXPECT_FLOAT_EQ(drawn(2), 0.5f);
}

}  // namespace
}  // namespace qv
