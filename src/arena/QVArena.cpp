/*
 * Drives a match on screen frame by frame. Update calls UpdateMe, which steps the simulation,
 * copies its record into the ball, obstacles, bars, sound and clock, and handles the player's
 * drag; the fired actions are cleared once their handlers have run. Pointer events only set flags,
 * which HandleDrawing uses in a later step. Positions pass through ServerToClient and
 * ClientToServer, which turn the field round for a reversed player, so InitPositions has to set
 * the ratio and field size first.
 */
#include "arena/QVArena.h"

#include <algorithm>
#include <cmath>

#include "arena/ArenaLayouts.h"
#include "arena/Burst.h"
#include "arena/GameBoosterPanel.h"
#include "arena/MatchCamera.h"
#include "arena/QVBlockBase.h"
#include "arena/QVCannon.h"
#include "arena/QVSkinBase.h"
#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Picture.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"
#include "engine/world/TrailRenderer.h"
#include "frame/SoundManager.h"
#include "model/UserDataManager.h"
#include "sim/MatchHelper.h"
#include "sim/QVBotB.h"
#include "sim/QVBotC.h"

namespace qv {

namespace C = QVConstants;

namespace {

/// How far the goal box reaches past the goal line, as a share of the field's length.
constexpr float NetDepth = 0.04f;

}  // namespace

QVArena::QVArena() = default;
QVArena::~QVArena() = default;

void QVArena::Awake() {
    if (auto* store = UserDataManager::Instance(); store && store->LastCliendMatchData) {
        clientMatchData = store->LastCliendMatchData.get();
    }
}

void QVArena::Init(MatchData& m, MatchCamera& camera, const PageViews& views, EmoteCallback emote,
                   std::function<void()> goal, GameOverCallback over, PowerBarCallback powerBar,
                   std::function<void(const std::string&)> narrator) {
    cam = &camera;
    page = views;
    emoteReceivedBot = std::move(emote);
    goalAnim = std::move(goal);
    gameOver = std::move(over);
    powerBarProgress = std::move(powerBar);
    displayNarraText = std::move(narrator);
    matchData = &m;
    // In a local match the record received and the one simulated are the same.
    if (!clientMatchData) clientMatchData = &m;
    SetTutorialActive(!MatchHelper::TutorialsDone());
    After(*this, 3s, [this] {
        if (reported) return;
        crowdDue = true;
        // A paused match stays silent; the resume brings the crowd in.
        if (clientMatchData->Status != GameStatus::paused) SoundManager::Instance()->PlayGameMusic();
    });
}

void QVArena::SetTutorialActive(bool on) {
    tutorialActive = on;
    if (page.boosterPanel) page.boosterPanel->SetTutorialActive(on);
    if (bot) bot->SetTutorialActive(on);
}

BlockTypes QVArena::SideOf(const QVFiredAction& action) {
    const auto params = action.Params();
    if (params.empty() || !std::holds_alternative<BlockTypes>(params[0])) return BlockTypes::none;
    return action.Side(0);
}

BlockTypes QVArena::OwnSide() const {
    return clientMatchData && clientMatchData->Reversed ? BlockTypes::p2 : BlockTypes::p1;
}

Vec2 QVArena::ServerToClient(Vec2 p) const {
    const bool reversed = clientMatchData && clientMatchData->Reversed;
    // Reversing is a half turn of the field, done in server units before scaling. On a 1000 by
    // 1600 field with ratio 0.9, (200, 300) becomes (180, 270), or (800, 1300) and then (720,
    // 1170) when reversed.
    return (reversed ? serverGameSize - p : p) * ratio;
}

Vec2 QVArena::ClientToServer(Vec2 c) const {
    // Undoes ServerToClient in the opposite order: (720, 1170) divides back to (800, 1300), and
    // the half turn then gives (200, 300). The ratio must not be zero.
    const Vec2 p = c / ratio;
    return clientMatchData && clientMatchData->Reversed ? serverGameSize - p : p;
}

Vec2 QVArena::WorldOfScreen(Vec2 screen) const {
    return cam ? cam->ScreenToWorld(screen) : screen;
}

Vec2 QVArena::ServerToWorld(Vec2 p) const {
    // A node's world position is its place on the screen, whatever the camera's zoom and fit.
    return ServerToScreenPos(p);
}

Rect QVArena::DrawableArea() const {
    return Rect::Between(botLeftVec, {botRightVec.x, midVec.y});
}

void QVArena::InitPositions() {
    botLeftVec = BotLeftPoint->WorldPosition();
    botRightVec = BotRightPoint->WorldPosition();
    midVec = MidLeftPoint->WorldPosition();
    lightDefaultAngle = 45;
    // With the mid point straight above the bottom left corner this is the field's top right
    // corner: corners (40, 200) and (1040, 200) with a middle at (40, 960) give (1040, 1720).
    lightSourcePos = 2.0f * midVec + botRightVec - 2.0f * botLeftVec;
    if (auto* store = UserDataManager::Instance(); store && store->LastCliendMatchData) {
        clientMatchData = store->LastCliendMatchData.get();
    }
    MatchData& m = *clientMatchData;
    ratio = m.GetRatio();
    serverGameSize = m.GetGameSize();
    if (serverGameSize == Vec2{0, 0}) serverGameSize = {m.Stad.Width, m.Stad.Height};

    const auto makeSkin = [&](const char* name, const PlayerData& side, BlockTypes bt) {
        Node& node = BarLayer->AddChild(name);
        auto& skin = node.Add<QVSkinBase>();
        // The glow comes first, so that the bar is drawn over it.
        Node& glow = node.AddChild("Glow").SetSize({290, 132});
        skin.Glow = &glow.Add<Picture>("ui/glow");
        skin.Glow->blend = Blend::Additive;
        skin.Glow->SetColor((bt == BlockTypes::p1 ? Color::Hex(0x08D9FF) : Color::Hex(0xFF4F9A)).WithAlpha(0.6f));
        skin.Glow->SetTakesPointer(false);
        Node& bg = node.AddChild("SkinBG").SetSize({200, 44});
        skin.SkinBG = &bg.Add<Picture>(QVSkinBase::SpriteFor(side.SelectedBar));
        skin.SkinBG->kind = Picture::Kind::Sliced;
        skin.SkinBG->borderScale = 0.45f;
        skin.SkinBG->SetTakesPointer(false);
        Node& timer = bg.AddChild("Timer").SetSize({100, 10});
        timer.SetAnchors({0.5f, 0}).SetPivot({0.5f, 0}).SetY(-16);
        skin.Timer = &timer.Add<Picture>();
        skin.Timer->SetTakesPointer(false);
        skin.Timer->SetColor(Color::White.WithAlpha(0.9f));
        Node& burst = node.AddChild("Explode");
        skin.ExplodeParticles = &AddBurst(burst, BurstSettings{.sprite = "match/ember",
                                                               .count = 40,
                                                               .speed = 300,
                                                               .life = 0.6f,
                                                               .size = 40,
                                                               .color = Color::Hex(0xFF7A2A)});
        skin.Awake();
        skin.Init(bt, botLeftVec);
        return &skin;
    };
    if (!P1Skin) P1Skin = makeSkin("P1Skin", m.P1, BlockTypes::p1);
    if (!P2Skin) P2Skin = makeSkin("P2Skin", m.P2, BlockTypes::p2);
    P1GhostBlock->Init(m.Player(OwnSide()).SelectedBar, BlockTypes::p1ghost, botLeftVec);

    // Before the start the record holds no ball yet; the ball waits on the kick-off spot.
    const Vec2 ballAt = m.Status == GameStatus::not_started ? Vec2{m.Stad.Width / 2, m.Stad.MidlineY} : m.BallPosition;
    Ball->SetWorldPosition(ServerToWorld(ballAt));
    Ball->SetActive(true);
    Ball->SetScale(ballDefaultScale);
    BallLight->SetActive(!m.GroupParams.OldBall);
    TurnBallLight();
    if (page.myCannon) page.myCannon->GetNode().SetWorldPosition(ServerToWorld(m.Stad.CannonPos));
    if (page.oppCannon) page.oppCannon->GetNode().SetWorldPosition(ServerToWorld(m.Stad.CannonPos2));
    RestartTrail();

    // The obstacles are built anew on each call, in the order of the stadium's list, because
    // UpdateMe pairs the two lists by index.
    for (Node* old : Obstacles) old->Destroy();
    Obstacles.clear();
    for (const StadiumObstacle& obstacle : m.Stad.Obstacles) {
        const Line& line = *obstacle.line;
        Node& copy = ObstacleRef->Parent()->AddChild("Obstacle");
        const bool vertical = line.start.x == line.end.x;
        const float extent = vertical ? line.end.y - line.start.y : line.end.x - line.start.x;
        const float widthUnits = std::abs(extent) / 100 + (m.BaseArenaId == 3 ? 0.48f : 0.68f);
        copy.SetSize({widthUnits * PixelsPerUnit, ObstacleRef->Size().y});
        copy.SetRotation(vertical ? 90 : 0);
        if (const Picture* look = ObstacleRef->Get<Picture>()) {
            auto& picture = copy.Add<Picture>();
            picture.SetSprite(look->GetSprite());
            picture.kind = Picture::Kind::Sliced;
            picture.borderScale = look->borderScale;
            picture.SetTakesPointer(false);
        }
        copy.SetWorldPosition(ServerToWorld((line.start + line.end) / 2.0f));
        Obstacles.push_back(&copy);
    }
}

bool QVArena::StartSingleMatch() {
    MatchData& m = *clientMatchData;
    // Neither a paused match nor one given up or ended begins.
    if (Ended() || m.Status != GameStatus::not_started) return false;
    SoundManager::Instance()->PlayWhistle();
    // The Ref is tested when the bot sends an emote and again after the delay, since the arena may
    // be gone by then.
    auto emote = [self = Ref<QVArena>(*this)](C::EmojiType type, float delay) {
        if (!self) return;
        After(*self, Seconds(delay), [self, type] {
            if (self && self->emoteReceivedBot) self->emoteReceivedBot(type);
        });
    };
    switch (m.GroupParams.BotType) {
        case C::TestGroups::c: bot = std::make_unique<QVBotC>(*matchData, emote); break;
        case C::TestGroups::b: bot = std::make_unique<QVBotB>(*matchData, emote); break;
        default: bot = std::make_unique<QVBotA>(*matchData, emote); break;
    }
    // Called again because the bot made above has not been told of the flag yet.
    SetTutorialActive(!MatchHelper::TutorialsDone());
    MatchHelper::StartMatch(m, bot.get(), C::GetEpochTimeMS());
    return true;
}

void QVArena::Update(float seconds) {
    // HandleFiredActions runs inside UpdateMe and HandleVariantActions here, and both need the
    // fired actions, so clearing comes last. A frame that UpdateMe cuts short clears nothing here.
    if (UpdateMe(seconds) && clientMatchData) {
        HandleVariantActions(*clientMatchData);
        clientMatchData->CleanFiredActs();
    }
}

void QVArena::TurnBallLight() {
    if (!clientMatchData || !Ball) return;
    const Vec2 at = Ball->WorldPosition();
    // The trails follow the ball whatever its look.
    if (BallTrailView) BallTrailView->GetNode().SetWorldPosition(at);
    if (BallParticle) BallParticle->GetNode().SetWorldPosition(at);
    if (clientMatchData->GroupParams.OldBall || !BallLight) return;
    const Vec2 towards = lightSourcePos - at;
    // The angle runs from the ball to the light, less the picture's own 45 degrees: a light at 45
    // degrees leaves the picture unturned, and one straight above the ball, at 90, turns it by 45.
    BallLight->SetRotation(std::atan2(towards.y, towards.x) * Rad2Deg - lightDefaultAngle);
    BallLight->SetWorldPosition(at);
}

void QVArena::RestartTrail() {
    const bool old = clientMatchData && clientMatchData->GroupParams.OldTrail;
    if (BallTrailView) {
        // Moving the trail before clearing it makes the new trail start at the ball, with no
        // streak from its former place. OldTrail decides which of the two trails runs; the other
        // is silenced.
        BallTrailView->GetNode().SetWorldPosition(Ball->WorldPosition());
        BallTrailView->Clear();
        BallTrailView->SetEmitting(old);
    }
    if (BallParticle) {
        BallParticle->GetNode().SetWorldPosition(Ball->WorldPosition());
        if (old) {
            BallParticle->Stop(true);
        } else {
            BallParticle->Restart();
        }
    }
}

void QVArena::StopTrail() {
    // A jump of the ball leaves no streak across the field.
    if (BallTrailView) {
        BallTrailView->Clear();
        BallTrailView->SetEmitting(false);
    }
    if (BallParticle) BallParticle->Stop(true);
}

// Runs one frame and returns true only when it got through to the end. Matches not started, ended
// or paused keep just the ball's light and the pending press up to date; the wait after a goal
// moves the ball view without stepping the simulation.
bool QVArena::UpdateMe(float seconds) {
    if (!clientMatchData) return false;
    MatchData& m = *clientMatchData;
    if (m.Status == GameStatus::not_started || m.Status == GameStatus::ended || m.Status == GameStatus::paused) {
        TurnBallLight();
        HoldPress();
        return false;
    }
    TurnBallLight();
    const double now = C::GetEpochTimeMS();
    if (m.Status == GameStatus::kickoff) {
        // The kick-off waits 4000 ms after the goal and is started here only in a match that is
        // not multi. The frame then goes on with the normal steps below instead of returning.
        if (!m.IsMulti && now >= m.GoaledAt + 4000) {
            MatchHelper::KickOff(*matchData, bot.get());
            ballVelocity = {0, 0};
            RestartTrail();
        } else {
            // The ball flies on into the net and slows there while the celebration runs; the goal box holds it, so
            // a fast one does not sail on over the header on a tall screen.
            ballVelocity *= std::pow(0.04f, seconds);
            // The speed has just been cut by a power of the frame time, so the slowing does not
            // depend on the frame rate: 1000 falls to 200 after 0.5 s and to 40 after 1 s.
            Ball->SetPosition(Ball->Position() + ballVelocity * seconds);
            // The net is that of the goal just scored, as wide as its mouth is now.
            const auto [left, right] = MouthOf(m.Stad, m.LastGoal == BlockTypes::p1 ? BlockTypes::p2 : BlockTypes::p1);
            const Vec2 a = ServerToWorld({left, 0}), b = ServerToWorld({right, m.Stad.Height});
            const float depth = std::abs(b.y - a.y) * NetDepth;
            Vec2 at = Ball->WorldPosition();
            // A reversed field swaps the order of a and b, so min and max sort the bounds, as
            // std::clamp requires.
            at.x = std::clamp(at.x, std::min(a.x, b.x), std::max(a.x, b.x));
            at.y = std::clamp(at.y, std::min(a.y, b.y) - depth, std::max(a.y, b.y) + depth);
            Ball->SetWorldPosition(at);
            UpdatePowerBall(Ball->WorldPosition(), std::atan2(ballVelocity.y, ballVelocity.x) * Rad2Deg);
            HoldPress();
            return false;
        }
    }
    for (size_t i = 0; i < Obstacles.size() && i < m.Stad.Obstacles.size(); ++i) {
        const StadiumObstacle& obstacle = m.Stad.Obstacles[i];
        Obstacles[i]->SetWorldPosition(ServerToWorld((obstacle.line->start + obstacle.line->end) / 2.0f));
        if (m.SubArenaId == 3) {
            const Vec2 d = obstacle.line->end - obstacle.line->start;
            Obstacles[i]->SetRotation(std::atan2(d.y, d.x) * Rad2Deg);
        }
    }
    // A match given up ends in this frame, whatever the clock says: one given up before its start has no rules to
    // run.
    if (!m.IsMulti && m.Status == GameStatus::inplay && (now > m.EndsAt || givenUp)) {
        // A level score gets extra time once; a second expiry, a lead or a match given up goes to
        // PostMatch.
        if (givenUp || m.ExtraTimeUsed || m.P1.Score != m.P2.Score) {
            PostMatch();
            return false;
        }
        m.ExtraTimeUsed = true;
        // Extra time counts from the old end, not from now, and is turned from seconds into
        // milliseconds. The speeds rise by a fifth, so a limit of 1000 becomes 1200.
        m.EndsAt += static_cast<double>(m.Stad.ExtraTime * 1000.0f);
        m.Stad.BallMaxSpeed *= 1.2f;
        m.P1.BallMaxSpeed *= 1.2f;
        m.P2.BallMaxSpeed *= 1.2f;
        m.Stad.BallMinSpeed *= 1.2f;
        m.AddNewFiredAction(FiredAction::go_extra_time);
    }
    // The simulation steps first, so that the ball, bars and sounds below follow this frame's
    // state rather than the last one's.
    MatchHelper::Update(m, bot.get(), seconds, now);
    UpdateBallView(seconds);
    if (m.BallStatus() == BallStatus::ingame) {
        for (QVCannon* cannon : {page.myCannon, page.oppCannon}) {
            if (cannon && cannon->GetNode().IsActive()) cannon->UpdateAngle(*Ball);
        }
    }
    if (page.p1AimSprite && page.p1AimSprite->IsActiveSelf())
        page.p1AimSprite->SetWorldPosition(ServerToWorld(m.Stad.P1AimLocation));
    if (page.p2AimSprite && page.p2AimSprite->IsActiveSelf())
        page.p2AimSprite->SetWorldPosition(ServerToWorld(m.Stad.P2AimLocation));
    HandleNarratorActs();
    HandleFiredActions(m);
    UpdateCrowd();
    HandBarsToViews(now);
    // Read again ahead of HandleDrawing, because this height is the top of the area where bars may
    // be drawn.
    midVec = MidLeftPoint->WorldPosition();
    HandleDrawing(now);
    UpdateClock(now);
    return true;
}

void QVArena::UpdateBallView(float seconds) {
    MatchData& m = *clientMatchData;
    if (m.BallStatus() != BallStatus::ingame) return;
    Ball->SetWorldPosition(ServerToWorld(m.BallPosition));
    UpdatePowerBall(Ball->WorldPosition(), std::atan2(m.BallSpeed.y, m.BallSpeed.x) * Rad2Deg);
    if (m.BallRotationSpeed != 0) {
        // The spin is scaled by 20: a rotation speed of 3 turns the ball 30 degrees in half a
        // second.
        Ball->SetRotation(Ball->Rotation() + seconds * m.BallRotationSpeed * 20);
        // Only a jump in spin starts the curve effect: from 10 to -10 is 20 and counts, from 5 to
        // 18 is 13 and does not.
        if (std::abs(m.BallRotationSpeed - lastBallRotationSpeed) > 15 && CurveEffectParticle) {
            CurveEffectParticle->GetNode().SetScale(Vec2{m.BallRotationSpeed < 0 ? 1.0f : -1.0f, 1});
            CurveEffectParticle->GetNode().SetWorldPosition(Ball->WorldPosition());
            CurveEffectParticle->Restart();
        }
    }
    lastBallRotationSpeed = m.BallRotationSpeed;
    TurnBallLight();
}

void QVArena::UpdatePowerBall(Vec2 position, float angle) {
    ParticleSystem* flame = fireballType == BlockTypes::p1   ? P1FireBall
                            : fireballType == BlockTypes::p2 ? P2FireBall
                                                             : nullptr;
    if (!flame) return;
    flame->GetNode().SetWorldPosition(position);
    // Travel straight up is 90 degrees and leaves the flame unturned.
    flame->GetNode().SetRotation(angle - 90);
}

void QVArena::UpdateCrowd() {
    MatchData& m = *clientMatchData;
    if (m.BallPosition.y <= m.Stad.Height * 3 / 4 || animatingFanSound) return;
    // Held until the swell is over; without it a ball staying in the last quarter of the field
    // would start a new swell every frame.
    animatingFanSound = true;
    Animate(*this)
        .Value(0.2f, 0.75f, Seconds(0.9f), [](float v) { SoundManager::Instance()->SetGameMusicVolume(v); })
        .Loops(2, LoopMode::PingPong)
        .Then([this] { animatingFanSound = false; });
}

void QVArena::HandBarsToViews(double) {
    MatchData& m = *clientMatchData;
    for (BlockTypes side : {BlockTypes::p1, BlockTypes::p2}) {
        QVSkinBase* view = side == BlockTypes::p1 ? P1Skin : P2Skin;
        const PlayerData& player = m.Player(side);
        if (!view) continue;
        if (!player.Block || !player.Block->Line) {
            view->ln.reset();
            continue;
        }
        // A view takes its line once per bar. Later changes to the record's line are not copied
        // until the simulation drops the bar and the branch above frees the view.
        if (view->ln) continue;
        const Line& bar = *player.Block->Line;
        view->ln = Line(ServerToClient(bar.start), ServerToClient(bar.end), bar.lt);
        view->CreatedAt = player.Block->CreatedAt;
        view->EndsAt = player.Block->TimeoutAt;
        if (IsOwn(side)) {
            ClearGhost();
            Log::Debug("Own bar drawn");
        }
    }
}

void QVArena::ClearGhost() {
    if (P1GhostBlock) P1GhostBlock->Line.reset();
}

void QVArena::CutDrag() {
    myDrawingStarted = false;
    ClearGhost();
}

// Only notes the press. Clearing isMouseUp keeps an older release from ending the new drag.
void QVArena::MouseDown(Vec2 screenPoint) {
    isMouseDown = true;
    isMouseUp = false;
    pressWaited = false;
    mousePos = screenPoint;
}

void QVArena::MouseUp(Vec2 screenPoint) {
    isMouseUp = true;
    releasePos = screenPoint;
    // A release in the frame of its press keeps the press, so that a quick tap still makes its bar; a press that
    // has already waited a frame without becoming a drag goes with its release.
    if (myDrawingStarted || pressWaited) isMouseDown = false;
}

void QVArena::HoldPress() {
    // A press the driver cannot take yet stays only while the finger is down: a tap made now never becomes a bar.
    if (!myDrawingStarted && isMouseDown && isMouseUp) isMouseDown = isMouseUp = false;
    // Lets MouseUp tell a press that has already waited a frame from one made in the same frame.
    pressWaited = isMouseDown;
}

// Turns the pointer flags into a bar in three stages: a press opens the drag, a held pointer
// stretches the ghost, and a release makes the bar. Nothing is drawn while the player's own bar
// stands or the tutorial is on.
void QVArena::HandleDrawing(double now) {
    MatchData& m = *clientMatchData;
    PlayerData& own = m.Player(OwnSide());
    if ((own.Block && own.Block->Line) || tutorialActive) {
        ClearGhost();
        HoldPress();
        return;
    }
    if (!myDrawingStarted && isMouseDown) {
        myDrawingStarted = true;
        clickedPoint = mousePos;
        drawStartMS = C::GetEpochTimeMS();
        isValidStartPoint = DrawableArea().Contains(mousePos);
        isMouseDown = false;
    }
    if (myDrawingStarted && isMouseUp) {
        ClearGhost();
        myDrawingStarted = false;
        isMouseDown = isMouseUp = false;
        if (!isValidStartPoint) return;
        isValidStartPoint = false;
        // The points are screen positions, so the field's corner comes off first. With the corner
        // at (40, 200), ratio 0.9 and no reversal, a press at (490, 650) is (450, 450) and then
        // (500, 500) on the server.
        const Vec2 s = ClientToServer(clickedPoint - botLeftVec);
        const Vec2 e = ClientToServer(releasePos - botLeftVec);
        const Line line = Block(m, s, e);
        if (!m.IsMulti) {
            MatchHelper::Block(m, line.start, line.end,
                               OwnSide() == BlockTypes::p1 ? LineType::p1block : LineType::p2block, now,
                               now - drawStartMS);
        }
        return;
    }
    if (!myDrawingStarted) return;
    Vec2 p = GetPointer().Position();
    if (!isValidStartPoint) {
        // A drag begun outside the area gets its start at the first point where it comes in;
        // released before that, it makes no bar.
        if (DrawableArea().Contains(p)) clickedPoint = p, isValidStartPoint = true;
        return;
    }
    const Vec2 c = clickedPoint;
    const float theta = std::atan2(p.y - c.y, p.x - c.x);
    if (p.x < botLeftVec.x || p.x > botRightVec.x) {
        p.x = std::clamp(p.x, botLeftVec.x, botRightVec.x);
        // The end slides back along the drag's line rather than straight sideways, which keeps its
        // direction. From (500, 400) to (1240, 770) with the right edge at 1040, the slope 0.5
        // gives (1040, 670).
        p.y = c.y + std::tan(theta) * (p.x - c.x);
    }
    if (p.y < botLeftVec.y || p.y > midVec.y) {
        p.y = std::clamp(p.y, botLeftVec.y, midVec.y);
        p.x = (p.y - c.y) / std::tan(theta) + c.x;
    }
    // The limit is in server units, hence the ratio: 300 at 0.9 allows 270 pixels. Short drags are
    // shown as they are, and Block lengthens them on release.
    const float longest = own.BlockMaxLength * ratio;
    if (glm::distance(p, c) > longest) p = c + longest * Vec2{std::cos(theta), std::sin(theta)};
    if (P1GhostBlock->Line) {
        P1GhostBlock->Line->end = p;
    } else {
        P1GhostBlock->Line = Line(c, p);
    }
}

// Keeps the start and direction and brings the length within the player's limits: with limits of
// 100 and 300, a drag of 400 becomes 300 and one of 40 becomes 100. A tap has no direction; atan2
// of two zeros gives angle 0, so its bar runs along the server's x axis at the minimum length.
Line QVArena::Block(const MatchData& m, Vec2 bs, Vec2 be) const {
    const PlayerData& own = OwnSide() == BlockTypes::p2 ? m.P2 : m.P1;
    const float length = glm::distance(bs, be);
    const float angle = std::atan2(be.y - bs.y, be.x - bs.x);
    const Vec2 dir{std::cos(angle), std::sin(angle)};
    if (length > own.BlockMaxLength) return Line(bs, bs + own.BlockMaxLength * dir);
    if (length < own.BlockMinLength) return Line(bs, bs + own.BlockMinLength * dir);
    return Line(bs, be);
}

void QVArena::UpdateClock(double now) {
    // Rounding up shows 7 from 7000 ms left down to just above 6000, so the text changes once a
    // second. The early return keeps the tick at 7 and below from sounding each frame.
    const int r = static_cast<int>(std::ceil((matchData->EndsAt - now) / 1000));
    if (r == remainingTime) return;
    remainingTime = r;
    if (!GameTimeText) return;
    GameTimeText->SetText(std::to_string(r));
    if (r <= 7) {
        Animate(GameTimeText->GetNode(), *this).Color(alertColor, Seconds(0.25f)).Loops(2, LoopMode::PingPong);
        SoundManager::Instance()->PlayTimerTick();
    }
}

bool QVArena::BoosterClicked(int boosterId) {
    bool used = false;
    MatchHelper::UseBooster(*clientMatchData, boosterId, BlockTypes::p1, used);
    if (!used) return false;
    if (boosterId == 12) teleportUsedAt = C::GetEpochTimeMS();
    ++counters.usedBoosters;
    return true;
}

// Gives the left and right x of a side's goal mouth in server units: the gap between the end of
// one wall and the start of the other, so it follows the walls as they stand now. Without both
// walls it falls back to a centred mouth: width 1000 and goal width 400 give 300 and 700.
std::pair<float, float> QVArena::MouthOf(const StadiumData& stad, BlockTypes side) {
    const LineRef& left = side == BlockTypes::p2 ? stad.Wall5 : stad.Wall3;
    const LineRef& right = side == BlockTypes::p2 ? stad.Wall6 : stad.Wall4;
    if (!left || !right) return {(stad.Width - stad.GoalWidth) / 2, (stad.Width + stad.GoalWidth) / 2};
    return {left->end.x, right->start.x};
}

float QVArena::MouthWidth(const StadiumData& stad, BlockTypes side) {
    const auto [left, right] = MouthOf(stad, side);
    return (right - left) * FieldPlace::Scale;
}

QVArena::Counters QVArena::GetCounters() const {
    return counters;
}

}  // namespace qv
