#include "arena/ArenaLayouts.h"
#include "arena/Burst.h"
#include "arena/EmojiBubble.h"
#include "arena/EmojiPanel.h"
#include "arena/GameBoosterPanel.h"
#include "arena/GameHeader.h"
#include "arena/GoalAnimation.h"
#include "arena/IceSheet.h"
#include "arena/MatchCamera.h"
#include "arena/QVArena1.h"
#include "arena/QVArena2.h"
#include "arena/QVArena3.h"
#include "arena/QVCannon.h"
#include "engine/core/EnumNames.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Picture.h"
#include "engine/world/TrailRenderer.h"
#include "sim/GamePhysics.h"
#include "tests/arena/ArenaFixture.h"

namespace qv::testing {
namespace {

namespace C = QVConstants;

/// A page whose arena is loaded and wired, and shown: the match itself has not started.
class Views : public ArenaTest {
protected:
    void Load(int arena) {
        Open(arena, {7, 12});
        finger->Frames(3);
        ASSERT_NE(controller->GetArena(), nullptr);
    }
    QVArenaVariant& Variant() { return dynamic_cast<QVArenaVariant&>(Arena()); }
};

TEST_F(Views, AGoalBoosterResizesTheGoalAndMovesItsColliders) {
    Load(1);
    GoalSet& goal = Variant().MyGoal;
    const float line = goal.lines->Size().x, left = goal.leftCollider->Position().x;
    const float right = goal.rightCollider->Position().x, back = goal.backCollider->Size().x;
    Variant().ShrinkGoal(true);
    const float delta = 3.7f * PixelsPerUnit - line;
    EXPECT_NEAR(goal.leftCollider->Position().x - left, -delta / 2, 0.01f);
    EXPECT_NEAR(goal.rightCollider->Position().x - right, delta / 2, 0.01f);
    EXPECT_NEAR(goal.backCollider->Size().x, 0.1f * PixelsPerUnit + back * 3.7f * PixelsPerUnit / line, 0.01f);
    finger->Seconds(0.35f);
    EXPECT_NEAR(goal.lines->Size().x, 3.7f * PixelsPerUnit, 0.01f);
    EXPECT_NEAR(goal.net->Size().x, 2.5f * PixelsPerUnit, 0.01f);
    // The shield is hidden, so it keeps its size.
    EXPECT_NEAR(Arena().P1Shield->Size().x, 357 * FieldPlace::Scale, 0.01f);
    Variant().NormalizeGoal(true);
    finger->Seconds(0.35f);
    EXPECT_NEAR(goal.lines->Size().x, 4.73f * PixelsPerUnit, 0.01f);
}

// A goal booster moves the rules' end walls; the posts, the end walls and a shield are drawn where the ball now
// turns, and a goal scored at the edge of a widened mouth flies on into its net from where it went in.
TEST_F(Views, AResizedGoalIsDrawnWhereTheRulesTurnTheBall) {
    const struct {
        int arena;
        BlockTypes user;
        BoosterTypes booster;
        bool mine;         // the player's goal changes
        bool shieldFirst;  // the shield stands when the goal changes, or comes up after
    } cases[] = {
        {1, BlockTypes::p2, BoosterTypes::goal_enlarge, true, true},
        {2, BlockTypes::p2, BoosterTypes::goal_shrink, false, false},
        {3, BlockTypes::p1, BoosterTypes::goal_enlarge, false, false},
        {3, BlockTypes::p2, BoosterTypes::goal_enlarge, true, true},
        {3, BlockTypes::p1, BoosterTypes::goal_shrink, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "arena " << c.arena << " booster " << EnumName(c.booster));
        Load(c.arena);
        const std::vector<Node*>& pieces = (c.mine ? Variant().MyGoal : Variant().OppGoal).backgrounds;
        const float pieceAtRest = pieces.empty() ? 0 : pieces[0]->Size().x;
        finger->Seconds(IntroSeconds + 0.2f);
        Match().BallPosition = {442, 797};
        Match().BallSpeed = {1, 0};
        const auto use = [&](BoosterTypes booster, BlockTypes side) {
            bool used = false;
            MatchHelper::UseBooster(Match(), static_cast<int>(booster), side, used);
            ASSERT_TRUE(used) << EnumName(booster);
            finger->Seconds(0.4f);
        };
        const BlockTypes owner = c.mine ? BlockTypes::p1 : BlockTypes::p2;
        if (c.shieldFirst) use(BoosterTypes::shield, owner);
        use(c.booster, c.user);
        if (!c.shieldFirst) use(BoosterTypes::shield, owner);
        const StadiumData& stad = Match().Stad;
        const Line& left = *(c.mine ? stad.Wall3 : stad.Wall5);
        const Line& right = *(c.mine ? stad.Wall4 : stad.Wall6);
        EXPECT_GT(std::abs((right.start.x - left.end.x) - stad.GoalWidth), 50) << "the rules moved the walls";
        const GoalSet& goal = c.mine ? Variant().MyGoal : Variant().OppGoal;
        EXPECT_NEAR(goal.leftPost->WorldPosition().x, Screen(left.end).x, 1);
        EXPECT_NEAR(goal.rightPost->WorldPosition().x, Screen(right.start).x, 1);
        EXPECT_NEAR(goal.walls[0]->ScreenRect().Max().x, Screen(left.end).x, 1);
        EXPECT_NEAR(goal.walls[1]->ScreenRect().Min().x, Screen(right.start).x, 1);
        const Rect shield = (c.mine ? Arena().P1Shield : Arena().P2Shield)->ScreenRect();
        EXPECT_NEAR(shield.Min().x, Screen(left.end).x, 1);
        EXPECT_NEAR(shield.Max().x, Screen(right.start).x, 1);
        if (c.booster == BoosterTypes::goal_enlarge) {
            // Just inside the widened mouth, outside the default one.
            const float x = left.end.x + 50;
            const float y = c.mine ? 40.0f : stad.Height - 40;
            // The shield goes, so that the ball gets in.
            std::erase_if(Match().ActiveBoosters, [](auto& b) { return b.BT == BoosterTypes::shield; });
            GamePhysics::TimeoutShield(owner);
            Match().BallPosition = {x, y};
            Match().BallSpeed = {0, c.mine ? -900.0f : 900.0f};
            // Measured from the post, as the celebration shakes the whole field.
            const auto fromPost = [&] { return Arena().Ball->WorldPosition().x - goal.leftPost->WorldPosition().x; };
            float before = 0;
            for (int i = 0; i < 30 && Match().Status == GameStatus::inplay; ++i) {
                before = fromPost();
                finger->Frames();
            }
            ASSERT_EQ(Match().Status, GameStatus::kickoff);
            // The default mouth would pull it some 40 pixels sideways.
            for (int frame = 0; frame < 10; ++frame) {
                finger->Frames();
                EXPECT_NEAR(fromPost(), before, 3) << "frame " << frame;
                before = fromPost();
            }
        }
        if (!pieces.empty()) {
            // The lava goal's background: two pieces, each half of its width, back to where they began.
            EXPECT_NEAR(pieceAtRest, 3.09f * PixelsPerUnit / 2, 0.5f);
            const float boosted = c.booster == BoosterTypes::goal_shrink ? 1.35f : 2.23f;
            for (Node* piece : pieces) EXPECT_NEAR(piece->Size().x, boosted * PixelsPerUnit / 2, 0.5f);
            Variant().NormalizeGoal(c.mine);
            finger->Seconds(0.35f);
            for (Node* piece : pieces) EXPECT_NEAR(piece->Size().x, pieceAtRest, 0.5f);
        }
        TearDown();
    }
}

// The old-trail option draws the ball's ribbon; without it the particle trail streams behind the ball, and after a
// goal the chosen one comes back at the kick-off.
TEST_F(Views, TheOldTrailOptionPicksTheBallsTrail) {
    for (const bool old : {true, false}) {
        SCOPED_TRACE(old);
        GroupParams group;
        group.OldTrail = old;
        Open(1, {}, false, 1, group);
        finger->Seconds(IntroSeconds + 0.5f);
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_EQ(Arena().BallTrailView->IsEmitting(), old);
            EXPECT_EQ(Arena().BallParticle->IsPlaying(), !old);
            EXPECT_EQ(Arena().BallParticle->Particles().empty(), old);
            Match().BallPosition = {442, 1560};
            Match().BallSpeed = {0, 1400};
            for (int i = 0; i < 60 && Match().Status == GameStatus::inplay; ++i) finger->Frames();
            finger->Seconds(4.5f);
            ASSERT_EQ(Match().Status, GameStatus::inplay);
            finger->Seconds(0.3f);
        }
        TearDown();
    }
}

// What stays on the field for seconds in front of a goal is drawn under the ball, which it would otherwise hide.
TEST_F(Views, TheMarksInFrontOfTheGoalsLieUnderTheBall) {
    Load(1);
    const Node& ball = *Arena().Ball;
    for (const Node* mark : {Arena().ExtraTimeText, controller->P1DoubleGoalSprite, controller->P2DoubleGoalSprite}) {
        EXPECT_EQ(mark->Parent(), ball.Parent()) << mark->Name();
        EXPECT_LT(mark->SiblingIndex(), ball.SiblingIndex()) << mark->Name();
    }
    // Moved under the arena, the double-goal marks keep their place on the screen: just inside the player's goal.
    finger->Seconds(IntroSeconds);
    EXPECT_NEAR(controller->P1DoubleGoalSprite->WorldPosition().y, Screen({442, 0}).y, 100);
}

// On a screen wider than the design, the letters that fly in from the left start off the screen still.
TEST_F(Views, TheCelebrationsLettersFlyInFromOffTheScreen) {
    Open(1, {}, false, 1, {}, {1080, 1440});
    finger->Seconds(IntroSeconds);
    GoalAnimation& celebration = *controller->GoalAnim;
    int flights = 0;
    for (int play = 0; play < 12; ++play) {
        celebration.Play();
        finger->Frames(7);
        for (const Picture* letter : celebration.GoalTextSprites) {
            const Node& node = letter->GetNode();
            // Only the fly-in puts a letter this far left of the middle.
            if (node.Position().x > -700) continue;
            ++flights;
            EXPECT_LE(node.ScreenRect().Max().x, 0.5f);
        }
        finger->Seconds(3.2f);
    }
    EXPECT_GT(flights, 0);
}

TEST_F(Views, TheCannonCountsItsShotsAndHidesAfterTheLast) {
    Load(1);
    QVCannon& cannon = *controller->MyCannon;
    Node& ball = *Arena().Ball;
    // Swallowed before it ever popped in: it pops in at once, then swallows.
    cannon.PullAndPushAnim(ball, 90, false);
    EXPECT_TRUE(cannon.GetNode().IsActive());
    EXPECT_EQ(cannon.State, 1);
    EXPECT_TRUE(cannon.IsAnimating());
    finger->Seconds(1.2f);
    EXPECT_EQ(cannon.Count(), 2);
    EXPECT_FALSE(cannon.IsAnimating());
    cannon.PullAndPushAnim(ball, 90, false);
    finger->Seconds(1.2f);
    cannon.PullAndPushAnim(ball, 90, true);
    finger->Seconds(1.2f);
    EXPECT_EQ(cannon.Count(), 0);
    EXPECT_TRUE(cannon.GetNode().IsActive());
    finger->Seconds(1.5f);
    EXPECT_FALSE(cannon.GetNode().IsActive());
    EXPECT_NEAR(ball.Scale().x, 1, 1e-3);
}

TEST_F(Views, ALavaCrackGlowsInRedAndCoolsBackToItsFlicker) {
    Load(3);
    auto& lava = dynamic_cast<QVArena3&>(Arena());
    Node& crack = *lava.LavaCrack1;
    finger->Seconds(0.3f);
    lava.StartLavaActiveAnim(crack, 1);
    finger->Seconds(1.05f);
    EXPECT_NEAR(crack.Opacity(), 1, 1e-3);
    EXPECT_EQ(crack.Get<Picture>()->GetColor(), Color::Hex(0xFF0B00));
    lava.StartLavaDeactiveAnim(crack, 1);
    finger->Seconds(0.52f);
    EXPECT_EQ(crack.Get<Picture>()->GetColor(), Color::Hex(0xCBBBBB));
    EXPECT_GT(crack.Opacity(), 0.6f);
}

TEST_F(Views, AnIceSheetSentOnTwiceFormsAtTheLastPlace) {
    Load(2);
    auto& ice = dynamic_cast<QVArena2&>(Arena());
    IceSheet& sheet = *ice.PlIceSheet;
    sheet.ChangeLocation({300, 400});
    finger->Seconds(1);
    EXPECT_LT(glm::distance(sheet.GetNode().WorldPosition(), Vec2(300, 400)), 0.01f);
    sheet.ChangeLocation({500, 500});
    finger->Seconds(0.2f);
    sheet.ChangeLocation({600, 650});
    finger->Seconds(2);
    EXPECT_LT(glm::distance(sheet.GetNode().WorldPosition(), Vec2(600, 650)), 0.01f);
    EXPECT_FALSE(sheet.IsPlaying());
    EXPECT_NEAR(sheet.GetNode().Scale().x, 1, 1e-3);
}

TEST_F(Views, SilenceCoversTheButtonsAndTheTutorialMakesThemDeaf) {
    Load(1);
    GameBoosterPanel& panel = *controller->BoosterPanel;
    panel.ActivateSilence();
    panel.ActivateSilence();
    panel.DeactivateSilence();
    for (Node* image : panel.SilenceImages) EXPECT_FALSE(image->IsActiveSelf());
    finger->Seconds(IntroSeconds);
    ASSERT_EQ(Match().Status, GameStatus::inplay);
    panel.SetTutorialActive(true);
    finger->Tap("BoosterPanel/Booster0");
    EXPECT_TRUE(Match().P1.UsedBoosters.empty());
    panel.SetTutorialActive(false);
    finger->Tap("BoosterPanel/Booster0");
    EXPECT_EQ(Match().P1.UsedBoosters, std::vector<int>{7});
}

TEST_F(Views, TheSecondEmoteReplacesTheFirstAndStaysItsOwnThreeSeconds) {
    Load(1);
    EmojiBubble& bubble = *controller->Header->P2Bubble;
    bubble.Show(C::EmojiType::cool, true);
    finger->Seconds(2);
    bubble.Show(C::EmojiType::angry, true);
    finger->Seconds(2);
    EXPECT_EQ(bubble.Shown(), static_cast<int>(C::EmojiType::angry));
    EXPECT_TRUE(bubble.GetNode().IsActive());
    finger->Seconds(1.4f);
    EXPECT_FALSE(bubble.GetNode().IsActive());
    EmojiPanel& picker = *controller->EmojiPanelView;
    picker.Toggle();
    picker.Toggle();
    EXPECT_FALSE(picker.IsShown());
}

TEST_F(Views, InvisibilityHidesTheBallFromThePlayerOnlyForTheOpponents) {
    Load(1);
    finger->Seconds(IntroSeconds);
    Match().AddNewFiredAction(FiredAction::invisibility_activated, {BlockTypes::p2});
    finger->Seconds(0.5f);
    EXPECT_NEAR(Arena().Ball->Opacity(), 0, 1e-3);
    EXPECT_FALSE(Arena().BallLight->IsActiveSelf());
    Match().AddNewFiredAction(FiredAction::invisibility_deactivated, {BlockTypes::p2});
    Match().AddNewFiredAction(FiredAction::invisibility_activated, {BlockTypes::p1});
    finger->Seconds(0.5f);
    EXPECT_NEAR(Arena().Ball->Opacity(), 0.6f, 1e-3);
}

// Lengths count letters: a Turkish line keeps the size of an English one as long.
TEST(NarratorText, FontShrinksWithTheLength) {
    const std::pair<size_t, int> cases[] = {{21, 48}, {22, 40}, {30, 40}, {31, 36},
                                            {33, 36}, {34, 30}, {40, 30}, {41, 24}};
    for (auto [length, size] : cases)
        EXPECT_EQ(GameController::NarratorFontSize(std::string(length, 'A')), size) << length;
    EXPECT_EQ(GameController::NarratorFontSize("Kimse göz kırpmıyor!"), 48);
    EXPECT_EQ(GameController::NarratorFontSize("Kurtarış üstüne kurtarış!"), 40);
}

}  // namespace
}  // namespace qv::testing

namespace qv::testing {
namespace {

TEST_F(Views, APowerBallBurnsOnTheBallUntilItEnds) {
    Load(1);
    finger->Seconds(IntroSeconds);
    Match().PowerBallType = BlockTypes::p1;
    Match().PowerBallEndsAt = QVConstants::GetEpochTimeMS() + 1000;
    Match().AddNewFiredAction(FiredAction::powerball_activated, {BlockTypes::p1});
    finger->Seconds(0.3f);
    ASSERT_TRUE(Arena().P1FireBall->GetNode().IsActive());
    EXPECT_GT(Arena().P1FireBall->Particles().size(), 5u);
    EXPECT_LT(glm::distance(Arena().P1FireBall->GetNode().WorldPosition(), Arena().Ball->WorldPosition()), 1.0f);
    EXPECT_TRUE(Heard(SoundManager::MY_FIREBALL));
}

}  // namespace
}  // namespace qv::testing

namespace qv::testing {
namespace {

// The arena plays the events it knows and leaves the rest to its variant, whatever their order in the frame.
TEST_F(Views, AWallHitBeforeABarHitIsPlayedByTheVariantAndTheBarHitByTheArena) {
    for (int arena : {1, 3}) {
        Load(arena);
        finger->Seconds(IntroSeconds);
        Match().BallPosition = {442, 1300};
        sounds.clear();
        Match().AddNewFiredAction(FiredAction::ball_hit_wall, {Vec2{0, 700}, Line({0, 0}, {0, 1595}, LineType::wall)});
        Match().AddNewFiredAction(FiredAction::ball_hit_block, {BlockTypes::p2, Vec2{400, 1200}, 1.0f});
        Match().AddNewFiredAction(FiredAction::ball_hit_pole, {BlockTypes::p1});
        finger->Frames();
        EXPECT_TRUE(Heard(SoundManager::BALL_HIT)) << arena;
        EXPECT_TRUE(Heard(SoundManager::P2_BLOCK_HIT)) << arena;
        EXPECT_TRUE(Heard(SoundManager::METAL_SOUND)) << arena;
        EXPECT_TRUE(Match().FiredActions.empty());
        EXPECT_TRUE(Arena().WallHitYParticle->IsAlive()) << arena;
        TearDown();
    }
}

}  // namespace
}  // namespace qv::testing

namespace qv::testing {
namespace {

// Each booster the field shows puts up its view on the side that used it, and its end takes it down again.
TEST_F(Views, EachBoosterShowsItsViewUntilItEnds) {
    const struct {
        BoosterTypes booster;
        const char* view;
        float lasts;  // seconds; 0 for a view that leaves by itself
    } cases[] = {
        {BoosterTypes::cannon, "MyCannon", 0},
        {BoosterTypes::double_goal, "P1DoubleGoal", 10},
        {BoosterTypes::ball_freeze, "FrozenBall", 5},
        {BoosterTypes::shield, "P1Shield", 5},
        {BoosterTypes::mud, "P1Mud", 15},
        {BoosterTypes::aim, "P1Aim", 15},
        {BoosterTypes::extra_time, "P1ExtraTime", 0},
    };
    Load(1);
    finger->Seconds(IntroSeconds + 0.2f);
    // The ball idles in midfield, so that no goal ends a booster early.
    const auto park = [&](float seconds) {
        for (int i = 0; i < seconds * 60; ++i) {
            Match().BallPosition = {442, 797};
            Match().BallSpeed = {1, 0};
            finger->Frames();
        }
    };
    for (const auto& c : cases) {
        const std::string name(EnumName(c.booster));
        EXPECT_FALSE(finger->Exists(c.view)) << name << " before its use";
        bool used = false;
        MatchHelper::UseBooster(Match(), static_cast<int>(c.booster), BlockTypes::p1, used);
        ASSERT_TRUE(used) << name;
        park(0.4f);
        EXPECT_TRUE(finger->Exists(c.view)) << name;
        park(c.lasts + 1);
        if (c.lasts > 0) {
            EXPECT_FALSE(finger->Exists(c.view)) << name << " after its end";
        }
    }
}

}  // namespace
}  // namespace qv::testing
