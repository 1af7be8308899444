/*
 * Drives an Animator on a single node and watches three things: the current state, the pose its
 * clips give the node, and the order in which clip events fire. Tests add states and transitions,
 * set parameters, then let time pass, either through whole engine ticks or by advancing the
 * animator directly. Events write into a shared list, which the tests compare with what should
 * have been heard so far.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/world/Animator.h"

namespace qv {
namespace {

using Check = Animator::Condition::Test;

class AnimatorTest : public testing::Test {
protected:
    // Each frame lasts 0.1 s, so the frame counts in the tests read as tenths of a second.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Tick(0.1f);
    }
    // The callback holds `this`, so the event must not fire after the fixture is gone.
    AnimationEvent Note(float time, std::string text) {
        return {time, [this, text = std::move(text)] { heard.push_back(text); }};
    }

    // The order of these members matters: the node lives in the engine and the animator on the
    // node, so each has to be built after the one before it.
    Engine engine;
    Node& cannon = engine.AddScene("game").AddChild("cannon");
    Animator& animator = cannon.Add<Animator>();
    std::vector<std::string> heard;
};

TEST_F(AnimatorTest, AnIntegerParameterMovesBetweenStatesAndClipsCallAtTheirEnds) {
    animator.AddState("Idle", {.length = 1, .loop = true});
    animator.AddState("Pull", {.length = 0.5f,
                               .tracks = {{"", AnimatedProperty::ScaleX, {{0, 1}, {0.5f, 0.5f}}}},
                               .events = {Note(0.5f, "pulled")}});
    animator.AddState("Push", {.length = 0.3f, .events = {Note(0.3f, "pushed")}});
    // An empty source name lets the transition leave from whichever state is current: the same
    // three lead from Idle to Pull, Pull to Push and Push to Idle.
    animator.AddTransition("", "Pull", {{"state", Check::Equals, 1}});
    animator.AddTransition("", "Push", {{"state", Check::Equals, 2}});
    animator.AddTransition("", "Idle", {{"state", Check::Equals, 0}});
    // Nothing has been played yet; the state added first is the starting one.
    EXPECT_EQ(animator.CurrentState(), "Idle");

    animator.SetInteger("state", 1);
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), "Pull");
    // The frame that changed state did not advance the new clip. Two frames later it stands at 0.2
    // s of 0.5 s, so the scale is 1 - 0.5 * 0.4 = 0.8.
    Frames(2);
    EXPECT_NEAR(cannon.Scale().x, 0.8f, 1e-5f);
    EXPECT_TRUE(heard.empty());
    Frames(4);  // past its end: the call comes once, and the clip holds its last pose
    EXPECT_EQ(heard, std::vector<std::string>{"pulled"});
    EXPECT_FLOAT_EQ(cannon.Scale().x, 0.5f);

    animator.SetInteger("state", 2);
    Frames(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"pulled", "pushed"}));
    animator.SetInteger("state", 0);
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), "Idle");

    // Switched off, it holds still.
    animator.SetInteger("state", 1);
    // Disabled before any frame runs, so the new parameter value is never acted on.
    animator.SetEnabled(false);
    Frames(3);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, AFloatParameterPlaysAClipBackwardAndItsCallsFireThatWay) {
    // A sheet forms when its clip plays backward and melts when it plays forward.
    animator.AddState("None", {});
    // The clip's speed is 1 times the "Direction" parameter, so -1 plays it backward.
    animator.AddState("Freeze",
                      {.length = 1,
                       .tracks = {{"", AnimatedProperty::Opacity, {{0, 1}, {1, 0}}}},
                       .events = {Note(0, "start"), Note(1, "end")}},
                      1, "Direction");
    animator.SetFloat("Direction", -1);
    // Starts at the clip's end. The pose applies at once, as the opacity is read before any frame
    // has run.
    animator.Play("Freeze", 1);
    EXPECT_FLOAT_EQ(cannon.Opacity(), 0);
    Frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"end"});  // playing from a call's time makes it
    Frames(4);
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-5f);
    EXPECT_NEAR(cannon.Opacity(), 0.5f, 1e-5f);
    // Eleven frames in all make 1.1 s, enough to pass the event at time 0 on the way back.
    Frames(6);
    EXPECT_EQ(heard, (std::vector<std::string>{"end", "start"}));

    // Replaying cuts the clip off where it is; a call may play another state at once.
    heard.clear();
    animator.SetFloat("Direction", 1);
    animator.Play("Freeze", 0);
    Frames(3);
    animator.Play("Freeze", 0);
    // 0.9 s after the replay the end is still ahead, so "end" is not heard; the two frames below
    // carry the clip past it.
    Frames(9);
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "start"}));
    Frames(2);
    EXPECT_EQ(heard.back(), "end");

    // An unknown name leaves the current state as it was.
    animator.Play("Nowhere");
    EXPECT_EQ(animator.CurrentState(), "Freeze");
}

TEST_F(AnimatorTest, ALoopingClipCallsOnceARoundEvenInLongFrames) {
    animator.AddState("Spin", {.length = 0.25f, .loop = true, .events = {Note(0.1f, "tick")}});
    // One step of 1 s covers four rounds of 0.25 s, with ticks due at 0.1, 0.35, 0.6 and 0.85 s.
    animator.Advance(1);
    EXPECT_EQ(heard.size(), 4u);
    // Four steps of 0.0625 s add up to exactly one more round, hence one more tick.
    for (int i = 0; i < 4; ++i) animator.Advance(0.0625f);
    EXPECT_EQ(heard.size(), 5u);
}

TEST_F(AnimatorTest, ATriggerIsTakenOnceAndAnExitTimeWaitsForTheClip) {
    animator.AddState("Idle", {.length = 1, .loop = true});
    animator.AddState("Hit", {.length = 0.4f});
    animator.AddTransition("Idle", "Hit", {{"hit", Check::Trigger}});
    // With no conditions the exit time alone decides: 1.0 means one full play of the clip. Hit is
    // still on after 0.3 s of its 0.4 s and has gone two frames later.
    animator.AddTransition("Hit", "Idle", {}, 1.0f);
    animator.SetTrigger("hit");
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), "Hit");
    // Taking the transition uses the trigger up, so it reads as zero again.
    EXPECT_EQ(animator.GetFloat("hit"), 0);
    Frames(3);
    EXPECT_EQ(animator.CurrentState(), "Hit");
    Frames(2);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

}  // namespace
}  // namespace qv
