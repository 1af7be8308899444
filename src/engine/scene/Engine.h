#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace qv {

class Tweens;
class Routines;
class Layouts;
class PointerRouter;
class Window;
class DrawList;
struct InputEvent;

/// The scenes and the frame that drives them. One exists at a time; `Current()` finds it. Without a window it runs
/// headless, one `Tick` at a time, which is how tests drive it.
class Engine {
public:
    struct Options {
        /// Logical screen pixels (`LogicalScreen` of the window).
        Vec2 screen{1080, 1920};
    };

    explicit Engine(Options options);
    Engine() : Engine(Options{}) {}
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    Vec2 ScreenSize() const { return screen; }
    /// The part of the screen free of notches, in screen pixels; the whole screen unless set.
    Rect SafeArea() const { return safeArea; }
    void SetSafeArea(Rect area) { safeArea = area; }

    /// An empty scene beside the others, drawn above them.
    Node& AddScene(std::string name);
    /// Builds the scene from the layout of `key` in a later frame. `single` first takes down every other scene but
    /// the persistent one. `done` gets the scene, or null when the key is unknown, unless `owner` is gone.
    void LoadScene(std::string key, bool single, const Object& owner, std::function<void(Node*)> done = {});
    void UnloadScene(Node& scene);
    /// Holds nodes that survive scene switches; drawn above every scene.
    Node& Persistent() { return *persistent; }
    void KeepAcrossScenes(Node& node);
    std::vector<Node*> Scenes() const;

    /// One frame of `seconds`, capped at 0.1: input, queued actions, loads, start, fixed and per-frame steps, tweens,
    /// routines; then the nodes destroyed during it are removed and the canvas layouts brought up to date.
    void Tick(float seconds);
    /// Seconds of play so far, frame time summed.
    double Time() const { return time; }
    long FrameCount() const { return frameCount; }
    float DeltaTime() const { return deltaTime; }

    /// Input for the next `Tick`, as the window reports it. Minimising and restoring pause and resume at once, and a
    /// quit event asks to quit.
    void Feed(const InputEvent& event);
    /// Minimised (true) or restored (false): pauses or resumes the frame. A resume without a pause is ignored.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused; }
    /// Tells every component that the application ends; the scenes go down with the engine.
    void Quit();
    bool QuitRequested() const { return quitRequested; }

    /// Fills `list` with what the scenes show, in drawing order.
    void Draw(DrawList& list) const;

    Tweens& GetTweens() { return *tweens; }
    Routines& GetRoutines() { return *routines; }
    Layouts& GetLayouts() { return *layouts; }
    PointerRouter& GetPointer() { return *pointer; }

    void QueueDestroy(Node& node);
    void QueueDestroy(Component& component);

private:
    std::vector<Node*> Roots() const;
    std::vector<Ref<Component>> LiveComponents() const;
    void RunStarts(const std::vector<Ref<Component>>& live);
    void RunFixedSteps(const std::vector<Ref<Component>>& live, float seconds);
    void RunUpdates(const std::vector<Ref<Component>>& live, float seconds);
    void FlushDestroyed();
    void TearDown(std::unique_ptr<Node> node);
    void Forget(const Node& node);
    void Broadcast(void (*call)(Component&));
    Node& MakeRoot(std::string name);

    Vec2 screen;
    Rect safeArea;
    std::vector<std::unique_ptr<Node>> scenes;
    std::unique_ptr<Node> persistent;
    std::unique_ptr<Tweens> tweens;
    std::unique_ptr<Routines> routines;
    std::unique_ptr<Layouts> layouts;
    std::unique_ptr<PointerRouter> pointer;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
    double time = 0;
    long frameCount = 0;
    float deltaTime = 0;
    float fixedCarry = 0;
    bool paused = false;
    bool quitRequested = false;
    Engine* previous = nullptr;
};

/// The current engine's logical screen size.
Vec2 GetScreenSize();

}  // namespace qv
