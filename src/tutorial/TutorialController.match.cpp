/*
 * Runs the steps in which the player draws a bar: a trigger test on the ball, an overlay over the
 * paused match, and handlers that carry the step into play once the finger has done its part.
 * StartBarStep tests the trigger and claims the step, FillBarStep works out the bar and gives the
 * overlay its data, and the finishing handler puts that bar into the match and gives the opponent
 * new orders through Script. One BarStep is shared by these stages, so the bar shown is also the
 * bar drawn. From claim to finish, active stays true and the tutorial's layer stays on.
 */
#include "tutorial/TutorialController.h"

#include <cmath>

#include "arena/GameController.h"
#include "arena/QVArena.h"
#include "arena/QVBlockBase.h"
#include "frame/ExtensionMethods.h"
#include "frame/QVLocalizationManager.h"
#include "model/MatchData.h"
#include "model/TutorialData.h"
#include "sim/MatchHelper.h"
#include "sim/QVBotBase.h"
#include "tutorial/TutorialPopup.h"

namespace qv {
namespace {

using QVConstants::TutorialType;

std::string Upper(std::string_view key) {
    return ExtensionMethods::ToQVUpper(QVLocalizationManager::Instance()->GetLocalizedValue(key));
}

bool FreeBall(const MatchData& m) {
    return m.Status == GameStatus::inplay && m.BallStatus() == BallStatus::ingame && !m.P1.Block;
}

// Heights grow away from the player. With a height of 2000 and the midline at 1000, the ball must
// lie between 400 and 950; CurveBand stops at 900 instead.
bool ApproachBand(const MatchData& m) {
    const float y = m.BallPosition.y;
    return y > m.Stad.Height / 5 && y < m.Stad.MidlineY - 50;
}

bool CurveBand(const MatchData& m) {
    const float y = m.BallPosition.y;
    return y > m.Stad.Height / 5 && y < m.Stad.MidlineY - 100;
}

/// A ball that comes down towards the player, clear of the side walls or moving away from the one it is near.
bool LaneTest(const MatchData& m) {
    // With a width of 1000, a ball at x = 100 passes only while it moves right and one at x = 900
    // only while it moves left; within 5 of a side wall none passes.
    const float x = m.BallPosition.x, w = m.Stad.Width;
    const Vec2 v = m.BallSpeed;
    return (x > 200 || (v.x > 0 && x > 5)) && (x < w - 200 || (v.x < 0 && x < w - 5)) && v.y < 0;
}

}  // namespace

/// What a bar step draws: its text, its aim and its bar, and the bar's two ends once they are known.
struct TutorialController::BarStep {
    TutorialType type = TutorialType::none;
    std::string key;
    float aim = 0.2f;
    bool straight = true;
    Vec2 target{0, 0};
    float halfLength = 0;
    double drawTS = 100;
    Vec2 bs{0, 0}, be{0, 0};
};

// Half the sum of both angles gives the bisector between the ways to ball and target, and the
// further 90 degrees turn it into the bar that reflects one way into the other. Ball straight
// above the point and target up to the right at 45 degrees: a2 = -90 and a1 = -135 give (-225 -
// 180) / 2 = -202.5, a bar falling to the right by 22.5 degrees. A half turn more or less is the
// same bar.
float TutorialController::GetBlockAngle(const MatchData& m, Vec2 ballReflectPos, Vec2 target) {
    const Vec2 p = ballReflectPos;
    const float a1 = std::atan2(p.y - target.y, p.x - target.x);
    const float a2 = std::atan2(p.y - m.BallPosition.y, p.x - m.BallPosition.x);
    return ((a2 * 57.29578f + a1 * 57.29578f) - 180) * 0.5f * 0.017453292f;
}

void TutorialController::Script(bool shouldDraw, bool shouldHit, Vec2 target, float blockLengthRate) {
    QVArena* arena = Arena();
    if (QVBotBase* bot = arena ? arena->GetBot() : nullptr)
        bot->SetNextActForTutorial(shouldDraw, shouldHit, target, blockLengthRate);
}

void TutorialController::ShowIngameInfo(Callback onComplete, Callback onSkip) {
    const MatchData* m = Match();
    if (!MessageGuard() || !m || m->Status != GameStatus::inplay) return;
    active = true;
    PauseGame();
    ToggleMenuLayer(true);
    InstantiatePopup(
        [onComplete = std::move(onComplete), onSkip = std::move(onSkip)](TutorialPopup& popup) {
            TutorialData data;
            data.Message = Upper("tutorial_ingame_info");
            data.OnActDone = onComplete;
            data.OnSkip = onSkip;
            popup.SetData(std::move(data));
        },
        SkipStep(TutorialType::ingame_info));
}

void TutorialController::StartBarStep(TutorialType type) {
    const MatchData* m = Match();
    if (!gameOpen || !m || !FreeBall(*m) || !LaneTest(*m)) return;
    if (type == TutorialType::curved_ball_left ? !CurveBand(*m) : !ApproachBand(*m)) return;
    // The power ball needs a full bar, which the power bar step or PrepareMatch sets to 1, and no
    // other power ball in play.
    if (type == TutorialType::show_my_power_ball && (m->P1.PowerBarSize < 1 || m->PowerBallType != BlockTypes::none))
        return;
    // Shared, because the overlay's handlers read the bar's ends long after FillBarStep has
    // returned.
    auto step = std::make_shared<BarStep>();
    step->type = type;
    ToggleMenuLayer(true);
    active = true;
    InstantiatePopup([this, step](TutorialPopup& popup) { FillBarStep(step, popup); }, SkipStep(type));
}

void TutorialController::FillBarStep(const std::shared_ptr<BarStep>& step, TutorialPopup& popup) {
    // Paused before the ball is read: the bar is reckoned from this position and must still fit it
    // when the match resumes.
    PauseGame();
    QVArena* arena = Arena();
    MatchData* match = Match();
    if (!arena || !match) return SkipStep(step->type)();
    MatchData& m = *match;
    const StadiumData& stad = m.Stad;
    const float r = stad.BallRadius, w = stad.Width, h = stad.Height;
    const PlayerData& me = m.P1;
    // Half lengths are taken from the player's own limits. With a minimum of 100 and a maximum of
    // 500, the bars come out 500, 100, 200 and 300 long, in the order of the cases.
    switch (step->type) {
        case TutorialType::draw_line:
            step->key = "tutorial_block";
            step->target = {stad.Wall4->start.x, h};
            step->halfLength = me.BlockMaxLength / 2;
            break;
        case TutorialType::draw_shor_line:
            step->key = "tutorial_short_block";
            step->target = {stad.Wall3->end.x + r, h};
            step->halfLength = me.BlockMinLength / 2;
            break;
        case TutorialType::curved_ball_left:
            step->key = "tutorial_curved_ball_left";
            step->aim = 0.02f;
            step->straight = false;
            step->target = {stad.Wall3->start.x, h};
            step->halfLength = (me.BlockMinLength + me.BlockMaxLength) / 6;
            step->drawTS = 16;
            break;
        default:
            step->key = "tutorial_show_my_power_ball";
            step->target = {w / 2, h};
            step->halfLength = (me.BlockMaxLength + me.BlockMinLength) / 4;
            break;
    }
    const Vec2 p = m.BallPosition, v = m.BallSpeed;
    const float theta = std::atan2(v.y, v.x);
    // The meeting point lies ahead on the ball's path: at a speed of (0, -1000) it is 200 below
    // the ball, or 20 for the curved step. A straight bar moves one ball radius further on, so
    // that the ball's edge touches it when the ball's centre is at aimAt.
    const Vec2 aimAt = p + step->aim * v;
    const Vec2 centre = step->straight ? aimAt + r * Vec2{std::cos(theta), std::sin(theta)} : aimAt;
    const float alpha = GetBlockAngle(m, aimAt, step->target);
    const Vec2 d{std::cos(alpha), std::sin(alpha)};
    step->bs = centre - step->halfLength * d;
    step->be = centre + step->halfLength * d;

    // OnSkip stays unset here, so the overlay hides its skip button.
    TutorialData data;
    data.Message = Upper(step->key);
    data.ActionType = QVConstants::TutorialActionType::drag;
    data.ActPoint1 = ToContainer(arena->ServerToScreenPos(step->bs));
    data.ActPoint2 = ToContainer(arena->ServerToScreenPos(step->be));
    data.MaskType = QVConstants::TutorialMaskType::rect;
    data.MaskPos = (data.ActPoint1 + data.ActPoint2) / 2.0f;
    // The margins keep the highlight open even for a level or upright bar: ends at (-200, 0) and
    // (200, 50) give 650 by 200.
    data.MaskSize = {std::abs(data.ActPoint1.x - data.ActPoint2.x) + 250,
                     std::abs(data.ActPoint1.y - data.ActPoint2.y) + 150};
    Ref<QVArena> arenaRef(arena);
    const auto clearGhost = [arenaRef] {
        if (arenaRef && arenaRef->P1GhostBlock) arenaRef->P1GhostBlock->Line.reset();
    };
    // The finger arrives in screen points, so the fixed end is converted to them as well.
    data.OnAct = [arenaRef, step](Vec2 finger) {
        if (arenaRef && arenaRef->P1GhostBlock)
            arenaRef->P1GhostBlock->Line = Line(arenaRef->ServerToScreenPos(step->bs), finger, LineType::p1block);
    };
    data.OnFail = clearGhost;
    data.OnActDone = [this, step, clearGhost] {
        clearGhost();
        Complete(step->type);
        ResumeGame();
        // The bar is the one shown, wherever the finger ended within reach; its life starts now, in play.
        if (MatchData* now = Match())
            MatchHelper::Block(*now, step->bs, step->be, LineType::p1block, QVConstants::GetEpochTimeMS(),
                               step->drawTS);
        active = false;
        ToggleMenuLayer(false);
        // Looked up again, since the match may be gone; then there is no opponent to instruct.
        const MatchData* after = Match();
        if (!after) return;
        const Vec2 middle{after->Stad.Width / 2, after->Stad.Height / 4};
        if (step->type == TutorialType::draw_line) Script(true, true, middle, 1);
        if (step->type == TutorialType::draw_shor_line || step->type == TutorialType::curved_ball_left)
            Script(false, false, middle, 1);
    };
    clearGhost();
    popup.SetData(std::move(data));
}

void TutorialController::ShowGoalCelebrationInfo(std::string msgKey, Callback onComplete, Callback onSkip) {
    const MatchData* m = Match();
    if (!MessageGuard() || !m || m->Status != GameStatus::kickoff) return;
    if (!(m->GoaledAt + 1500 < QVConstants::GetEpochTimeMS())) return;
    // The same orders that ScriptBefore gives ahead of curved_ball_left, so a match picked up at
    // that step finds the opponent playing alike.
    Script(true, true, {m->Stad.Width / 2, m->Stad.Height / 4}, 0.5f);
    ShowIngameTimedMsg(std::move(msgKey), std::move(onComplete), std::move(onSkip));
}

}  // namespace qv
