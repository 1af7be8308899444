/*
 * Walks the persistent tree and then the scenes from last to first, and keeps a control when a hit
 * test at the centre of its on-screen part leads back to that control.
 */
#include "tests/support/Reachable.h"

#include <glm/common.hpp>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerRouter.h"

namespace qv {
namespace {

Component* ClickHandler(Node& node) {
    if (auto* button = node.Get<Button>()) return button;
    if (auto* field = node.Get<InputField>()) return field;
    if (auto* events = node.Get<PointerEvents>(); events && events->onClick) return events;
    return nullptr;
}

void Collect(Engine& engine, Node& node, std::vector<ReachableControl>& found) {
    // A node that is inactive, being destroyed or fully transparent takes its whole subtree with
    // it.
    if (!node.IsActiveSelf() || node.IsDestroying() || node.Opacity() <= 0) return;
    if (Component* handler = ClickHandler(node)) {
        const Vec2 min = glm::max(node.ScreenRect().Min(), Vec2{0, 0});
        const Vec2 max = glm::min(node.ScreenRect().Max(), engine.ScreenSize());
        // A control wholly off screen gives a max below min on some axis. On a 1080 wide screen,
        // one from x 1000 to 1200 is clipped to 1000 to 1080 and tried at 1040.
        if (max.x > min.x && max.y > min.y) {
            const Vec2 point = (min + max) * 0.5f;
            Node* hit = engine.GetPointer().HitTest(point);
            if (hit && NearestHandler(hit, PointerHandler::Click) == handler) found.push_back({&node, point});
        }
    }
    for (const auto& child : node.Children()) Collect(engine, *child, found);
}

}  // namespace

std::vector<ReachableControl> ReachableControls(Engine& engine) {
    std::vector<ReachableControl> found;
    Collect(engine, engine.Persistent(), found);
    const std::vector<Node*> scenes = engine.Scenes();
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) Collect(engine, **scene, found);
    return found;
}

}  // namespace qv
