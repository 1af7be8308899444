/*
 * Changes the width of one goal by moving its colliders at once and easing the visible parts over
 * 0.3 s. The starting sizes are read before any change, and one tween on `lines` drives the
 * visible parts, so a goal without `lines` is not resized. Other missing parts are skipped.
 */
#include "arena/GoalSet.h"

#include "arena/MatchCamera.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Tweens.h"

namespace qv {

void GoalSet::Resize(const Object& owner, const Targets& to, Node* shield) {
    if (!lines) return;
    const Vec2 lineSize = lines->Size();
    const Vec2 netSize = net ? net->Size() : Vec2{0, 0};
    const Vec2 wallSize = walls.empty() ? Vec2{0, 0} : walls[0]->Size();
    const Vec2 bgSize = backgrounds.empty() ? Vec2{0, 0} : backgrounds[0]->Size();
    const Vec2 shieldSize = shield ? shield->Size() : Vec2{0, 0};
    // The posts move evenly about their midpoint: at 300 and 700 the middle is 500 and the half
    // gap 200.
    const float postsAt = leftPost && rightPost ? (leftPost->Position().x + rightPost->Position().x) / 2 : 0;
    const float postsHalf = leftPost && rightPost ? (rightPost->Position().x - leftPost->Position().x) / 2 : 0;
    const float targetLine = to.line * PixelsPerUnit;
    const float targetBg =
        backgrounds.empty() ? 0 : to.background * PixelsPerUnit / static_cast<float>(backgrounds.size());
    const float delta = targetLine - lineSize.x;
    const float sign = reversedColliders ? -1.0f : 1.0f;
    // Widening from 400 to 600 gives a delta of 200, so each side moves out by 100, or in by 100
    // when reversed.
    if (leftCollider) leftCollider->SetX(leftCollider->Position().x - sign * delta / 2);
    if (rightCollider) rightCollider->SetX(rightCollider->Position().x + sign * delta / 2);
    if (backCollider && lineSize.x > 0)
        backCollider->SetWidth(0.1f * PixelsPerUnit + backCollider->Size().x * targetLine / lineSize.x);
    const auto toward = [](float from, float target, float f) { return from + (target - from) * f; };
    // The tween keeps its own copies of the node pointers and of `to`, so it does not read this
    // GoalSet or the caller's Targets later.
    GoalSet copy = *this;
    // A resize that overlaps an earlier one of the same goal carries on from where that one got to.
    GetTweens().CancelAll(*lines);
    Animate(*lines, owner).Value(0, 1, Seconds(0.3f), [=](float f) {
        copy.lines->SetSize({toward(lineSize.x, targetLine, f), lineSize.y});
        if (copy.net) copy.net->SetSize({toward(netSize.x, to.net * PixelsPerUnit, f), netSize.y});
        for (Node* wall : copy.walls) wall->SetSize({toward(wallSize.x, to.walls * PixelsPerUnit, f), wallSize.y});
        for (Node* bg : copy.backgrounds) bg->SetSize({toward(bgSize.x, targetBg, f), bgSize.y});
        if (shield) shield->SetSize({toward(shieldSize.x, to.shield * PixelsPerUnit, f), shieldSize.y});
        if (copy.leftPost && copy.rightPost) {
            const float half = toward(postsHalf, to.mouth * PixelsPerUnit / 2, f);
            copy.leftPost->SetX(postsAt - half);
            copy.rightPost->SetX(postsAt + half);
        }
    });
}

}  // namespace qv
