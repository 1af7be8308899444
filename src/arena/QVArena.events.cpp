/*
 * Turns what the match rules report into sound, motion and effects on the field.
 * HandleFiredActions takes its share of actions out of the match's list and passes each to
 * PlayAction, which finds the side concerned and starts the effect; HandleNarratorActs does the
 * same for the one pending narrator line. Many effects are tweens, so a method returns before its
 * effect is over and later steps hang on Then or After. The ball's visibility and the burning side
 * are kept in members that other effects read, and Goal and BallHitBlockAnim also feed the
 * counters used in the post-match report.
 */
#include "arena/QVArena.h"

#include <cmath>

#include "arena/Burst.h"
#include "arena/GameBoosterPanel.h"
#include "arena/GameHeader.h"
#include "arena/MatchCamera.h"
#include "arena/Mud.h"
#include "arena/QVBlockBase.h"
#include "arena/QVCannon.h"
#include "arena/QVSkinBase.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Picture.h"
#include "frame/QVLocalizationManager.h"
#include "frame/SoundManager.h"

namespace qv {

namespace {

// Null means the action has no line, which HandleNarratorActs takes as nothing to say.
const char* NarratorKey(NarratorAction action) {
    switch (action) {
        case NarratorAction::what_a_rally: return "narratorWhatARally";
        case NarratorAction::curved_goal: return "narratorCurvedGoal";
        case NarratorAction::comeback: return "narratorComeBack";
        case NarratorAction::save_on_line: return "narratorSaveOnLine";
        case NarratorAction::save_on_line_multiple: return "narratorSaveOnLineTriple";
        case NarratorAction::cannon_goal: return "narratorCannonGoal";
        case NarratorAction::last_sec_draw: return "narratorLastSecDraw";
        case NarratorAction::last_sec_win: return "narratorLastSecWin";
        case NarratorAction::move_mid_line: return "narratorMoveMidLine";
        case NarratorAction::ball_to_pole: return "narratorBallToPole";
        case NarratorAction::ball_to_pole_multiple: return "narratorBallToPoleDouble";
        case NarratorAction::goal_self: return "narratorGoalSelf";
        case NarratorAction::power_ball: return "narratorPowerball";
        case NarratorAction::goal_rain: return "narratorGoalRain";
        case NarratorAction::smart_move: return "narratorSmartMove";
        default: return nullptr;
    }
}

// False for the kinds that HandleFiredActions must leave in the list. Whatever is not named here
// counts as a base kind, so a newly added FiredAction is taken out of the list by default, even
// when PlayAction has no case for it.
bool IsBaseKind(FiredAction kind) {
    switch (kind) {
        case FiredAction::goal_shrink_activated:
        case FiredAction::goal_shrink_deactivated:
        case FiredAction::goal_enlarge_activated:
        case FiredAction::goal_enlarge_deactivated:
        case FiredAction::ball_hit_wall:
        case FiredAction::monster_swim:
        case FiredAction::ice_pos_changed:
        case FiredAction::lava_activated:
        case FiredAction::lava_deactivated:
        case FiredAction::smoke_activated:
        case FiredAction::smoke_deactivated:
        case FiredAction::none: return false;
        default: return true;
    }
}

void Show(Node* node, bool on) {
    if (node) node->SetActive(on);
}

}  // namespace

void QVArena::HandleNarratorActs() {
    MatchData& m = *clientMatchData;
    if (m.NarAction == NarratorAction::none) return;
    const char* key = NarratorKey(m.NarAction);
    // Cleared before the checks below, so an action without a key or a translation is dropped
    // instead of being tried again on the next call.
    m.NarAction = NarratorAction::none;
    if (!key) return;
    const std::string text = QVLocalizationManager::Instance()->GetLocalizedValueFromList(key);
    if (!text.empty() && text != QVLocalizationManager::MissingTextString && displayNarraText) displayNarraText(text);
}

void QVArena::HandleFiredActions(MatchData& m) {
    // The index moves on only past entries that stay, because a removal brings the next entry to
    // the same place. With goal, ball_hit_wall and teleport_activated, goal is played and removed
    // at 0, ball_hit_wall is passed over at 0, teleport_activated is played and removed at 1, and
    // ball_hit_wall remains.
    for (size_t i = 0; i < m.FiredActions.size();) {
        if (!IsBaseKind(m.FiredActions[i].Action)) {
            ++i;
            continue;
        }
        // A copy, so the effect keeps valid data even if the list changes while it is being
        // handled.
        const QVFiredAction action = m.FiredActions[i];
        PlayAction(action, m);
        m.RemoveFiredAct(i);
    }
}

// Two views of the side are in use: p is the side in the match data and selects between the P1 and
// P2 members, while own tells whether that side is the local player's and selects between the my
// and opp nodes.
void QVArena::PlayAction(const QVFiredAction& action, MatchData& m) {
    const BlockTypes p = SideOf(action);
    const bool own = IsOwn(p);
    switch (action.Action) {
        case FiredAction::goal: Goal(m); break;
        // The last-shot flag is optional: with fewer than two parameters it counts as false and
        // Flag(1) is not read.
        case FiredAction::cannon_collided: OnCannonActive(own, action.Params().size() > 1 && action.Flag(1)); break;
        case FiredAction::cannon_activated:
            if (QVCannon* cannon = own ? page.myCannon : page.oppCannon) cannon->Show(0.3f, {});
            break;
        // The player's own invisibility leaves the ball at 0.6 alpha, while the opponent's hides
        // it completely.
        case FiredAction::invisibility_activated: own ? FadeBall() : HideBall(); break;
        case FiredAction::invisibility_deactivated:
            // After the opponent's invisibility the ball is first put at its place in the match,
            // so it does not fade in where it was last drawn.
            if (!own) Ball->SetWorldPosition(ServerToWorld(m.BallPosition));
            ShowBall();
            break;
        case FiredAction::powerball_burn: {
            SoundManager::Instance()->PlayBlockBurn();
            const Line& burnt = action.Segment(1);
            const Line client(ServerToClient(burnt.start), ServerToClient(burnt.end), burnt.lt);
            if (QVSkinBase* view = p == BlockTypes::p2 ? P2Skin : P1Skin) view->ExplodeNext(client, m.UpdatedAt);
            break;
        }
        case FiredAction::powerball_activated: ActivateFireBall(p); break;
        case FiredAction::powerball_deactivated: DeActivateFireBall(p); break;
        case FiredAction::field_shrinker_activated:
            // With a Height of 20 the midline goes to 15 for p1 and to 5 for p2, and back to 10 on
            // deactivation. The match data must be written first, because MoveMidField reads the
            // midline from there.
            m.Stad.MidlineY = m.Stad.Height * (p == BlockTypes::p1 ? 0.75f : 0.25f);
            MoveMidField();
            break;
        case FiredAction::field_shrinker_deactivated:
            m.Stad.MidlineY = m.Stad.Height / 2;
            MoveMidField();
            break;
        case FiredAction::extra_time_activated: ExtraTimeBoosterAnim(p); break;
        case FiredAction::double_goal_activated:
            ShowDoubleGoal(own ? page.p1DoubleGoalSprite : page.p2DoubleGoalSprite, own);
            break;
        case FiredAction::double_goal_deactivated:
            HideDoubleGoal(own ? page.p1DoubleGoalSprite : page.p2DoubleGoalSprite);
            break;
        case FiredAction::teleport_activated: TeleportAnim(); break;
        case FiredAction::go_extra_time: AnimateExtraTimeText(); break;
        case FiredAction::ball_hit_block: BallHitBlockAnim(p, action.Point(1)); break;
        case FiredAction::ball_hit_pole: SoundManager::Instance()->PlayBallHit(LineType::wall, 2); break;
        case FiredAction::silence_activated:
            // The panel is the local player's, so only a silence from the other side affects it.
            if (!own && page.boosterPanel) page.boosterPanel->ActivateSilence();
            break;
        case FiredAction::silence_deactivated:
            if (!own && page.boosterPanel) page.boosterPanel->DeactivateSilence();
            break;
        case FiredAction::ball_freeze_activated:
            if (page.frozenBall) {
                page.frozenBall->GetNode().SetWorldPosition(Ball->WorldPosition());
                page.frozenBall->GetNode().SetActive(true);
                page.frozenBall->Restart();
            }
            break;
        case FiredAction::ball_freeze_deactivated:
            if (page.frozenBall) page.frozenBall->GetNode().SetActive(false);
            break;
        case FiredAction::block_freeze_activated: ShowBlockFreeze(p); break;
        case FiredAction::block_freeze_deactivated:
            Show(p == BlockTypes::p1 ? page.oppFrozenBar : page.myFrozenBar, false);
            break;
        case FiredAction::shield_activated:
            // The rules' shield closes the mouth as it is now, resized or not.
            if (Node* shield = p == BlockTypes::p1 ? P1Shield : P2Shield) shield->SetWidth(MouthWidth(m.Stad, p));
            Show(p == BlockTypes::p1 ? P1Shield : P2Shield, true);
            (p == BlockTypes::p1 ? p1ShieldActive : p2ShieldActive) = true;
            break;
        case FiredAction::shield_deactivated:
            Show(p == BlockTypes::p1 ? P1Shield : P2Shield, false);
            (p == BlockTypes::p1 ? p1ShieldActive : p2ShieldActive) = false;
            break;
        case FiredAction::mud_activated:
            if (Mud* mud = p == BlockTypes::p1 ? P1Mud : P2Mud) {
                mud->GetNode().SetActive(true);
                mud->Show();
            }
            break;
        case FiredAction::mud_deactivated:
            if (Mud* mud = p == BlockTypes::p1 ? P1Mud : P2Mud) mud->Hide();
            break;
        case FiredAction::aim_activated: Show(p == BlockTypes::p1 ? page.p1AimSprite : page.p2AimSprite, true); break;
        case FiredAction::aim_deactivated:
            Show(p == BlockTypes::p1 ? page.p1AimSprite : page.p2AimSprite, false);
            break;
        case FiredAction::powerball_deactivated_by_extinguisher: DeActivateFireBallExtinguisher(p); break;
        default: break;
    }
}

void QVArena::MoveMidField() {
    if (!MidField) return;
    // The tween works in the parent's coordinates, so the world position is converted first;
    // without a parent the two are the same.
    const Vec2 at = ServerToWorld({0, clientMatchData->Stad.MidlineY});
    const float y = MidField->Parent() ? MidField->Parent()->ToLocal(at).y : at.y;
    Animate(*MidField, *this).LocalY(y, Seconds(0.25f));
}

void QVArena::Goal(MatchData& m) {
    CutDrag();
    // Being behind after any goal sets the flag, and nothing here clears it when the score turns.
    // MissionProgressOf counts a comeback if the match is then won.
    if (m.P1.Score < m.P2.Score) counters.canComeBack = true;
    if (goalAnim) goalAnim();
    if (IsOwn(m.LastGoal)) {
        if (GoalParticles) {
            GoalParticles->Stop();
            GoalParticles->GetNode().SetActive(true);
            GoalParticles->GetNode().SetWorldPosition(ServerToWorld({m.Stad.Width / 2, m.Stad.Height}));
            GoalParticles->Play();
        }
        SoundManager::Instance()->PlayMyGoal(1);
    } else {
        // A goal for the other side counts as an own goal when p1's block was the last one
        // touched, unless the ball's latest collision was with p2's cannon.
        if (m.LastBlockCollision == BlockTypes::p1 &&
            !(m.HasLastCollision() && m.LastCollision.LineType == LineType::p2cannon)) {
            ++counters.ownGoals;
        }
        SoundManager::Instance()->PlayBotGoal(1);
    }
    StopTrail();
    if (!m.IsMulti) {
        if (m.LastGoal == BlockTypes::p1) {
            const bool lastOnOwnBar = m.HasLastCollision() && m.LastCollision.LineType == LineType::p1block;
            // Counts when the ball's speed has not changed since the teleport: with a teleport at
            // 5000, a last change at 4800 counts and one at 5200 does not.
            if (m.HasLastCollision() && m.LastBallSpeedChangedAt <= teleportUsedAt) ++counters.teleportGoals;
            if (m.PowerBallType == BlockTypes::p1) ++counters.powerballGoals;
            if (lastOnOwnBar) ++counters.sniperGoals;
            // Has to read BallRotationSpeed before it is zeroed below. A spinning shot straight
            // off the player's block counts as both a sniper and a curved goal.
            if (m.BallRotationSpeed != 0 && lastOnOwnBar) ++counters.curvedGoals;
        }
        m.BallRotationSpeed = 0;
        if (page.header) page.header->UpdateMatch(m);
        // A speed converted as if it were a point also picks up the offset of the screen's origin.
        // Subtracting the world position of screen point (0, 0) leaves just direction and length.
        const Vec2 origin = WorldOfScreen({0, 0});
        ballVelocity = WorldOfScreen(ServerToClientSpeed(m.BallSpeed)) - origin;
    }
}

void QVArena::OnCannonActive(bool own, bool lastShot) {
    QVCannon* cannon = own ? page.myCannon : page.oppCannon;
    MatchData& m = *clientMatchData;
    // The speed is turned into client axes before the angle is taken, since the cannon is drawn in
    // those axes; a client speed of (1, 1) gives 45 degrees.
    const Vec2 client = ServerToClientSpeed(m.BallSpeed);
    const float angle = std::atan2(client.y, client.x) * Rad2Deg;
    const Vec2 target = ServerToWorld(m.BallPosition);
    Animate(*Ball, *this).Move(target, Seconds(0.5f));
    // The flame is a node of its own, so it gets the same half-second move to stay with the ball.
    // fireballType tells whose flame is burning, and with none there is nothing to move.
    if (ParticleSystem* flame = fireballType == BlockTypes::p1   ? P1FireBall
                                : fireballType == BlockTypes::p2 ? P2FireBall
                                                                 : nullptr) {
        Animate(flame->GetNode(), *this).Move(target, Seconds(0.5f));
    }
    if (cannon) cannon->PullAndPushAnim(*Ball, angle, lastShot);
}

void QVArena::HideBall() {
    ballInvis = true;
    Animate(*Ball, *this).Alpha(0, Seconds(0.4f));
    BallLight->SetActive(false);
    StopTrail();
}

void QVArena::FadeBall() {
    // A ball already hidden by HideBall must stay hidden, as a fade to 0.6 would reveal it.
    // ShowBall clears the flag.
    if (!ballInvis) Animate(*Ball, *this).Alpha(0.6f, Seconds(0.4f));
    BallLight->SetActive(false);
    StopTrail();
}

void QVArena::ShowBall() {
    Animate(*Ball, *this).Alpha(1, Seconds(0.4f));
    RestartTrail();
    BallLight->SetActive(!clientMatchData->GroupParams.OldBall);
    ballInvis = false;
}

// forced skips both the threshold and the waiting time, and leaves lastShakenAt as it was, so a
// forced shake does not hold back the next ordinary one.
void QVArena::ShakeCam(float magnitude, bool forced) {
    if (!cam) return;
    if (!forced) {
        // A light knock shakes nothing, and a heavy one at most every three seconds.
        const double now = QVConstants::GetEpochTimeMS();
        if (magnitude <= 0.95f || now - lastShakenAt <= 3000) return;
        lastShakenAt = now;
    }
    cam->Shake(magnitude, 5 + 5 * magnitude, 0.05f, 0.3f);
}

void QVArena::ActivateFireBall(BlockTypes p) {
    // Remembered for OnCannonActive. This and the sound come before the null check, so they take
    // effect even when the side has no flame.
    fireballType = p;
    ParticleSystem* flame = p == BlockTypes::p1 ? P1FireBall : p == BlockTypes::p2 ? P2FireBall : nullptr;
    if (p == BlockTypes::p2) {
        SoundManager::Instance()->PlayBotFireball();
        ShakeCam(1, true);
    } else if (p == BlockTypes::p1) {
        SoundManager::Instance()->PlayMyFireball();
    }
    if (!flame) return;
    flame->Stop();
    flame->GetNode().SetActive(true);
    flame->Play();
    flame->GetNode().SetWorldPosition(Ball->WorldPosition());
}

void QVArena::DeActivateFireBall(BlockTypes p) {
    fireballType = BlockTypes::none;
    if (ParticleSystem* flame = p == BlockTypes::p1 ? P1FireBall : p == BlockTypes::p2 ? P2FireBall : nullptr) {
        flame->Stop();
        flame->GetNode().SetActive(false);
    }
}

// The extinguisher starts one ball radius beyond p's end of the field and flies to the ball, and
// p's fireball goes out only when it arrives. Without that effect the fireball is put out at once.
void QVArena::DeActivateFireBallExtinguisher(BlockTypes p) {
    const StadiumData& stad = clientMatchData->Stad;
    const Vec2 start = p == BlockTypes::p2   ? Vec2{stad.Width / 2, stad.Height + stad.BallRadius}
                       : p == BlockTypes::p1 ? Vec2{stad.Width / 2, -stad.BallRadius}
                                             : Vec2{0, 0};
    ParticleSystem* ext = page.powerExtinguisher;
    if (!ext) return DeActivateFireBall(p);
    ext->GetNode().SetActive(true);
    ext->Restart();
    ext->GetNode().SetWorldPosition(ServerToWorld(start));
    Animate(*this)
        .Value(0, 1, Seconds(0.25f),
               [this, ext](float f) {
                   // Each step covers the fraction f of the distance still left to where the ball
                   // is now, so the effect follows a moving ball. With 10 units left, a step at f
                   // = 0.5 leaves 5, and the last step, at f = 1, lands on the ball.
                   const Vec2 at = ext->GetNode().WorldPosition();
                   const Vec2 way = Ball->WorldPosition() - at;
                   ext->GetNode().SetWorldPosition(at + way * f);
                   ext->GetNode().SetRotation(std::atan2(way.y, way.x) * Rad2Deg);
               })
        .Then([this, ext, p] {
            ext->GetNode().SetActive(false);
            if (PowerExtinguisherOnHit) {
                PowerExtinguisherOnHit->GetNode().SetWorldPosition(Ball->WorldPosition());
                PowerExtinguisherOnHit->GetNode().SetActive(true);
                PowerExtinguisherOnHit->Restart();
            }
            DeActivateFireBall(p);
        });
}

void QVArena::ExtraTimeBoosterAnim(BlockTypes p) {
    SoundManager::Instance()->PlayTimerTick();
    Node* mark = p == BlockTypes::p1 ? page.p1ExtraTimeSprite : p == BlockTypes::p2 ? page.p2ExtraTimeSprite : nullptr;
    if (!mark) return;
    const StadiumData& stad = clientMatchData->Stad;
    const Vec2 start = ServerToWorld({stad.Width / 2, stad.MidlineY});
    mark->SetWorldPosition(start).SetScale(0).SetActive(true);
    // The mark leaves the midline by one unit, down in local y for p1 and up for p2, growing as it
    // goes.
    const float offset = (p == BlockTypes::p1 ? -1.0f : 1.0f) * PixelsPerUnit;
    Animate(*mark, *this).Scale(0.7f, Seconds(0.3f)).Ease(Easing(OutBack));
    Animate(*mark, *this)
        .LocalY(mark->Position().y + offset, Seconds(0.3f))
        .Ease(Easing(OutBack))
        .Then([this, mark, offset] {
            // After a second's hold the way out is reversed. The position is read anew here, so
            // taking off the same offset brings the mark back to its starting height before it is
            // switched off.
            After(*this, 1s, [this, mark, offset] {
                Animate(*mark, *this).Scale(0, Seconds(0.3f)).Ease(Easing(OutBack));
                Animate(*mark, *this)
                    .LocalY(mark->Position().y - offset, Seconds(0.3f))
                    .Ease(Easing(OutBack))
                    .Then([mark] { mark->SetActive(false); });
            });
        });
}

void QVArena::ShowDoubleGoal(Node* mark, bool own) {
    if (!mark) return;
    mark->SetScale(0).SetActive(true);
    // The pulse waits until the mark has grown to full size, then swings between 1 and 1.2 without
    // end until HideDoubleGoal cancels it.
    Animate(*mark, *this).Scale(1, Seconds(0.3f)).Ease(Easing(OutBack)).Then([this, mark, own] {
        auto pulse = Animate(*mark, *this).Scale(1.2f, Seconds(own ? 0.4f : 0.5f));
        if (!own) pulse.Ease(Easing(OutQuad));
        pulse.Loops(-1, LoopMode::PingPong);
    });
}

void QVArena::HideDoubleGoal(Node* mark) {
    if (!mark) return;
    // Cancelled before the scale is reset, or the endless pulse would go on scaling the mark.
    GetTweens().CancelAll(*mark);
    mark->SetScale(0).SetActive(false);
}

void QVArena::TeleportAnim() {
    MatchData& m = *clientMatchData;
    ParticleSystem* t1 = page.teleport1;
    ParticleSystem* t2 = page.teleport2;
    // Both effects are needed, as the second one's node also holds the landing place. If either is
    // missing, the ball and its trail are left untouched.
    if (!t1 || !t2) return;
    t1->GetNode().SetActive(true);
    t2->GetNode().SetActive(true);
    const Vec2 target = ServerToWorld(m.BallPosition);
    t1->GetNode().SetWorldPosition(Ball->WorldPosition());
    t2->GetNode().SetWorldPosition(target);
    SoundManager::Instance()->PlayTeleportBooster();
    t1->Restart();
    StopTrail();
    Animate(*BallLight, *this).Scale(0, Seconds(0.2f));
    Animate(*Ball, *this).Scale(0, Seconds(0.2f)).Then([this, t1, t2, target] {
        t2->Restart();
        Node* trail = page.teleportTrail;
        // The common ending, run at once when there is no trail node and otherwise after the trail
        // has flown across. It captures by value because it can run long after TeleportAnim has
        // returned.
        const auto land = [this, t1, t2, trail] {
            if (trail) trail->SetActive(false);
            Ball->SetWorldPosition(t2->GetNode().WorldPosition());
            Animate(*BallLight, *this).Scale(1, Seconds(0.2f));
            // The ball's trail restarts only when the ball is back to its default size at the new
            // place, so the jump itself draws no streak.
            Animate(*Ball, *this).Scale(ballDefaultScale, Seconds(0.2f)).Then([this] { RestartTrail(); });
            After(*this, Seconds(0.4f), [t1, t2] {
                t1->GetNode().SetActive(false);
                t2->GetNode().SetActive(false);
            });
        };
        if (!trail) return land();
        const Vec2 way = Ball->WorldPosition() - target;
        trail->SetActive(true);
        trail->SetRotation(std::atan2(way.y, way.x) * Rad2Deg);
        trail->SetWorldPosition(Ball->WorldPosition());
        Animate(*trail, *this).Move(t2->GetNode().WorldPosition(), Seconds(0.3f)).Ease(Easing(OutBack)).Then(land);
    });
}

void QVArena::AnimateExtraTimeText() {
    if (!ExtraTimeText) return;
    // Starts at ten times its size and shrinks into place; it stays active when the tween is done.
    ExtraTimeText->SetScale(10).SetActive(true);
    Animate(*ExtraTimeText).Scale(1, Seconds(0.2f)).Ease(Easing(OutQuint));
}

// p is the side whose block was hit, and only hits on p1's feed the counters. Spin counts in both
// directions, so -12 and 12 are curved hits while 10 is not, and a block with a positive Speed
// adds a speed-up.
void QVArena::BallHitBlockAnim(BlockTypes p, Vec2 hitPoint) {
    MatchData& m = *clientMatchData;
    const Vec2 w = ServerToWorld(hitPoint);
    if (p == BlockTypes::p1) {
        if (powerBarProgress) powerBarProgress(BlockTypes::p1, w, m);
        SoundManager::Instance()->PlayBallHit(LineType::p1block, 0.5f);
        if (std::abs(m.BallRotationSpeed) > 10) ++counters.curvedHits;
        if (m.P1.Block && m.P1.Block->Speed > 0) ++counters.speedUps;
    } else if (p == BlockTypes::p2) {
        if (powerBarProgress) powerBarProgress(BlockTypes::p2, w, m);
        SoundManager::Instance()->PlayBallHit(LineType::p2block, 0.5f);
    }
}

void QVArena::ShowBlockFreeze(BlockTypes p) {
    MatchData& m = *clientMatchData;
    // p is the side that used the booster, so the view, the mark and the player data are all those
    // of the other side.
    QVSkinBase* view = p == BlockTypes::p1 ? P2Skin : P1Skin;
    Node* mark = p == BlockTypes::p1 ? page.oppFrozenBar : page.myFrozenBar;
    const PlayerData& frozen = p == BlockTypes::p1 ? m.P2 : m.P1;
    if (!view || !mark || !frozen.Block || !frozen.Block->Line) return;
    // The views must get their blocks and be refreshed before the mark copies rotation, position
    // and length, or it would be laid over an outdated place. If the view still has no ln after
    // that, no mark is shown.
    HandBarsToViews(m.UpdatedAt);
    view->Refresh(m.UpdatedAt);
    if (!view->ln) return;
    mark->SetRotation(view->GetNode().Rotation());
    mark->SetWorldPosition(view->GetNode().WorldPosition());
    // The mark reaches a little past the block: a length of 2 units gives a width of 2.3 units in
    // pixels, while the height stays.
    mark->SetSize({(view->Length() + 0.3f) * PixelsPerUnit, mark->Size().y});
    mark->SetActive(true);
}

// Not reached through PlayAction, because ball_hit_wall is not a base kind. The sound plays even
// when the parameters are missing; the effect needs both the point and the wall segment.
void QVArena::BallHitWall(const QVFiredAction& action, bool iceArena) {
    SoundManager::Instance()->PlayBallHit(LineType::wall, 0.5f);
    if (action.Params().size() < 2) return;
    const Vec2 at = ServerToWorld(action.Point(0));
    const Line& line = action.Segment(1);
    const bool across = line.start.x != line.end.x;
    ParticleSystem* effect = WallHitXParticle;
    float angle = 0;
    if (across) {
        // The wall is told by where its segment starts. One from (0, 20) to (10, 20) runs across
        // with a y other than 0, giving 0 degrees, or 270 on ice.
        angle = line.start.y != 0 ? (iceArena ? 270 : 0) : (iceArena ? 90 : 180);
    } else {
        // On ice the side walls use the X effect as well, which is why its angles differ. A wall
        // at x = 0 gives 180 degrees, or 0 on ice.
        if (!iceArena) effect = WallHitYParticle;
        angle = line.start.x != 0 ? (iceArena ? 180 : 0) : (iceArena ? 0 : 180);
    }
    if (!effect) return;
    effect->GetNode().SetRotation(angle).SetWorldPosition(at);
    effect->Restart();
}

}  // namespace qv
