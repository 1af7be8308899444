/*
 * Runs the small self-playing match and draws its two bars. StartAnim builds obstacles, skins and
 * ball for a card, Reset puts the ball in the middle, and stepping begins once FadeIn has grown
 * the ball. Each Step then expires bars, moves obstacles, moves the ball and lets CheckBlocks lay
 * a new bar in its path. The p1 and p2 lines are the shared state: a line starting at (0, 0) means
 * that there is no bar.
 */
#include "menu/ArenaSelect/ArenaGameplayAnim.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Easing.h"
#include "engine/ui/Picture.h"
#include "kit/Kit.h"
#include "menu/ArenaSelect/ArenaSelectItem.h"
#include "sim/CollisionMath.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
constexpr Seconds Fade = 0.3s;
// The drawn skin is wider than its line by its end caps; its timer is shorter by them.
constexpr float SkinOverhang = 50;
constexpr float TimerInset = 130;
constexpr float SkinHeight = 56;
// UpdateObstacles rebuilds each line from its centre with this half length, so obstacles are 150
// long whatever ends StartAnim gave them.
constexpr float ObstacleHalf = 75;

bool Exists(const Line& line) {
    return line.start.x != 0 || line.start.y != 0;
}

Vec2 Direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

float Angle(Vec2 v) {
    return std::atan2(v.y, v.x);
}

// Mirrors v at a surface whose normal n must have length 1: (3, -4) on (0, 1) gives (3, 4).
Vec2 Reflect(Vec2 v, Vec2 n) {
    return v - 2 * glm::dot(v, n) * n;
}

}  // namespace

void UISkinView::Awake() {
    GetNode().SetActive(false);
}

void UISkinView::SetSkin(const std::string& sprite, const std::string& timerSprite) {
    isSkinSet = true;
    skin = sprite;
    // A view is dressed again for each match, so the former copy has to go or the two would lie on
    // top of each other.
    if (childSkin) childSkin->Destroy();
    Node& copy = kit::Icon(GetNode(), sprite, {200, SkinHeight}).Name("Skin");
    // ShowLine changes only the width, so the picture must be free to stretch.
    copy.Get<Picture>()->preserveAspect = false;
    childSkin = Ref<Node>(&copy);
    Node& bar = kit::Icon(copy, timerSprite, {200 - TimerInset, 12}).Name("Timer");
    bar.Get<Picture>()->preserveAspect = false;
    timer = Ref<Node>(&bar);
}

void UISkinView::ShowLine(const Line& line, float blockTime, float angle, float length) {
    if (!isSkinSet || !childSkin) return;
    GetNode().SetPosition((line.start + line.end) * 0.5f);
    childSkin->SetRotation(angle * Rad2Deg);
    // Twice the length, because FadeIn leaves the view at scale 0.5: a bar of 100 gets width 250,
    // seen as 125 with its end caps, and a timer of 120, seen as 60.
    const float width = 2 * length + SkinOverhang;
    childSkin->SetSize({width, childSkin->Size().y});
    timer->SetSize({width - TimerInset, timer->Size().y});
    GetNode().SetActive(true);
    // The timer has just been set to full width; a countdown left from the former bar would go on
    // shrinking it.
    timerTween.Cancel();
    timerTween = Animate(*timer, *this).Width(0, Seconds(blockTime));
}

void UISkinView::HideLine() {
    timerTween.Cancel();
    GetNode().SetActive(false);
}

// Everything starts at scale 0 so that FadeIn can grow it.
void ArenaGameplayAnim::Awake() {
    for (Node* view : {P1Skin ? &P1Skin->GetNode() : nullptr, P2Skin ? &P2Skin->GetNode() : nullptr, Ball.Get()})
        if (view) view->SetScale(0);
}

void ArenaGameplayAnim::Init(std::vector<std::pair<std::string, std::string>> templates) {
    skinTemplates = std::move(templates);
}

void ArenaGameplayAnim::StartAnim(ArenaSelectItem& item) {
    // Ids count from 1 and run in threes. Arena 6 gives k = 5: 5 % 3 = 2 picks the turning
    // obstacles, and 5 / 3 = 1 picks the second ball sprite.
    const int k = item.GetArenaId() - 1;
    const float w = DefaultSize.x, h = DefaultSize.y;
    arenaObstacles.clear();
    arenaObstacleImages.clear();
    auto add = [&](Vec2 a, Vec2 b, float turn) {
        arenaObstacles.emplace_back(ObstacleSpeed, turn, std::make_shared<Line>(a, b, LineType::obstacle), h / 2);
    };
    if (k % 3 == 2) {
        arenaObstacleImages = item.Arena3ObstacleImages;
        add({w / 2, h / 2 - 200}, {w / 2, h / 2 - 300}, ObstacleTurn);
        add({w / 2, h / 2 + 200}, {w / 2, h / 2 + 300}, ObstacleTurn);
    } else if (k % 3 == 1) {
        arenaObstacleImages = item.Arena2ObstacleImages;
        add({0, h / 2 - 275}, {150, h / 2 - 275}, 0);
        add({w - 150, h / 2 + 275}, {w, h / 2 + 275}, 0);
    }
    // Two different skins are needed; with a single one the loop below would never find a second.
    if (skinTemplates.size() >= 2 && P1Skin && P2Skin) {
        const int count = static_cast<int>(skinTemplates.size());
        const int first = Random::Range(0, count);
        int second = first;
        while (second == first) second = Random::Range(0, count);
        P1Skin->SetSkin(skinTemplates[first].first, skinTemplates[first].second);
        P2Skin->SetSkin(skinTemplates[second].first, skinTemplates[second].second);
    }
    if (Ball && !BallSprites.empty())
        if (auto* ball = Ball->Get<Picture>())
            ball->SetSprite(BallSprites[static_cast<std::size_t>(std::clamp(k / 3, 0, 2)) % BallSprites.size()]);
    Reset();
    // Stepping waits for the ball's tween to end, so nothing moves while the pieces are still
    // growing.
    FadeIn([this] { started = isInitialized = true; });
}

void ArenaGameplayAnim::Reset() {
    // Either angle sends the ball upwards, to the right or to the left: at 35 degrees and speed
    // 300 it moves by about (246, 172) a second.
    const float first = Random::Value() < 0.5f ? 35.0f : 145.0f;
    ballPosition = DefaultSize * 0.5f;
    ballSpeed = Direction(first * Deg2Rad) * StartSpeed;
    p1Line = Line({0, 0}, {0, 0}, LineType::p1block);
    p2Line = Line({0, 0}, {0, 0}, LineType::p2block);
    p1Time = p2Time = 0;
    afterCollidedObs = -1;
    if (Ball) Ball->SetPosition(ballPosition).SetOpacity(1);
    for (UISkinView* bar : {P1Skin.Get(), P2Skin.Get()})
        if (bar) {
            bar->GetNode().SetOpacity(1);
            bar->HideLine();
        }
}

void ArenaGameplayAnim::FadeIn(Callback onComplete) {
    for (UISkinView* bar : {P1Skin.Get(), P2Skin.Get()})
        if (bar) Animate(bar->GetNode(), *this).Scale(0.5f, Fade);
    if (!arenaObstacles.empty()) {
        // A step of zero time puts the pictures on their lines before they grow into view.
        UpdateObstacles(0);
        for (const Ref<Node>& image : arenaObstacleImages)
            if (image) Animate(*image, *this).Scale(1, Fade).Ease(OutBack);
    }
    if (Ball) Animate(*Ball, *this).Scale(0.7f, Fade).Ease(OutBack).Then(std::move(onComplete));
}

void ArenaGameplayAnim::FadeOut() {
    started = false;
    for (UISkinView* bar : {P1Skin.Get(), P2Skin.Get()})
        if (bar) Animate(bar->GetNode(), *this).Scale(0, Fade);
    for (const Ref<Node>& image : arenaObstacleImages)
        if (image) Animate(*image, *this).Scale(0, Fade).Ease(OutBack);
    // The reset waits until the ball has shrunk, so its jump back to the middle is not seen.
    if (Ball) Animate(*Ball, *this).Scale(0, Fade).Then([this] { Reset(); });
}

void ArenaGameplayAnim::Update(float seconds) {
    if (started) Step(seconds);
}

// The order matters: an expired bar is gone before the ball could hit it, obstacles stand at their
// new places when the ball is tested, and bars are planned from the ball's final position.
void ArenaGameplayAnim::Step(float dt) {
    BarTimeOuts(dt);
    UpdateObstacles(dt);
    UpdateBall(dt);
    if (Ball) Ball->SetPosition(ballPosition);
    if (BallLight) BallLight->GetNode().SetPosition(ballPosition);
    CheckBlocks();
}

void ArenaGameplayAnim::BarTimeOuts(float dt) {
    auto expire = [dt](Line& line, float& time, UISkinView* view) {
        if (!Exists(line)) return;
        time -= dt;
        if (time > 0) return;
        time = 0;
        // Zeroing the line marks the bar as absent, which also lets CheckBlocks lay the next one.
        line.start = line.end = {0, 0};
        if (view) view->HideLine();
    };
    expire(p1Line, p1Time, P1Skin.Get());
    expire(p2Line, p2Time, P2Skin.Get());
}

void ArenaGameplayAnim::UpdateObstacles(float dt) {
    for (std::size_t i = 0; i < arenaObstacles.size(); ++i) {
        StadiumObstacle& obstacle = arenaObstacles[i];
        Line& line = *obstacle.line;
        obstacle.rotation += obstacle.rotSpeed * dt;
        const Vec2 centre = (line.start + line.end) * 0.5f + obstacle.speed * dt;
        const Vec2 half = Direction(obstacle.rotation * Deg2Rad) * ObstacleHalf;
        line.start = centre - half;
        line.end = centre + half;
        if (i < arenaObstacleImages.size() && arenaObstacleImages[i])
            arenaObstacleImages[i]->SetPosition(centre).SetRotation(obstacle.rotation);
        // Only the wall ahead turns an obstacle round. One that still overlaps the wall after
        // turning is already moving away, so it does not flip back on the next step.
        const bool left = obstacle.speed.x < 0;
        if ((left && (line.start.x <= 0 || line.end.x <= 0)) ||
            (!left && (line.start.x >= DefaultSize.x || line.end.x >= DefaultSize.x)))
            obstacle.speed = -obstacle.speed;
    }
}

// Moves the ball to the contact, gives it the bar's own speed, mirrors it and spends the rest of
// the step on the new course. With CollideAt 0.25 and dt 0.02, a quarter of the move comes first,
// then 0.015 seconds at the new speed. The bar stays until its time runs out.
bool ArenaGameplayAnim::HitBar(Line& bar, float speed, Vec2 move, float dt) {
    if (!Exists(bar)) return false;
    const QVCollision hit = CollisionMath::CircleLine(ballPosition, BallRadius, bar.start, bar.end, move);
    if (!hit.IsHit()) return false;
    ballPosition += move * hit.CollideAt;
    const float length = glm::length(ballSpeed);
    if (length > 0) ballSpeed = ballSpeed / length * speed;
    ballSpeed = Reflect(ballSpeed, hit.CollisionNormal);
    ballPosition += ballSpeed * (1 - hit.CollideAt) * dt;
    return true;
}

bool ArenaGameplayAnim::HitObstacle(Vec2 move, float dt) {
    // After a hit, obstacles are ignored for 0.2 seconds, so the ball can get clear before it is
    // tested again; -1 means ready. Unlike a bar, an obstacle leaves the ball's speed as it was.
    if (afterCollidedObs != -1) {
        afterCollidedObs += dt;
        if (afterCollidedObs >= 0.2f) afterCollidedObs = -1;
        return false;
    }
    for (const StadiumObstacle& obstacle : arenaObstacles) {
        const QVCollision hit =
            CollisionMath::CircleLine(ballPosition, BallRadius, obstacle.line->start, obstacle.line->end, move);
        if (!hit.IsHit()) continue;
        ballPosition += move * hit.CollideAt;
        ballSpeed = Reflect(ballSpeed, hit.CollisionNormal);
        ballPosition += ballSpeed * (1 - hit.CollideAt) * dt;
        afterCollidedObs = 0;
        return true;
    }
    return false;
}

void ArenaGameplayAnim::UpdateBall(float dt) {
    const Vec2 move = ballSpeed * dt;
    // Only the bar in the ball's own half is tested. A step handles one bounce at most from bar or
    // obstacle; the walls are looked at when neither was hit.
    const bool upper = ballPosition.y > DefaultSize.y / 2;
    if (upper ? HitBar(p2Line, p2Speed, move, dt) : HitBar(p1Line, p1Speed, move, dt)) return;
    if (HitObstacle(move, dt)) return;
    ballPosition += move;
    // A ball that has gone past a wall turns only while it still moves outward, so it cannot stick there.
    const float w = DefaultSize.x, h = DefaultSize.y;
    if ((ballPosition.y < BallRadius && ballSpeed.y < 0) || (ballPosition.y > h - BallRadius && ballSpeed.y > 0))
        ballSpeed.y = -ballSpeed.y;
    if ((ballPosition.x < BallRadius && ballSpeed.x < 0) || (ballPosition.x > w - BallRadius && ballSpeed.x > 0))
        ballSpeed.x = -ballSpeed.x;
}

// Lays a bar for the side the ball is heading to, once it is over 100 past the middle and that
// side has none. The bar is placed where the ball will be shortly and angled to send it to a
// random point on the opposite edge.
void ArenaGameplayAnim::CheckBlocks() {
    const bool lower = ballSpeed.y < 0 && ballPosition.y < MidY - 100 && !Exists(p1Line);
    const bool upper = !lower && ballSpeed.y > 0 && ballPosition.y > MidY + 100 && !Exists(p2Line);
    if (!lower && !upper) return;
    const float a = Angle(ballSpeed);
    const float ahead = lower ? Random::Range(0.2f, 0.35f) : Random::Range(0.2f, 0.5f);
    const Vec2 reflect = ballPosition + ballSpeed * ahead;
    // The bar has to touch the ball's rim, not its centre, hence one radius further along the
    // course.
    const Vec2 contact = reflect + Direction(a) * BallRadius;
    // One draw sets all three values: 0 gives a bar of 50 that lives 0.5 seconds and returns at
    // 600, 1 gives 120, 1.5 seconds and 200.
    const float u = Random::Value();
    const float life = 0.5f + u;
    const float speed = BarMinSpeedEffect + (1 - u) * (BarMaxSpeedEffect - BarMinSpeedEffect);
    const float length = 50 + 70 * u;
    const Vec2 target{Random::Range(0.0f, DefaultSize.x), lower ? DefaultSize.y : 0.0f};
    // The bar lies along the bisector of the incoming and outgoing courses. For a ball falling
    // straight down with its target straight above, (-90 - 90 - 180) / 2 = -180 degrees, a level
    // bar.
    const float theta = (Angle(reflect - target) + Angle(reflect - ballPosition) - Pi) / 2;
    const Vec2 half = Direction(theta) * (length / 2);
    Line segment(contact + half, contact - half, lower ? LineType::p1block : LineType::p2block);
    auto inside = [](Vec2 p) { return p.x > 0 && p.x < DefaultSize.x && p.y > 0 && p.y < DefaultSize.y; };
    Line& bar = lower ? p1Line : p2Line;
    // A bar that would poke out of the field is dropped; the side stays empty, so the next step
    // draws again. A kept bar starts strictly inside and so cannot be mistaken for the (0, 0)
    // mark.
    if (!inside(segment.start) || !inside(segment.end)) {
        bar.start = bar.end = {0, 0};
        return;
    }
    bar = segment;
    (lower ? p1Time : p2Time) = life;
    (lower ? p1Speed : p2Speed) = speed;
    if (UISkinView* view = lower ? P1Skin.Get() : P2Skin.Get()) view->ShowLine(segment, life, theta, length);
}

}  // namespace qv
