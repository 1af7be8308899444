/*
 * Takes components through waking, enabling and disabling as their node becomes active or inactive
 * in the tree. A component wakes at most once, and its enableCalled flag pairs enable steps with
 * disable steps. Activation and deactivation both treat a node's own components before they go
 * down into its children.
 */
#include "engine/scene/Node.h"

#include "engine/core/Guarded.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"

namespace qv {

void Node::Attach(std::unique_ptr<Component> component) {
    component->node = this;
    components.push_back(std::move(component));
    // Emptied before a creation step can run, so that step's lookups already see the new
    // component.
    lookups.clear();
    Engine* engine = Engine::Current();
    if (engine && engine->GetLayouts().DeferAwake(*components.back())) return;
    if (IsActive()) AwakeComponent(*components.back());
}

void Node::AwakeComponent(Component& component) {
    // Awake may destroy the component; this handle is asked first below, before the reference is
    // touched again.
    const Ref<Component> alive(component);
    if (!component.awoken) {
        // Set before the call, so a creation step that leads back here does not start a second
        // one.
        component.awoken = true;
        Guarded("A creation step", [&] { component.Awake(); });
    }
    if (alive && component.enabled && !component.enableCalled && !component.destroying) {
        component.enableCalled = true;
        Guarded("An enable step", [&] { component.OnEnable(); });
    }
}

void Node::RunCreationStep(Component& component) {
    if (component.awoken) return;
    component.awoken = true;
    component.Awake();
}

void Node::SetActive(bool on) {
    if (on == activeSelf) return;
    const bool parentActive = !parent || parent->IsActive();
    activeSelf = on;
    // Under an inactive parent only the flag changes; the parent's own activation reaches this
    // node later through activeSelf.
    if (!parentActive) return;
    if (on) {
        Activate();
    } else {
        Deactivate();
    }
}

// Handles are taken first: a creation step may add to or take from the tree it is called in.
void Node::Activate() {
    std::vector<Ref<Component>> own;
    for (const auto& component : components) own.emplace_back(component.get());
    std::vector<Ref<Node>> kids;
    for (const auto& child : children) kids.emplace_back(child.get());
    for (const Ref<Component>& component : own)
        if (component && IsActive()) AwakeComponent(*component);
    for (const Ref<Node>& child : kids)
        if (child && child->activeSelf && IsActive()) child->Activate();
}

void Node::Deactivate() {
    std::vector<Ref<Component>> own;
    for (const auto& component : components) own.emplace_back(component.get());
    std::vector<Ref<Node>> kids;
    for (const auto& child : children) kids.emplace_back(child.get());
    for (const Ref<Component>& component : own)
        if (component && component->enableCalled) {
            // Cleared before the call, so a nested deactivation does not repeat the disable step.
            component->enableCalled = false;
            Guarded("A disable step", [&] { component->OnDisable(); });
        }
    for (const Ref<Node>& child : kids)
        if (child && child->activeSelf) child->Deactivate();
}

}  // namespace qv
