/*
 * Runs the scene trees: each `Tick` delivers input and deferred work, steps the live components,
 * advances tweens and routines, removes what was destroyed and lays out the rest. Destruction has
 * two stages: `QueueDestroy` stops an object's tweens and routines at once, and `FlushDestroyed`
 * calls the last steps and frees it later in the frame. Component steps run through `Guarded`,
 * over lists of references gathered beforehand, so a step may change the tree without upsetting
 * the loop that called it.
 */
#include "engine/scene/Engine.h"

#include <algorithm>

#include "engine/core/Dispatcher.h"
#include "engine/core/Guarded.h"
#include "engine/render/InputEvent.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerRouter.h"

namespace qv {
namespace {

// Engines nest: the constructor saves the engine it replaces and the destructor puts it back, so
// they must be destroyed in the reverse order of their creation.
Engine* current = nullptr;

// A longer frame counts as this much, which also bounds the fixed steps that one frame can owe to
// about five.
constexpr float MaxFrameSeconds = 0.1f;
constexpr float FixedStepSeconds = 0.02f;

// Parents come before their children. An inactive or doomed node hides its whole subtree, while a
// disabled component hides just itself.
void CollectComponents(const Node& node, std::vector<Ref<Component>>& into) {
    if (!node.IsActiveSelf() || node.IsDestroying()) return;
    for (const auto& component : node.Components())
        if (component->IsEnabled()) into.emplace_back(component.get());
    for (const auto& child : node.Children()) CollectComponents(*child, into);
}

// Asked again before each call, since an earlier step in the same pass may have disabled or
// destroyed the component.
bool Runnable(const Ref<Component>& component) {
    return component && component->IsActiveAndEnabled();
}

}  // namespace

Engine::Engine(Options options)
    : screen(options.screen),
      safeArea{0, 0, options.screen.x, options.screen.y},
      tweens(std::make_unique<Tweens>()),
      routines(std::make_unique<Routines>()),
      layouts(std::make_unique<Layouts>()),
      pointer(std::make_unique<PointerRouter>(*this)),
      previous(current) {
    current = this;
    persistent = std::make_unique<Node>("Persistent");
    persistent->SetPivot({0, 0});
    persistent->SetAnchors({0, 0});
    persistent->SetSize(screen);
}

Engine::~Engine() {
    // Each scene leaves the list before its teardown, so destruction steps do not find it among
    // the roots. `current` is restored last, so those steps can still reach this engine.
    while (!scenes.empty()) {
        std::unique_ptr<Node> scene = std::move(scenes.back());
        scenes.pop_back();
        TearDown(std::move(scene));
    }
    TearDown(std::move(persistent));
    tweens->Clear();
    routines->Clear();
    Dispatcher::Clear();
    current = previous;
}

Engine* Engine::Current() {
    return current;
}

Vec2 GetScreenSize() {
    return current->ScreenSize();
}

Node& Engine::MakeRoot(std::string name) {
    auto root = std::make_unique<Node>(std::move(name));
    root->SetPivot({0, 0});
    root->SetAnchors({0, 0});
    root->SetSize(screen);
    scenes.push_back(std::move(root));
    return *scenes.back();
}

Node& Engine::AddScene(std::string name) {
    return MakeRoot(std::move(name));
}

void Engine::LoadScene(std::string key, bool single, const Object& owner, std::function<void(Node*)> done) {
    layouts->Later(owner, [this, key = std::move(key), single, done = std::move(done)] {
        // Checked before anything is unloaded: an unknown key leaves the present scenes alone, and
        // `done` gets null.
        if (!layouts->Has(key)) {
            Log::Error("No scene has the key \"{}\"", key);
            return Invoke(done, nullptr);
        }
        // The scenes are listed before the new root is made, so the new one is not unloaded with
        // the old.
        if (single)
            for (Node* scene : Scenes()) UnloadScene(*scene);
        Node& scene = MakeRoot(key);
        layouts->BuildInto(key, scene);
        Invoke(done, &scene);
    });
}

void Engine::UnloadScene(Node& scene) {
    scene.Destroy();
}

void Engine::KeepAcrossScenes(Node& node) {
    if (node.Parent() != persistent.get()) node.SetParent(*persistent);
}

std::vector<Node*> Engine::Scenes() const {
    std::vector<Node*> all;
    for (const auto& scene : scenes)
        if (!scene->IsDestroying()) all.push_back(scene.get());
    return all;
}

// Unlike `Scenes`, this keeps scenes that are being destroyed and adds the persistent node.
std::vector<Node*> Engine::Roots() const {
    std::vector<Node*> all;
    for (const auto& scene : scenes) all.push_back(scene.get());
    all.push_back(persistent.get());
    return all;
}

std::vector<Ref<Component>> Engine::LiveComponents() const {
    std::vector<Ref<Component>> live;
    for (const Node* root : Roots()) CollectComponents(*root, live);
    return live;
}

// The order matters. The live list is taken after pending work has run, so components made by that
// work start in this frame, while those made by a start or update step wait for the next. Layout
// comes last, over what survived the flush. While paused nothing here runs, so time stands still
// and doomed objects stay queued.
void Engine::Tick(float seconds) {
    if (paused) return;
    deltaTime = std::clamp(seconds, 0.0f, MaxFrameSeconds);
    time += deltaTime;
    ++frameCount;
    pointer->Route();
    Dispatcher::RunPending();
    layouts->RunPending();
    const std::vector<Ref<Component>> live = LiveComponents();
    RunStarts(live);
    RunFixedSteps(live, deltaTime);
    RunUpdates(live, deltaTime);
    tweens->Advance(deltaTime);
    routines->Advance(deltaTime);
    FlushDestroyed();
    for (Node* root : Roots()) UpdateLayout(*root);
}

void Engine::RunStarts(const std::vector<Ref<Component>>& live) {
    for (const Ref<Component>& component : live)
        if (Runnable(component) && !component->started) {
            // Marked before the call, so a start step that fails is not tried again.
            component->started = true;
            Guarded("A start step", [&] { component->Start(); });
        }
}

void Engine::RunFixedSteps(const std::vector<Ref<Component>>& live, float seconds) {
    // Time short of a full step is carried to the next frame: a carry of 0.005 and a frame of 0.05
    // give two steps and leave about 0.015.
    fixedCarry += seconds;
    while (fixedCarry >= FixedStepSeconds) {
        fixedCarry -= FixedStepSeconds;
        for (const Ref<Component>& component : live)
            if (Runnable(component) && component->started)
                Guarded("A fixed step", [&] { component->FixedUpdate(FixedStepSeconds); });
    }
}

void Engine::RunUpdates(const std::vector<Ref<Component>>& live, float seconds) {
    for (const Ref<Component>& component : live)
        if (Runnable(component) && component->started) Guarded("A per-frame step", [&] { component->Update(seconds); });
}

// What was handed out on these objects stops now, not at the end of the frame: a closing popup hears nothing more.
void Engine::QueueDestroy(Node& node) {
    doomedNodes.emplace_back(node);
    Forget(node);
}

void Engine::QueueDestroy(Component& component) {
    doomedComponents.emplace_back(component);
    tweens->CancelAll(component);
    routines->StopAll(component);
}

// Covers the whole subtree, as the children go with the node but are not queued themselves.
void Engine::Forget(const Node& node) {
    tweens->CancelAll(node);
    routines->StopAll(node);
    for (const auto& component : node.Components()) {
        tweens->CancelAll(*component);
        routines->StopAll(*component);
    }
    for (const auto& child : node.Children()) Forget(*child);
}

// Destruction steps may destroy further objects; those go in the same pass.
void Engine::FlushDestroyed() {
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        // `exchange` empties the queue first, so steps can add to it during the loop, and the
        // outer loop then picks up the additions. Components go before nodes because each one's
        // node is needed to remove it.
        for (const Ref<Component>& doomed : std::exchange(doomedComponents, {})) {
            if (!doomed) continue;
            Node& node = doomed->GetNode();
            if (doomed->enableCalled) Guarded("A disable step", [&] { doomed->OnDisable(); });
            Guarded("A destruction step", [&] { doomed->OnDestroy(); });
            std::erase_if(node.components, [&](const auto& c) { return c.get() == doomed.Get(); });
            node.lookups.clear();
        }
        for (const Ref<Node>& doomed : std::exchange(doomedNodes, {})) {
            if (!doomed) continue;
            if (Node* parent = doomed->Parent()) {
                TearDown(parent->Detach(*doomed));
            } else {
                auto at = std::find_if(scenes.begin(), scenes.end(), [&](auto& s) { return s.get() == doomed.Get(); });
                // A parentless node that is not a scene, such as the persistent one, is left
                // standing.
                if (at == scenes.end()) continue;
                std::unique_ptr<Node> scene = std::move(*at);
                scenes.erase(at);
                TearDown(std::move(scene));
            }
        }
    }
}

// Takes ownership of the tree and frees it on return. All components are gathered first and their
// steps run parents first, so every step still finds the whole tree in place.
void Engine::TearDown(std::unique_ptr<Node> node) {
    if (!node) return;
    std::vector<Component*> all;
    auto collect = [&](auto& self, Node& at) -> void {
        for (const auto& component : at.components) all.push_back(component.get());
        for (const auto& child : at.children) self(self, *child);
    };
    collect(collect, *node);
    for (Component* component : all) {
        if (component->enableCalled) {
            // Cleared before the call, so that disabling the component inside its own step does
            // not run the step again.
            component->enableCalled = false;
            Guarded("A disable step", [&] { component->OnDisable(); });
        }
        // A component that never had its creation step gets no destruction step.
        if (component->awoken) Guarded("A destruction step", [&] { component->OnDestroy(); });
    }
}

// Does not look at `paused`, so pause and quit steps reach components even while `Tick` is idle.
void Engine::Broadcast(void (*call)(Component&)) {
    for (const Ref<Component>& component : LiveComponents())
        if (component && component->awoken) Guarded("A pause or quit step", [&] { call(*component); });
}

void Engine::SetPaused(bool minimised) {
    // A repeated state is ignored, so components hear of each change once.
    if (minimised == paused) return;
    paused = minimised;
    if (minimised) {
        Broadcast([](Component& c) { c.OnPause(true); });
    } else {
        Broadcast([](Component& c) { c.OnPause(false); });
    }
}

void Engine::Quit() {
    if (quitRequested) return;
    quitRequested = true;
    Broadcast([](Component& c) { c.OnQuit(); });
}

// Pause, resume and quit act at once; the rest is queued for the pointer router, which `Tick` runs
// first in a frame.
void Engine::Feed(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Minimized: return SetPaused(true);
        case InputEvent::Kind::Restored: return SetPaused(false);
        case InputEvent::Kind::Quit: return Quit();
        default: return pointer->Queue(event);
    }
}

}  // namespace qv
