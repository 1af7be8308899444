/*
 * Holds the part of the service accessor that does not depend on the service's type: the list of
 * forget functions, the nodes that services live on and the search of the scenes. Each type
 * registers once, and a service not found in a scene gets its node from NewHome. ResetAll undoes
 * this, first the types' own records, then the nodes. The mutex guards only the list.
 */
#include "frame/QVServices.h"

#include <boost/core/demangle.hpp>

#include <memory>
#include <mutex>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace qv::QVServices {
namespace {

std::mutex registryLock;
std::vector<void (*)()>& Forgetters() {
    static std::vector<void (*)()> all;
    return all;
}

// Services made while no engine runs live here; they never get a frame.
std::unique_ptr<Node>& Holder() {
    static std::unique_ptr<Node> holder;
    return holder;
}

// Skips a node being destroyed together with everything below it.
Component* Search(const Node& node, bool (*match)(const Component&)) {
    if (node.IsDestroying()) return nullptr;
    for (const auto& component : node.Components())
        if (match(*component)) return component.get();
    for (const auto& child : node.Children())
        if (Component* found = Search(*child, match)) return found;
    return nullptr;
}

}  // namespace

void Register(void (*forget)()) {
    const std::lock_guard lock(registryLock);
    Forgetters().push_back(forget);
}

void ResetAll() {
    std::vector<void (*)()> all;
    {
        const std::lock_guard lock(registryLock);
        // Copied so that the functions run without registryLock. Each takes its service's own
        // lock, and Instance holds that lock while it calls Register, so holding both here in the
        // opposite order could deadlock. The list itself is kept, as the types stay marked as
        // registered.
        all = Forgetters();
    }
    // Forgetting comes before destroying: OnDestroy then no longer finds itself as the known
    // instance and does not mark the type as gone.
    for (auto forget : all) forget();
    if (Engine* engine = Engine::Current())
        for (const auto& child : engine->Persistent().Children())
            if (child->Name().starts_with("(singleton) ")) child->Destroy();
    Holder().reset();
}

Node& NewHome(std::string name) {
    Node* parent = nullptr;
    if (Engine* engine = Engine::Current()) {
        parent = &engine->Persistent();
    } else {
        if (!Holder()) Holder() = std::make_unique<Node>("Services");
        parent = Holder().get();
    }
    Node& home = parent->AddChild(std::move(name));
    home.SetActive(false);
    return home;
}

Component* FindInScenes(bool (*match)(const Component&)) {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    for (const Node* scene : engine->Scenes())
        if (Component* found = Search(*scene, match)) return found;
    return nullptr;
}

std::string FullName(const std::type_info& type) {
    return boost::core::demangle(type.name());
}

std::string ShortName(const std::type_info& type) {
    const std::string full = FullName(type);
    const auto colons = full.rfind("::");
    return colons == std::string::npos ? full : full.substr(colons + 2);
}

}  // namespace qv::QVServices
