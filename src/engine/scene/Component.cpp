/*
 * Switches a component on and off and marks it for removal, leaving the removal itself to the
 * engine.
 */
#include "engine/scene/Component.h"

#include "engine/core/Guarded.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace qv {

Component::~Component() = default;

void Component::SetEnabled(bool on) {
    if (on == enabled) return;
    enabled = on;
    // Before `Awake`, or on an inactive node, just the flag changes. `enableCalled` keeps enable
    // and disable steps in pairs.
    if (!node || !node->IsActive() || !awoken) return;
    if (on && !enableCalled) {
        enableCalled = true;
        Guarded("An enable step", [&] { OnEnable(); });
    } else if (!on && enableCalled) {
        enableCalled = false;
        Guarded("A disable step", [&] { OnDisable(); });
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !destroying && node && node->IsActive() && !node->IsDestroying();
}

void Component::Destroy() {
    if (destroying) return;
    destroying = true;
    // Cached lookups might still give out the doomed component.
    if (node) node->lookups.clear();
    if (Engine* engine = Engine::Current()) engine->QueueDestroy(*this);
}

}  // namespace qv
