/*
 * Keeps layout functions by key and runs them at once, or later through a queue that RunPending
 * empties. While one runs, building is above zero and DeferAwake collects new components. Their
 * creation steps run when the outermost build ends.
 */
#include "engine/scene/Layouts.h"

#include "engine/core/Guarded.h"
#include "engine/scene/Engine.h"

namespace qv {

void Layouts::Register(std::string key, LayoutFunction build) {
    table[std::move(key)] = std::move(build);
}

bool Layouts::Has(std::string_view key) const {
    return table.find(key) != table.end();
}

void Layouts::BuildInto(std::string_view key, Node& root) {
    auto at = table.find(key);
    if (at == table.end()) return;
    root.layoutKey = std::string(key);
    ++building;
    Guarded(fmt::format("The layout \"{}\"", key), [&] { at->second(root); });
    // A layout may build another: the inner one takes the count from 2 to 1 and leaves its
    // components to the outer one.
    if (--building > 0) return;
    // The list is emptied first, since a creation step may build a layout that fills it again.
    for (const Ref<Component>& component : std::exchange(unawoken, {}))
        if (component && component->GetNode().IsActive()) component->GetNode().AwakeComponent(*component);
}

bool Layouts::DeferAwake(Component& component) {
    if (building == 0) return false;
    unawoken.emplace_back(component);
    return true;
}

Node* Layouts::Build(std::string_view key, Node& parent) {
    if (!Has(key)) {
        Log::Error("No layout has the key \"{}\"", key);
        return nullptr;
    }
    Node& instance = parent.AddChild(std::string(key));
    BuildInto(key, instance);
    return &instance;
}

void Layouts::Load(std::string key, Node& parent, const Object& owner, std::function<void(Node*)> done) {
    Later(owner, [this, key = std::move(key), parent = Ref<Node>(parent), done = std::move(done)] {
        if (!parent) return;
        Node* instance = Build(key, *parent);
        Invoke(done, instance);
    });
}

bool Layouts::Release(Node& instance) {
    // BuildInto gives scene roots a key too; the parent test keeps them out.
    if (instance.layoutKey.empty() || !instance.Parent()) return false;
    instance.Destroy();
    return true;
}

void Layouts::Later(const Object& owner, Callback action) {
    pending.push_back({Ref<const Object>(owner), std::move(action)});
}

void Layouts::RunPending() {
    // Actions queued during this pass land in the emptied list and wait for the next one.
    for (Pending& due : std::exchange(pending, {}))
        if (due.owner) Guarded("A load", due.action);
}

Layouts& GetLayouts() {
    return Engine::Current()->GetLayouts();
}

}  // namespace qv
