/*
 * Builds the node tree of the match page and hands its parts to GameController through the
 * controller's public pointers. BuildGamePage sets up the backdrop, a camera in a world of its own
 * and the field's front layer, then the controls and the header under a node that carries
 * DesignFit. Small helpers create a picture, a label or an effect and return the component, so
 * that callers can adjust it and store its address. Parts that both sides have come from one loop
 * over `mine`, which picks their names, art and places.
 */
#include <string>

#include "arena/Burst.h"
#include "arena/EmojiBubble.h"
#include "arena/EmojiPanel.h"
#include "arena/GameBoosterPanel.h"
#include "arena/GameController.h"
#include "arena/GameHeader.h"
#include "arena/GoalAnimation.h"
#include "arena/MatchCamera.h"
#include "arena/QVCannon.h"
#include "arena/QVTeleportGate.h"
#include "engine/core/EnumNames.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/World.h"
#include "kit/Kit.h"

namespace qv {

namespace {

// With `touch` left false the picture does not take the pointer, so art laid over a button does
// not catch its presses. The component comes back rather than the node, since callers go on to set
// its kind or blend.
Picture& Art(Node& parent, const std::string& name, const std::string& sprite, Vec2 at, Vec2 size, bool touch = false) {
    Node& node = parent.AddChild(name);
    node.SetPosition(at).SetSize(size);
    auto& picture = sprite.empty() ? node.Add<Picture>() : node.Add<Picture>(sprite);
    picture.SetTakesPointer(touch);
    return picture;
}

// The text starts empty, to be filled through the returned component; `size` is the box that the
// shrinkToFit of Bold's style works against.
Text& Label(Node& parent, const std::string& name, Vec2 at, Vec2 size, TextStyle style) {
    Node& node = parent.AddChild(name);
    node.SetPosition(at).SetSize(size);
    return node.Add<Text>("", style);
}

// The shadow's drop grows with the size: 30 gives 2.1 units down and 48 gives 3.36, while the
// outline value is 0.15 at every size. On the light theme GameHeader::Init removes both from the
// rank, nickname and ping texts.
TextStyle Bold(float size, FontWeight weight = FontWeight::ExtraBold) {
    TextStyle style;
    style.weight = weight;
    style.size = size;
    style.outline = 0.15f;
    style.outlineColor = Color::Hex(0x0F0B25);
    style.shadow = {0, -size * 0.07f};
    style.shadowColor = Color::Hex(0x0F0B25);
    style.shrinkToFit = true;
    return style;
}

ParticleSystem& Effect(Node& parent, const std::string& name, const BurstSettings& settings, bool active = false) {
    Node& node = parent.AddChild(name);
    auto& burst = AddBurst(node, settings);
    node.SetActive(active);
    return burst;
}

/// The icon of each item id, at id - 1; only boosters have one in a match.
std::vector<std::string> BoosterIcons() {
    // Twenty entries, filled by id - 1, so id 1 lands at index 0. An id without an enum name keeps
    // an empty string, which leaves the later ids at their own index.
    std::vector<std::string> icons(20);
    for (int id = 1; id <= 20; ++id) {
        const auto name = EnumName(static_cast<BoosterTypes>(id));
        if (!name.empty()) icons[id - 1] = "icons/booster_" + std::string(name);
    }
    return icons;
}

void Header(Node& page, GameController& page_) {
    Node& header = page.AddChild("Header");
    header.SetPosition({540, 1920});
    auto& view = header.Add<GameHeader>();
    page_.Header = &view;
    // GameHeader::Init picks from this list by the theme's number, so its order matters.
    view.ThemePlates = {"match/plate_dark", "match/plate_light", "match/plate_black"};
    for (bool mine : {true, false}) {
        const float x = mine ? -372.0f : 372.0f;
        Picture& plate = Art(header, mine ? "P1Plate" : "P2Plate", "match/plate_dark", {x, -75}, {312, 122});
        plate.kind = Picture::Kind::Sliced;
        view.Plates.push_back(&plate);
        // The avatar badge at the plate's outer end, the name beside it and the trophies under the name.
        const float out = mine ? -1.0f : 1.0f;
        // `out` points from the plate towards the screen's side, so adding out * 100 moves
        // outwards and subtracting moves to the middle: the left avatar lands at -372 - 100 =
        // -472, the right one at 472.
        Art(header, mine ? "P1Avatar" : "P2Avatar", mine ? "ui/avatar_blue" : "ui/avatar_pink", {x + out * 100, -75},
            {88, 88});
        Text& initial = Label(header, mine ? "P1Initial" : "P2Initial", {x + out * 100, -73}, {64, 56},
                              Bold(40, FontWeight::Black));
        (mine ? view.P1Initial : view.P2Initial) = &initial;
        Art(header, mine ? "P1Badge" : "P2Badge", "icons/trophy", {x + out * 26, -100}, {34, 34});
        TextStyle nick = Bold(30);
        nick.align = mine ? HAlign::Left : HAlign::Right;
        // On the left the 190-wide box centred on -321 starts at -416, level with the trophy badge
        // below it, which spans -415 to -381. The trophy count starts at -376, just past the
        // badge. The right side mirrors this with right-aligned text.
        Text& name = Label(header, mine ? "P1Nickname" : "P2Nickname", {x - out * 51, -52}, {190, 54}, nick);
        TextStyle rank = Bold(26, FontWeight::Bold);
        rank.align = mine ? HAlign::Left : HAlign::Right;
        Text& trophies = Label(header, mine ? "P1Rank" : "P2Rank", {x - out * 71, -100}, {150, 34}, rank);
        Art(header, mine ? "P1ScoreBox" : "P2ScoreBox", mine ? "match/score" : "match/score_opp",
            {mine ? -142.0f : 142.0f, -47}, {96, 74})
            .kind = Picture::Kind::Sliced;
        Text& score = Label(header, mine ? "P1Score" : "P2Score", {mine ? -142.0f : 142.0f, -47}, {90, 64},
                            Bold(48, FontWeight::Black));
        (mine ? view.P1Nickname : view.P2Nickname) = &name;
        (mine ? view.P1Rank : view.P2Rank) = &trophies;
        (mine ? view.P1Score : view.P2Score) = &score;
        EmojiBubble& bubble = BuildEmojiBubble(header, mine ? "P1Bubble" : "P2Bubble");
        bubble.GetNode().SetPosition({mine ? -300.0f : 300.0f, -215});
        (mine ? view.P1Bubble : view.P2Bubble) = &bubble;
    }
    Art(header, "ClockBox", "match/clock_box", {0, -47}, {188, 74}).kind = Picture::Kind::Sliced;
    Label(header, "Clock", {0, -47}, {180, 64}, Bold(46, FontWeight::Black)).SetText("60");
    view.PingText = &Label(header, "Ping", {0, -100}, {120, 30}, Bold(22, FontWeight::Bold));
}

void Controls(Node& page, GameController& controller) {
    for (bool mine : {true, false}) {
        Node& holder = page.AddChild(mine ? "MyPowerBarFrame" : "OppPowerBarFrame");
        holder.SetPosition(mine ? Vec2{42, 340} : Vec2{1038, 1040});
        // The track, centred on 280 and 560 high, spans 0 to 560. The fill spans 4 to 556 when
        // full and is 8 narrower, which leaves an even margin of 4 all round.
        Art(holder, "Track", "match/power_track", {0, 280}, {36, 560}).kind = Picture::Kind::Sliced;
        Picture& fill = Art(holder, "Fill", mine ? "match/power_fill" : "match/power_fill_opp", {0, 0}, {28, 552});
        fill.kind = Picture::Kind::Sliced;
        // With the pivot at the bottom edge, scaling y from 0 to 1 makes the bar rise from its
        // foot: at 0.5 its top stands at 4 + 276 = 280. The scale of 0 makes it start empty.
        fill.GetNode().SetPivot({0.5f, 0}).SetScale(Vec2{1, 0}).SetY(4);
        Art(holder, "Cap", "match/power_cap", {0, -28}, {54, 54});
        (mine ? controller.MyPowerBar : controller.OppPowerBar) = &fill.GetNode();
        ParticleSystem& active = Effect(holder, mine ? "MyPowerActive" : "OppPowerActive",
                                        {.sprite = "match/spark",
                                         .rate = 30,
                                         .speed = 80,
                                         .angle = 90,
                                         .spread = 30,
                                         .life = 0.8f,
                                         .size = 34,
                                         .color = mine ? Color::Hex(0x08D9FF) : Color::Hex(0xFF4F9A)});
        active.GetNode().SetPosition({0, 280});
        SetBurstLength(active, 30);
        (mine ? controller.MyPowerActive : controller.OppPowerActive) = &active;
    }
    // Hung on the player's own bar frame, reached as the parent of MyPowerBar, so this must come
    // after the loop that sets it.
    controller.PowerBarHitEffect = &Effect(*controller.MyPowerBar->Parent(), "PowerBarHit",
                                           {.count = 16, .speed = 200, .life = 0.4f, .size = 40}, true);
    controller.PowerBarProgressTrail = &Effect(
        page, "PowerBarProgressTrail",
        {.sprite = "match/spark", .rate = 120, .speed = 30, .life = 0.3f, .size = 44, .color = Color::Hex(0x08D9FF)});

    Node& pause = page.AddChild("PauseButton");
    pause.SetPosition({41, 1674}).SetSize({96, 96});
    // The Button's node has no picture of its own, so this icon is the one told to take the
    // pointer.
    Art(pause, "Icon", "match/pause_dark", {0, 0}, {66, 72}, true);
    pause.Add<Button>().OnClick(controller, &GameController::RetreatClicked);
    controller.PauseButton = &pause;

    Node& panelNode = page.AddChild("BoosterPanel");
    // The origin, where a last button slides to, lies left of the goal.
    panelNode.SetPosition({172, 76});
    auto& panel = panelNode.Add<GameBoosterPanel>();
    panel.ThemeBGs = {"match/booster_button_dark", "match/booster_button_light", "match/booster_button_black"};
    const float xs[] = {92, 252, 828, 988};
    for (int i = 0; i < 4; ++i) {
        Node& slot = panelNode.AddChild("Booster" + std::to_string(i));
        // The xs are places on the page, and the panel's own 172 is taken off to make them local:
        // -80, 80, 656 and 816. The page values mirror about 540, two buttons on each side of the
        // goal.
        slot.SetPosition({xs[i] - 172, 0}).SetSize({128, 124});
        auto& bg = slot.Add<Picture>("match/booster_button_dark");
        bg.kind = Picture::Kind::Sliced;
        slot.Add<Button>();
        // Icons, silence covers and slots are each added once a round, so one index stands for the
        // same button in all three lists.
        panel.BoosterSprites.push_back(&Art(slot, "Icon", "icons/booster_cannon", {0, 4}, {92, 92}));
        Picture& silence = Art(slot, "Silence", "match/silence", {0, 0}, {128, 124});
        silence.GetNode().SetActive(false);
        panel.SilenceImages.push_back(&silence.GetNode());
        panel.BoosterSlots.push_back(&slot);
    }
    controller.BoosterPanel = &panel;
    controller.ItemSprites = BoosterIcons();

    Node& emotes = page.AddChild("EmojiPanel");
    emotes.SetPosition({1039, 244});
    Node& toggle = emotes.AddChild("EmojiButton").SetSize({96, 96});
    Picture& toggleArt = toggle.Add<Picture>("match/emote_button_dark");
    toggleArt.preserveAspect = true;
    toggle.Add<Button>();
    Node& holder = emotes.AddChild("EmojiHolder");
    holder.SetPosition({0, 130});
    auto& picker = emotes.Add<EmojiPanel>();
    picker.Button = &toggleArt;
    picker.EmojiHolder = &holder;
    picker.ThemeBGs = {"match/emote_button_dark", "match/emote_button_light", "match/emote_button_black"};
    const char* faces[] = {"icons/emote_shh", "icons/emote_joker", "icons/emote_angry", "icons/emote_kisser",
                           "icons/emote_cool"};
    for (int i = 0; i < 5; ++i) {
        Node& face = holder.AddChild(std::string("Emoji") + std::to_string(i));
        // Faces stack upwards from the holder, which sits 130 above the toggle. A step of 104 with
        // faces 96 high leaves gaps of 8, and the fifth face stands at 416.
        face.SetPosition({-10, static_cast<float>(i) * 104}).SetSize({96, 96});
        face.Add<Picture>(faces[i]);
        face.Add<Button>();
        picker.Emojis.push_back(&face);
    }
    controller.EmojiPanelView = &picker;
}

// These nodes hang under the world node that carries MatchCamera, so they move with the field,
// while what Controls and Header build stays apart from it under the Ui node.
void Front(Node& world, GameController& controller) {
    Node& front = world.AddChild("Front");
    controller.FrontLayer = &front;
    for (bool mine : {true, false}) {
        Node& cannon = front.AddChild(mine ? "MyCannon" : "OppCannon");
        cannon.SetSize({170, 119});
        Picture& body = Art(cannon, "Body", mine ? "match/cannon" : "match/cannon_opp", {0, 0}, {170, 119});
        // Moves the point the body is placed and turned by off its middle: 0.35 of 170 leaves 59.5
        // units on its left and 110.5 on its right.
        body.GetNode().SetPivot({0.35f, 0.5f});
        auto& view = cannon.Add<QVCannon>();
        TextStyle count = Bold(34, FontWeight::Black);
        view.CountText = &Label(cannon, "Count", {0, 0}, {60, 44}, count);
        view.PushPart =
            &Effect(cannon, "Push", {.count = 20, .speed = 500, .angle = 0, .spread = 25, .life = 0.35f, .size = 40});
        // The negative speed sends these particles against their angle, opposite to Push, which
        // has the same angle of 0.
        view.PullPart = &Effect(cannon, "Pull",
                                {.count = 14, .speed = -200, .angle = 0, .spread = 40, .life = 0.3f, .size = 30}, true);
        cannon.SetActive(false);
        (mine ? controller.MyCannon : controller.OppCannon) = &view;
        Picture& frozen = Art(front, mine ? "MyFrozenBar" : "OppFrozenBar", "match/frozen_bar", {0, 0}, {300, 60});
        frozen.kind = Picture::Kind::Sliced;
        frozen.GetNode().SetActive(false);
        (mine ? controller.MyFrozenBar : controller.OppFrozenBar) = &frozen.GetNode();
        Picture& extra = Art(front, mine ? "P1ExtraTime" : "P2ExtraTime", "match/extra_time", {0, 0}, {150, 80});
        extra.GetNode().SetActive(false);
        (mine ? controller.P1ExtraTimeSprite : controller.P2ExtraTimeSprite) = &extra.GetNode();
        // The two marks stand 700 below and 700 above the field's middle at 960, one towards each
        // end.
        Picture& twice = Art(front, mine ? "P1DoubleGoal" : "P2DoubleGoal", "match/double_goal",
                             {540, mine ? 260.0f : 1660.0f}, {120, 80});
        twice.GetNode().SetActive(false);
        (mine ? controller.P1DoubleGoalSprite : controller.P2DoubleGoalSprite) = &twice.GetNode();
        Picture& aim = Art(front, mine ? "P1Aim" : "P2Aim", mine ? "match/aim" : "match/aim_opp", {0, 0}, {110, 110});
        aim.GetNode().SetActive(false);
        (mine ? controller.P1AimSprite : controller.P2AimSprite) = &aim.GetNode();
    }
    controller.FrozenBall =
        &Effect(front, "FrozenBall",
                {.sprite = "match/frozen_ball", .rate = 6, .speed = 10, .life = 0.8f, .size = 120, .endSize = 1.1f});
    for (int n : {1, 2}) {
        ParticleSystem& gate = Effect(front, "Teleport" + std::to_string(n),
                                      {.sprite = "match/teleport_ring_outer",
                                       .count = 3,
                                       .speed = 10,
                                       .life = 0.6f,
                                       .size = 160,
                                       .endSize = 1.4f,
                                       .color = Color::Hex(0xB06CFF)});
        (n == 1 ? controller.Teleport1 : controller.Teleport2) = &gate;
        // The gate itself stands under the burst while the teleport runs.
        auto& spinner = gate.GetNode().Add<QVTeleportGate>();
        const char* parts[] = {"match/teleport_ring_outer", "match/teleport_swirl", "match/teleport_ring_inner",
                               "match/teleport_gate"};
        // Pointers to the gate's own fields, in step with `parts`: picture i is stored through
        // slots[i], so both arrays must be reordered together. The sizes fall by 20 each time,
        // 150, 130, 110 and 90, which nests the parts inside one another.
        Node** slots[] = {&spinner.A1, &spinner.B2, &spinner.A3, &spinner.B4};
        for (int i = 0; i < 4; ++i) {
            Picture& part = Art(gate.GetNode(), std::string("Part") + std::to_string(i), parts[i], {0, 0},
                                Vec2{150.0f - 20.0f * static_cast<float>(i)});
            part.blend = Blend::Additive;
            *slots[i] = &part.GetNode();
        }
    }
    Picture& trail = Art(front, "TeleportTrail", "match/teleport_trail", {0, 0}, {300, 60});
    // The pivot is the middle of the right edge, so the trail is placed by that end and stretches
    // or turns about it.
    trail.GetNode().SetPivot({1, 0.5f}).SetActive(false);
    controller.TeleportTrail = &trail.GetNode();
    controller.PowerExtinguisher = &Effect(
        front, "PowerExtinguisher",
        {.sprite = "match/bokeh", .rate = 80, .speed = 60, .life = 0.3f, .size = 50, .color = Color::Hex(0xB9D9FF)});

    Picture& countdown = Art(front, "Countdown", "arena1/count_3", {540, 960}, {220, 260});
    countdown.GetNode().SetActive(false);
    controller.Countdown = &countdown;
    TextStyle narrator = Bold(48, FontWeight::Black);
    narrator.outlineColor = Color::White;
    narrator.outline = 0.12f;
    // The line's sizes are counted in the field's text units, drawn 1.75 times as large as the controls' pixels.
    Node& voice = front.AddChild("Narrator");
    voice.SetPosition({540, 1260}).SetScale(1.75f);
    // The width is divided by the parent's 1.75 scale, to about 571 units, so that the box covers
    // 1000 on the field; its height of 80 becomes 140 there, and the font size of 48 becomes 84.
    controller.NarratorText = &Label(voice, "NarratorText", {0, 0}, {1000 / 1.75f, 80}, narrator);
    controller.NarratorText->GetNode().SetActive(false);

    Node& goal = front.AddChild("GoalAnimation");
    goal.SetPosition({540, 960});
    auto& celebration = goal.Add<GoalAnimation>();
    controller.GoalAnim = &celebration;
    Picture& light = Art(goal, "Light", "match/celebration_light", {0, 0}, {900, 900});
    light.blend = Blend::Additive;
    celebration.Light = &light;
    celebration.GoalParticles =
        &Effect(goal, "Confetti",
                {.sprite = "match/confetti",
                 .count = 60,
                 .speed = 650,
                 .life = 1.2f,
                 .size = 24,
                 .endSize = 1,
                 .blend = Blend::Normal,
                 .gravity = 500,
                 .palette = {Color::Hex(0xFFD83D), Color::Hex(0x08D9FF), Color::Hex(0xFF4F9A), Color::Hex(0x44EE7C)}},
                true);
    celebration.GoalBokehParticles =
        &Effect(goal, "Bokeh", {.sprite = "match/bokeh", .count = 18, .speed = 260, .life = 1.0f, .size = 70}, true);
    for (int i = 0; i < 5; ++i) {
        // i - 2 centres the five letters on the goal node, at -340, -170, 0, 170 and 340. The
        // boxes are 180 wide for a step of 170, so neighbours overlap by 10.
        Picture& letter = Art(goal, "Letter" + std::to_string(i), "arena1/goal_g",
                              {(static_cast<float>(i) - 2) * 170, 0}, {180, 195});
        celebration.GoalTextSprites.push_back(&letter);
    }
}

void BuildGamePage(Node& page) {
    // No size: the page's children are placed in screen pixels from the bottom-left corner.
    page.SetAnchors({0, 0}).SetPivot({0, 0});
    // Added first, because the builders below fill its pointers.
    auto& controller = page.Add<GameController>();
    // The backdrop covers the whole screen, whatever its shape; the field and the controls keep to the design.
    const Vec2 screen = GetScreenSize();
    Picture& backdrop = *kit::Backdrop(page, "backgrounds/space", screen).At(screen / 2.0f).GetNode().Get<Picture>();
    // The camera stands in a world of its own, ahead of the field so that its shake moves on before the field
    // follows: the field is drawn by the canvas, and the camera places it.
    Node& view = page.AddChild("View");
    view.Add<World>();
    Camera& eye = view.AddChild("Camera").Add<Camera>();
    Node& world = page.AddChild("World");
    auto& cam = world.Add<MatchCamera>(eye);
    cam.backdrop = &backdrop;
    controller.Cam = &cam;
    Front(world, controller);
    Node& ui = page.AddChild("Ui");
    ui.Add<DesignFit>();
    Controls(ui, controller);
    Header(ui, controller);
    // Looked up by node name, so the label must stay called Clock, and only after Header has built
    // it; run earlier, the search would have nothing to find.
    controller.ClockText = page.FindAnywhere("Clock")->Get<Text>();
}

}  // namespace

void RegisterGamePageLayout(Layouts& layouts) {
    // Passes the function itself, so registering the layout builds no page here.
    layouts.Register("GamePage", BuildGamePage);
}

}  // namespace qv
