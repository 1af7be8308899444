/*
 * Keeps the objects the ball can hit and picks the ones that matter for a given moment. `Init`
 * builds them from the stadium, and the methods for bars, shields and mud add or remove what comes
 * and goes during play. `GetCollidableObjects2` filters them by movement, exclusions and match
 * state into one reused list. Obstacles share their lines with the stadium, so moving a line in
 * `UpdateObstacles` moves its collider too. The ice sheets hold their own corners and have to be
 * brought up to date by `RecalculateAreaCollidables`.
 */
#include "sim/GamePhysics.h"

#include <cmath>

#include "model/QVConstantsLines.h"

namespace qv {

namespace C = QVConstants;

namespace {

// One list for the whole program, refilled by each `GetCollidableObjects2` call. It holds pointers
// into `state`, so a caller must be done with it before the next call or a change to those
// colliders.
std::vector<const CollidableObject*> listed;

CollidableObject LineCollider(LineRef line) {
    return {CollidableType::line, std::move(line)};
}

// The corners are given relative to the centre, so the same shape serves both players.
Area SheetAround(const std::array<Vec2, 4>& corners, Vec2 center, AreaType type) {
    std::vector<Vec2> vertices;
    for (const Vec2& corner : corners) vertices.push_back(corner + center);
    return {std::move(vertices), type};
}

// Corners go first, because the edges read them. Edge `j` runs from corner `j` to the next, and
// the last wraps round to corner 0; `edges` must be in that order. The shape is that of the ice,
// so this does not suit mud.
void MoveSheet(CollidableObject& sheet, std::vector<CollidableObject>& edges, Vec2 center) {
    std::vector<Vec2>& corners = sheet.Area.vertices;
    for (size_t i = 0; i < corners.size(); ++i) corners[i] = C::ICE_SHEET_POINTS[i] + center;
    for (size_t j = 0; j < edges.size(); ++j) {
        edges[j].Ln->start = corners[j];
        edges[j].Ln->end = corners[(j + 1) % corners.size()];
    }
}

// The edges are colliders of their own beside the area, which lets a query exclude the sheet and
// its border separately.
std::vector<CollidableObject> EdgesOf(const Area& area) {
    std::vector<CollidableObject> edges;
    for (LineRef& line : area.Lines()) edges.push_back(LineCollider(std::move(line)));
    return edges;
}

}  // namespace

void GamePhysics::Init(MatchData& match) {
    // Twice the ball's top speed, held between 2800 and 4000: 1000 gives 2800, 1700 gives 3400 and
    // 2500 gives 4000.
    state.P1CannonSpeed = std::min(std::max(match.P1.BallMaxSpeed * 2, 2800.0f), 4000.0f);
    state.P2CannonSpeed = std::min(std::max(match.P2.BallMaxSpeed * 2, 2800.0f), 4000.0f);
    const StadiumData& stad = match.Stad;
    state.Wall1 = LineCollider(stad.Wall1);
    state.Wall2 = LineCollider(stad.Wall2);
    state.Wall3 = LineCollider(stad.Wall3);
    state.Wall4 = LineCollider(stad.Wall4);
    state.Wall5 = LineCollider(stad.Wall5);
    state.Wall6 = LineCollider(stad.Wall6);
    // `Init` may run again for another match, so obstacles, mud and shields from before are
    // dropped first.
    state.Obstacles.clear();
    for (const StadiumObstacle& obstacle : stad.Obstacles) state.Obstacles.push_back(LineCollider(obstacle.line));
    state.MyCannon = {CollidableType::circle, Circle(C::CANNON_RADIUS, C::P1_CANNON_POS, LineType::p1cannon)};
    state.OppCannon = {CollidableType::circle, Circle(C::CANNON_RADIUS, C::P2_CANNON_POS, LineType::p2cannon)};
    state.P1MudArea.reset();
    state.P2MudArea.reset();
    state.P1MudAreaLimits.clear();
    state.P2MudAreaLimits.clear();
    state.P1Shield.reset();
    state.P2Shield.reset();
    state.P1Lava = LineCollider(std::make_shared<Line>(C::P1_LAVA_CRACK));
    state.P2Lava = LineCollider(std::make_shared<Line>(C::P2_LAVA_CRACK));
    // Room for 64 entries up front, so filling the list in play allocates nothing up to that size.
    listed.reserve(64);
    RecalculateAreaCollidables(match);
}

void GamePhysics::RecalculateAreaCollidables(MatchData& match) {
    if (match.BaseArenaId != 2) return;
    const StadiumData& stad = match.Stad;
    // Nothing to do while both sheets are where they were. `MyArea` is tested as well, since the
    // first positions may equal the stored ones before any sheet exists.
    if (stad.IcePos == state.ArenaMySpecialAreaPos && stad.IcePos2 == state.ArenaOppSpecialAreaPos && state.MyArea) {
        return;
    }
    state.ArenaMySpecialAreaPos = stad.IcePos;
    state.ArenaOppSpecialAreaPos = stad.IcePos2;
    if (state.MyArea && state.OppArea) {
        // The sheets keep their shape: move them in place, which allocates nothing in play.
        MoveSheet(*state.MyArea, state.MyAreaLimits, stad.IcePos);
        MoveSheet(*state.OppArea, state.OppAreaLimits, stad.IcePos2);
        return;
    }
    const Area mine = SheetAround(C::ICE_SHEET_POINTS, stad.IcePos, AreaType::ice);
    const Area theirs = SheetAround(C::ICE_SHEET_POINTS, stad.IcePos2, AreaType::ice);
    state.MyAreaLimits = EdgesOf(mine);
    state.OppAreaLimits = EdgesOf(theirs);
    state.MyArea = CollidableObject(CollidableType::area, mine);
    state.OppArea = CollidableObject(CollidableType::area, theirs);
}

// Must run for each new bar: `GetCollidableObjects2` decides by the match's bar but lists the
// collider stored here. The line's type picks the player.
void GamePhysics::SetBlock(const BlockData& bar) {
    (bar.Line->lt == LineType::p1block ? state.Block1 : state.Block2) = LineCollider(bar.Line);
}

// Closes the opening between the player's two end walls. As its type is `wall`, a query that
// excludes walls leaves it out too.
void GamePhysics::SetShield(MatchData& match, BlockTypes side) {
    const StadiumData& stad = match.Stad;
    if (side == BlockTypes::p1) {
        state.P1Shield = LineCollider(MakeLine(stad.Wall3->end, stad.Wall4->start, LineType::wall));
    } else {
        state.P2Shield = LineCollider(MakeLine(stad.Wall5->end, stad.Wall6->start, LineType::wall));
    }
}

// The shield has end points of its own, so it is rebuilt when the walls beside it have moved. A
// side without a shield gets none.
void GamePhysics::ResizeShield(MatchData& match, BlockTypes side) {
    if (side == BlockTypes::p1 && state.P1Shield) SetShield(match, side);
    if (side == BlockTypes::p2 && state.P2Shield) SetShield(match, side);
}

void GamePhysics::TimeoutShield(BlockTypes side) {
    (side == BlockTypes::p1 ? state.P1Shield : state.P2Shield).reset();
}

// Sets the area and its edges from one patch, so the two agree; `DeactivateMud` likewise removes
// both.
void GamePhysics::ActivateMud(BlockTypes side) {
    const bool mine = side == BlockTypes::p1;
    const Area patch = SheetAround(C::MUD_SHEET_POINTS, mine ? C::P1_MUD_POS : C::P2_MUD_POS, AreaType::mud);
    (mine ? state.P1MudAreaLimits : state.P2MudAreaLimits) = EdgesOf(patch);
    (mine ? state.P1MudArea : state.P2MudArea) = CollidableObject(CollidableType::area, patch);
}

void GamePhysics::DeactivateMud(BlockTypes side) {
    const bool mine = side == BlockTypes::p1;
    (mine ? state.P1MudArea : state.P2MudArea).reset();
    (mine ? state.P1MudAreaLimits : state.P2MudAreaLimits).clear();
}

std::span<const CollidableObject* const> GamePhysics::GetCollidableObjects2(MatchData& match, LineTypeSet excluded,
                                                                            double now) {
    listed.clear();
    const auto add = [](const CollidableObject& collider) { listed.push_back(&collider); };
    const auto addAll = [&](const std::vector<CollidableObject>& colliders) {
        for (const CollidableObject& collider : colliders) add(collider);
    };
    const Vec2 v = match.BallSpeed;
    if (!excluded.Has(LineType::wall)) {
        // A wall counts when the ball is moving towards it, which also stops a ball that has just
        // bounced from hitting the same wall again. With no movement along an axis, neither of its
        // sides is listed.
        if (v.x < 0) add(state.Wall1);
        if (v.x > 0) add(state.Wall2);
        if (v.y < 0) {
            add(state.Wall3);
            add(state.Wall4);
        }
        if (v.y > 0) {
            add(state.Wall5);
            add(state.Wall6);
        }
        // Shields are listed whichever way the ball moves.
        if (state.P1Shield) add(*state.P1Shield);
        if (state.P2Shield) add(*state.P2Shield);
    }
    // For 100 ms after hitting an obstacle the ball ignores all of them; otherwise one it still
    // overlaps would be hit again at once.
    const bool justHitObstacle = match.HasLastCollision() && match.LastCollision.LineType == LineType::obstacle &&
                                 now - match.LastBallSpeedChangedAt <= 100;
    if (!excluded.Has(LineType::obstacle) && !justHitObstacle) addAll(state.Obstacles);
    // A bar the ball has just hit is left out while marked, so the ball can leave it.
    // `BallCollidedBlock` clears the mark when the other bar is hit.
    if (!excluded.Has(LineType::p1block) && match.P1.Block && !match.P1.Block->InContact) add(state.Block1);
    if (!excluded.Has(LineType::p2block) && match.P2.Block && !match.P2.Block->InContact) add(state.Block2);
    if (!excluded.Has(LineType::mud)) {
        if (state.P1MudArea) add(*state.P1MudArea);
        if (state.P2MudArea) add(*state.P2MudArea);
    }
    if (!excluded.Has(LineType::mudlimit)) {
        addAll(state.P1MudAreaLimits);
        addAll(state.P2MudAreaLimits);
    }
    // Comes before the ice is listed, so the sheets are at their present places, or built if this
    // is the first time.
    RecalculateAreaCollidables(match);
    if (match.BaseArenaId == 3) {
        if (match.Stad.Lava1Status == LavaStatus::active && !excluded.Has(LineType::p1lava)) add(state.P1Lava);
        if (match.Stad.Lava2Status == LavaStatus::active && !excluded.Has(LineType::p2lava)) add(state.P2Lava);
    } else if (match.BaseArenaId == 2) {
        if (!excluded.Has(LineType::ice)) {
            if (state.MyArea) add(*state.MyArea);
            if (state.OppArea) add(*state.OppArea);
        }
        if (!excluded.Has(LineType::icelimit)) {
            addAll(state.MyAreaLimits);
            addAll(state.OppAreaLimits);
        }
    }
    // For half a second after leaving a cannon the ball cannot meet one, which lets it get clear.
    if (match.LastBallStatus == BallStatus::incannon && now - match.BallStatusChangedAt < 500) return listed;
    for (const ActiveBoosterData& booster : match.ActiveBoosters) {
        if (booster.BT == BoosterTypes::cannon) add(booster.PT == BlockTypes::p1 ? state.MyCannon : state.OppCannon);
    }
    return listed;
}

MatchData& GamePhysics::UpdateObstacles(MatchData& match, float dt) {
    for (StadiumObstacle& obstacle : match.Stad.Obstacles) {
        Line& line = *obstacle.line;
        // The remainder keeps the sign, so obstacles turning either way stay within one full turn.
        obstacle.rotation = std::fmod(obstacle.rotation + obstacle.rotSpeed * dt, 360.0f);
        const Vec2 center = (line.start + line.end) * 0.5f + obstacle.speed * dt;
        const float radians = obstacle.rotation * 0.017453292f;
        // The line is rebuilt round its centre from the angle and half its present length, so
        // turning does not change its length.
        const Vec2 half = Vec2{std::cos(radians), std::sin(radians)} * (glm::distance(line.start, line.end) / 2);
        line.start = center - half;
        line.end = center + half;
        const float width = match.Stad.Width;
        // Turns back just when moving outwards. Without that test an obstacle still over the edge
        // on the next step would be reversed again and stay stuck there. The whole velocity is
        // reversed, its vertical part included.
        if (((line.start.x <= 0 || line.end.x <= 0) && obstacle.speed.x < 0) ||
            ((line.start.x >= width || line.end.x >= width) && obstacle.speed.x > 0)) {
            obstacle.speed = -obstacle.speed;
        }
    }
    return match;
}

// Swings each active aim marker from side to side. It stands still before the first collision and
// while the last one was with its owner's bar or cannon.
void GamePhysics::UpdateAims(MatchData& match, float dt) {
    if (!match.HasLastCollision()) return;
    StadiumData& stad = match.Stad;
    const LineType last = match.LastCollision.LineType;
    for (const ActiveBoosterData& booster : match.ActiveBoosters) {
        if (booster.BT != BoosterTypes::aim) continue;
        const bool mine = booster.PT == BlockTypes::p1;
        if (mine && (last == LineType::p1block || last == LineType::p1cannon)) continue;
        if (!mine && (last == LineType::p2block || last == LineType::p2cannon)) continue;
        Vec2& location = mine ? stad.P1AimLocation : stad.P2AimLocation;
        int& direction = mine ? stad.P1AimDirection : stad.P2AimDirection;
        location.x += direction * C::AIM_MOVEMENT_SPEED * dt;
        // The direction is set, not flipped, so a marker still past the edge on the next step
        // keeps heading back. Both players' markers use the opening between `Wall3` and `Wall4`.
        if (location.x < stad.Wall3->end.x) {
            direction = 1;
        } else if (location.x > stad.Wall4->start.x) {
            direction = -1;
        }
    }
}

}  // namespace qv
