/*
 * Builds the three arenas' scene trees and registers them, with the game page, in the shared
 * layout table. BuildArena adds the variant component for its id, hangs the field's pictures,
 * goals, walls and effects under the root, and stores pointers to them in that component, where
 * the match can reach them. Art, Sliced and Effect make single nodes; Goal and Walls make the
 * larger groups. The order of steps matters twice: the goals are assigned before walls and posts
 * are stored in them, and the children go in from the floor up to the ball and its bursts.
 */
#include "arena/ArenaLayouts.h"

#include <string>

#include "arena/Burst.h"
#include "arena/IceSheet.h"
#include "arena/MatchCamera.h"
#include "arena/Mud.h"
#include "arena/QVArena1.h"
#include "arena/QVArena2.h"
#include "arena/QVArena3.h"
#include "arena/QVBlockBase.h"
#include "arena/QVSkinBase.h"
#include "arena/SeaMonster.h"
#include "engine/assets/SpriteStore.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "engine/world/CanvasRenderer.h"
#include "engine/world/TrailRenderer.h"
#include "frame/QVConstants.h"

namespace qv {

namespace {

namespace F = FieldPlace;

/// A field point (field units) at rest on the screen.
Vec2 At(float x, float y) {
    // Field units are the rules' own: the field runs from 0 to 884 across and from 0 to 1595 up,
    // so At(442, 797.5) is its centre and At(0, 0) its lower left corner.
    return {F::Left + x * F::Scale, F::Bottom + y * F::Scale};
}

// The picture lets presses through, so the field's art does not stand in the way of input. An
// empty sprite name leaves a plain picture, which the mid line uses as a coloured bar.
Picture& Art(Node& parent, const std::string& name, const std::string& sprite, Vec2 at, Vec2 size) {
    Node& node = parent.AddChild(name);
    node.SetPosition(at).SetSize(size);
    auto& picture = sprite.empty() ? node.Add<Picture>() : node.Add<Picture>(sprite);
    picture.SetTakesPointer(false);
    return picture;
}

Picture& Sliced(Node& parent, const std::string& name, const std::string& sprite, Vec2 at, Vec2 size, float border) {
    Picture& picture = Art(parent, name, sprite, at, size);
    picture.kind = Picture::Kind::Sliced;
    picture.borderScale = border;
    return picture;
}

ParticleSystem& Effect(Node& parent, const std::string& name, const BurstSettings& settings) {
    Node& node = parent.AddChild(name);
    auto& burst = AddBurst(node, settings);
    return burst;
}

/// One goal: its box below (or above) the goal line, the net inside it, the posts at the mouth and the colliders.
GoalSet Goal(Node& parent, const std::string& group, bool mine, int arena, const GoalSet::Targets& normal) {
    GoalSet goal;
    const float lineY = mine ? F::Bottom : F::Bottom + F::Height;
    // Points away from the field: down for the player's goal, up for the opponent's. Offsets
    // multiplied by it serve both goals.
    const float out = mine ? -1.0f : 1.0f;
    Node& node = parent.AddChild(mine ? "MyGoal" : "OppGoal");
    node.SetPosition({540, lineY});
    const float lineWidth = normal.line * PixelsPerUnit;
    Picture& box = Sliced(node, mine ? "MyGoalLines" : "OppGoalLines", group + (mine ? "/goal" : "/goal_opp"), {0, 0},
                          {lineWidth, 120}, 0.8f);
    // The pivot puts the goal line inside the box: of its height of 120, 0.82 or 98.4 pixels lie
    // beyond the line and 21.6 reach into the field. The value 0.18 mirrors this for the upper
    // goal.
    box.GetNode().SetPivot({0.5f, mine ? 0.82f : 0.18f});
    goal.lines = &box.GetNode();
    if (arena == 1) {
        Picture& net = Sliced(node, mine ? "MyGoalNet" : "OppGoalNet", group + "/net", {0, out * 40}, {347, 54}, 0.8f);
        net.SetColor(Color::White.WithAlpha(0.8f));
        goal.net = &net.GetNode();
    }
    if (arena == 3) {
        // Two pieces share the background's width.
        for (int side : {-1, 1}) {
            // Each piece has half of the full width but keeps its centre 120 from the middle, so
            // the two just meet at a full width of 480.
            Picture& bg = Sliced(node, side < 0 ? "GoalBGLeft" : "GoalBGRight", group + "/goal_bg",
                                 {side * 120.0f, out * 44}, {normal.background * PixelsPerUnit / 2, 40}, 0.6f);
            bg.SetColor(Color::White.WithAlpha(0.7f));
            goal.backgrounds.push_back(&bg.GetNode());
        }
    }
    Node& left = node.AddChild("LeftCollider");
    left.SetPosition({-lineWidth / 2, 0});
    Node& right = node.AddChild("RightCollider");
    right.SetPosition({lineWidth / 2, 0});
    Node& back = node.AddChild("TopCollider");
    // The back lies 100 beyond the line, just past the box's outer edge at 98.4.
    back.SetPosition({0, out * 100}).SetSize({lineWidth, 10});
    goal.leftCollider = &left, goal.rightCollider = &right, goal.backCollider = &back;
    goal.reversedColliders = arena == 3 && !mine;
    return goal;
}

// Expects both goals to be in place already, because it adds the end walls to their lists, left
// before right.
void Walls(Node& root, const std::string& group, QVArenaVariant& arena) {
    Node& walls = root.AddChild("Walls");
    const float top = F::Bottom + F::Height;
    for (int side : {0, 1}) {
        const float x = side == 0 ? F::Left - F::Tube : F::Left + F::Width + F::Tube;
        Sliced(walls, side == 0 ? "LeftWall" : "RightWall", group + "/wall", {x, F::Bottom + F::Height / 2},
               {60, F::Height + 40}, 0.6f);
        // Studs at one to six sevenths of the height keep equal gaps and leave the ends free for
        // the corners.
        for (int stud = 1; stud <= 6; ++stud)
            Art(walls, "Stud", group + "/stud", {x, F::Bottom + F::Height * static_cast<float>(stud) / 7}, {20, 44});
    }
    // The end walls beside each goal mouth; in the ice and lava arenas a goal booster resizes them.
    const float mouth = 263.5f * F::Scale;
    for (bool mine : {true, false}) {
        const float y = mine ? F::Bottom - F::Tube : top + F::Tube;
        for (int side : {0, 1}) {
            Picture& wall = Sliced(walls, side == 0 ? "EndWallLeft" : "EndWallRight", group + "/wall_end",
                                   {side == 0 ? F::Left - 2 * F::Tube : F::Left + F::Width + 2 * F::Tube, y},
                                   {mouth + 2 * F::Tube, 60}, 0.6f);
            // The pivot is at the outer end, so a change of width moves only the end at the goal
            // mouth. That end starts at the post: F::Left - 2 * F::Tube plus the wall's width
            // gives F::Left + mouth, which is the left post's 263.5 field units.
            wall.GetNode().SetPivot({side == 0 ? 0.0f : 1.0f, 0.5f});
            (mine ? arena.MyGoal : arena.OppGoal).walls.push_back(&wall.GetNode());
        }
    }
    for (Vec2 corner :
         {Vec2{F::Left - F::Tube, F::Bottom - F::Tube}, Vec2{F::Left + F::Width + F::Tube, F::Bottom - F::Tube},
          Vec2{F::Left - F::Tube, top + F::Tube}, Vec2{F::Left + F::Width + F::Tube, top + F::Tube}})
        Art(walls, "Corner", group + "/corner", corner, {64, 64});
}

// The id has to be 1, 2 or 3: it picks the variant, and the steps below use that variant without
// asking whether there is one.
void BuildArena(Node& root, int id) {
    const std::string group = "arena" + std::to_string(id);
    root.SetAnchors({0, 0}).SetPivot({0, 0});
    QVArenaVariant* variant = nullptr;
    // Just one of these three is set; besides reaching the variant's own members, they serve below
    // as the test for which arena this is.
    QVArena1* first = nullptr;
    QVArena2* ice = nullptr;
    QVArena3* lava = nullptr;
    if (id == 1) variant = first = &root.Add<QVArena1>();
    if (id == 2) variant = ice = &root.Add<QVArena2>();
    if (id == 3) variant = lava = &root.Add<QVArena3>();
    QVArenaVariant& arena = *variant;
    arena.ArtLease = SpriteStore::Instance().Lease(group);

    Art(root, "Floor", group + "/floor", At(442, 797.5f), {F::Width, F::Height});
    if (ice) {
        auto addSheet = [&](const char* name) {
            Picture& sheet = Art(root, name, "arena2/ice_sheet", {0, 0}, {460 * 0.93f, 372 * 0.93f});
            return &sheet.GetNode().Add<IceSheet>();
        };
        ice->PlIceSheet = addSheet("PlIceSheet");
        ice->P2IceSheet = addSheet("P2IceSheet");
        Node& pool = root.AddChild("SeaMonster");
        pool.SetPosition(At(442, 797.5f));
        ice->Monster = &pool.Add<SeaMonster>();
        Picture& body = Art(pool, "Monster", "arena2/sea_monster", {0, 0}, {370 * 0.7f, 850 * 0.7f});
        body.SetColor(Color::White.WithAlpha(0.55f));
        ice->Monster->Monster = &body.GetNode();
    }
    if (lava) {
        // The crack sprites lie over the rules' crack lines; their pivot sits at the line's start.
        Picture& one = Art(root, "LavaCrack1", "arena3/lava_crack", At(65, 297.5f), {560 * 0.9f, 280 * 0.9f});
        // The turn is about the pivot, so the line's start stays at its field point: 0.2143 of the
        // 504 pixels of width puts it 108 from the picture's left edge.
        one.GetNode().SetPivot({0.2143f, 0.5f}).SetRotation(11.7f);
        Picture& two = Art(root, "LavaCrack2", "arena3/lava_crack_2", At(762, 1272.5f), {560 * 0.82f, 280 * 0.82f});
        two.GetNode().SetPivot({0.2143f, 0.5f}).SetRotation(172.7f);
        lava->LavaCrack1 = &one.GetNode();
        lava->LavaCrack2 = &two.GetNode();
        // An open crack glows and spits embers; both wait for it to open.
        for (Picture* crack : {&one, &two}) {
            const Vec2 size = crack->GetNode().Size();
            Picture& glow = Art(crack->GetNode(), "Glow", "ui/glow", {size.x * 0.29f, 0}, size * 1.25f);
            // The same fraction as the crack's pivot makes the line's start the origin; the
            // further 0.29 of the width brings the glow to 0.504, about the picture's middle.
            glow.GetNode().SetAnchors({0.2143f, 0.5f});
            glow.blend = Blend::Additive;
            glow.SetColor(Color::Hex(0xFF9A14, 0.85f));
            glow.GetNode().SetActive(false);
            ParticleSystem& embers = Effect(crack->GetNode(), "Embers",
                                            {.sprite = "match/ember",
                                             .rate = 26,
                                             .speed = 90,
                                             .life = 0.9f,
                                             .size = 30,
                                             .color = Color::Hex(0xFFC629),
                                             .gravity = -60,
                                             .shapeLength = size.x * 0.6f});
            embers.GetNode().SetAnchors({0.2143f, 0.5f}).SetPosition({size.x * 0.29f, 0});
        }
    }
    for (bool mine : {true, false}) {
        // At its full scale of 1.5 the patch covers the rules' mud area around its centre.
        const Vec2 centre = mine ? QVConstants::P1_MUD_POS : QVConstants::P2_MUD_POS;
        // This is the size at scale 1: 654 / 1.5 makes it 436 field units wide, and the full scale
        // of 1.5 brings back 654.
        Picture& mud = Art(root, mine ? "P1Mud" : "P2Mud", "match/mud", At(centre.x, centre.y),
                           {654 * F::Scale / 1.5f, 468 * F::Scale / 1.5f});
        (mine ? arena.P1Mud : arena.P2Mud) = &mud.GetNode().Add<Mud>();
    }
    Node& mid = root.AddChild("MidField");
    // The node stands at the field's left edge, halfway up, so MidLeftPoint needs no offset and
    // the line is centred half a width to the right.
    mid.SetPosition(At(0, 797.5f));
    Picture& midLine = Art(mid, "MidLine", "", {F::Width / 2, 0}, {F::Width, 4});
    midLine.SetColor(id == 2   ? Color::Hex(0x08D9FF, 0.5f)
                     : id == 3 ? Color::Hex(0xEB2949, 0.5f)
                               : Color::Hex(0xAE36C7, 0.6f));
    arena.MidField = &mid;
    arena.MidLeftPoint = &mid.AddChild("MidLeftPoint");
    arena.BotLeftPoint = &root.AddChild("BotLeftPoint").SetPosition(At(0, 0));
    arena.BotRightPoint = &root.AddChild("BotRightPoint").SetPosition(At(884, 0));

    // The goals are assigned whole, so this comes before Walls and the posts: a later assignment
    // would wipe the pointers stored in them.
    arena.MyGoal = Goal(root, group, true, id, arena.NormalTargets());
    arena.OppGoal = Goal(root, group, false, id, arena.NormalTargets());
    Walls(root, group, arena);
    for (bool mine : {true, false}) {
        const float y = mine ? F::Bottom + 8 : F::Bottom + F::Height - 8;
        // The posts and the shield span the rules' mouth; a goal booster moves them with it.
        GoalSet& goal = mine ? arena.MyGoal : arena.OppGoal;
        for (float x : {263.5f, 620.5f}) {
            Picture& post =
                Art(root, "Post", group + (mine ? "/post" : "/post_opp"), At(x, mine ? 0.0f : 1595.0f), {46, 46});
            (x < 442 ? goal.leftPost : goal.rightPost) = &post.GetNode();
        }
        // The shield stands 8 pixels inside the goal line and spans the gap between the posts:
        // 620.5 - 263.5 is 357 field units.
        Picture& shield = Sliced(root, mine ? "P1Shield" : "P2Shield", mine ? "match/shield" : "match/shield_opp",
                                 {540, y}, {357 * F::Scale, 50}, 0.7f);
        shield.GetNode().SetActive(false);
        (mine ? arena.P1Shield : arena.P2Shield) = &shield.GetNode();
    }
    Picture& obstacle = Sliced(root, "ObstacleRef", group + "/obstacle", {0, 0}, {200, 40}, 0.7f);
    obstacle.GetNode().SetActive(false);
    arena.ObstacleRef = &obstacle.GetNode();
    // The extra-time banner stays for the rest of the match in front of the opponent's goal: under the ball.
    Picture& extra = Art(root, "ExtraTimeText", "match/extra_time", {540, 1700}, {150, 80});
    extra.GetNode().SetActive(false);
    arena.ExtraTimeText = &extra.GetNode();
    arena.BarLayer = &root.AddChild("Bars");
    arena.P1GhostBlock = &root.AddChild("P1GhostBlock").Add<QVBlockBase>();

    const Color trail = id == 3 ? Color::Hex(0xFF7A2A) : Color::Hex(0x08D9FF);
    Node& streak = root.AddChild("BallTrail");
    auto& ballTrail = streak.Add<TrailRenderer>();
    ballTrail.SetTime(0.22f);
    ballTrail.SetWidths(62, 6);
    ballTrail.SetColors(trail.WithAlpha(0.9f), trail.WithAlpha(0));
    ballTrail.SetMinVertexDistance(3);
    ballTrail.SetSprite(SpriteStore::Instance().Find("match/ball_trail"));
    ballTrail.SetBlend(Blend::Additive);
    streak.Add<CanvasRenderer>();
    arena.BallTrailView = &ballTrail;
    // The particle trail: soft glows left behind where the ball passed, as many for each pixel it travels.
    ParticleSystem& sparks = Effect(root, "BallParticles",
                                    {.sprite = "ui/glow",
                                     .rate = 1,
                                     .speed = 12,
                                     .life = 0.3f,
                                     .size = 64,
                                     .endSize = 0.15f,
                                     .color = trail.WithAlpha(0.8f)});
    // Glows are shed by distance and not by time: a ball at rest leaves none, and 0.25 a unit is
    // one for every 4, or 25 over 100.
    sparks.Settings().ratePerSecond = 0;
    sparks.Settings().ratePerUnit = 0.25f;
    // In world space the glows stay where they were shed instead of moving along with the ball.
    sparks.Settings().space = SimulationSpace::World;
    arena.BallParticle = &sparks;
    Picture& light = Art(root, "BallLight", "match/ball_light", At(442, 797.5f), {170, 170});
    light.blend = Blend::Additive;
    light.SetColor(Color::White.WithAlpha(0.6f));
    arena.BallLight = &light.GetNode();
    for (bool mine : {true, false}) {
        ParticleSystem& flame = Effect(root, mine ? "P1FireBall" : "P2FireBall",
                                       {.sprite = "match/ember",
                                        .rate = 160,
                                        .speed = 420,
                                        .angle = -90,
                                        .spread = 18,
                                        .life = 0.4f,
                                        .size = 70,
                                        .color = mine ? Color::Hex(0x35A8FF) : Color::Hex(0xFF6A1A)});
        // The flame's glow hugs the ball while the embers stream out behind it.
        Picture& glow = Art(flame.GetNode(), "Glow", "match/power_ball", {0, 0}, {150, 150});
        glow.blend = Blend::Additive;
        glow.SetColor(mine ? Color::Hex(0x8FE6FF) : Color::Hex(0xFF9A14));
        // The glow is a child of the flame's node, so both are switched on and off together.
        flame.GetNode().SetActive(false);
        (mine ? arena.P1FireBall : arena.P2FireBall) = &flame;
    }
    // Added after the trail, light and flames so that it lies over them; the bursts that follow
    // lie over the ball.
    Picture& ball = Art(root, "Ball", group + "/ball", At(442, 797.5f), {79, 79});
    arena.Ball = &ball.GetNode();
    arena.CurveEffectParticle = &Effect(
        root, "CurveEffect",
        {.sprite = "match/spark", .count = 12, .speed = 260, .angle = 0, .spread = 40, .life = 0.4f, .size = 30});
    // Confetti is the one burst here that names its blend: with Normal, its four colours cover
    // what is behind them instead of adding light to it.
    arena.GoalParticles =
        &Effect(root, "GoalParticles",
                {.sprite = "match/confetti",
                 .count = 80,
                 .speed = 700,
                 .angle = -90,
                 .spread = 70,
                 .life = 1.4f,
                 .size = 26,
                 .endSize = 1,
                 .blend = Blend::Normal,
                 .gravity = -300,
                 .palette = {Color::Hex(0xFFD83D), Color::Hex(0x08D9FF), Color::Hex(0xFF4F9A), Color::Hex(0x44EE7C)},
                 .spin = 540});
    arena.WallHitXParticle =
        &Effect(root, "WallHitX",
                {.count = 14, .speed = 300, .angle = 90, .spread = 60, .life = 0.35f, .size = 34, .color = trail});
    arena.WallHitYParticle =
        &Effect(root, "WallHitY",
                {.count = 14, .speed = 300, .angle = 0, .spread = 60, .life = 0.35f, .size = 34, .color = trail});
    arena.PowerExtinguisherOnHit = &Effect(
        root, "ExtinguisherHit",
        {.sprite = "match/bokeh", .count = 30, .speed = 380, .life = 0.6f, .size = 40, .color = Color::Hex(0xB9D9FF)});
    if (first) first->BallOldSprite = "arena1/ball_old";
    // The picture for n ends up at index n - 1, so a countdown from three reads the list from its
    // end.
    for (int n = 1; n <= 3; ++n) arena.CountdownSprites.push_back(group + "/count_" + std::to_string(n));
    arena.GoalSprites = {group + "/goal_g", group + "/goal_o", group + "/goal_a", group + "/goal_l"};
}

}  // namespace

// Declared outside the unnamed namespace, since inside it the name would stand for a separate
// function.
void RegisterGamePageLayout(Layouts& layouts);

void RegisterMatchLayouts() {
    Layouts& layouts = GetLayouts();
    // The lambda takes id by value: the loop is long over when a layout gets built.
    for (int id = 1; id <= 3; ++id)
        layouts.Register("Arena" + std::to_string(id), [id](Node& root) { BuildArena(root, id); });
    RegisterGamePageLayout(layouts);
}

}  // namespace qv
