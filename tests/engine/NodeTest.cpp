/*
 * Pins down the life cycle of nodes and components and everything that hangs on it: timers,
 * tweens, routines, layout loads, scene changes, pauses and fixed steps. Most tests build a small
 * tree in the scene, drive it with engine.Tick and compare what happened with an exact list. The
 * rules tested together are that creation steps run at once, starts wait for a frame, destruction
 * waits for the end of the frame, and work handed out by an owner ends with it. Failures inside a
 * frame are expected in the log, not as exceptions out of Tick.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Routines.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Tweens.h"

namespace qv {
namespace {

using testing::ElementsAre;

// Writes each call it hears, with its node's name, to a shared journal.
class Probe : public Component {
public:
    explicit Probe(std::vector<std::string>& journal) : journal(journal) {}
    void Awake() override { Note("awake"); }
    void Start() override { Note("start"); }
    void Update(float) override { Note("update"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnDestroy() override { Note("destroy"); }
    // Public, so that a test can put entries of its own between the engine's calls and check the
    // order of both.
    void Note(const std::string& what) { journal.push_back(GetNode().Name() + ":" + what); }

    std::vector<std::string>& journal;
};

struct NodeTest : testing::Test {
    std::vector<std::string> journal;  // outlives the engine, which calls the probes as it goes
    Engine engine;
    Node& scene = engine.AddScene("Main");
};

TEST_F(NodeTest, StartRunsOnceAfterTheCodeThatMadeTheComponent) {
    // The parent is active, so awake and enable run inside Add, before the reference is returned.
    auto& probe = scene.AddChild("popup").Add<Probe>(journal);
    probe.Note("init");  // an opener's Init/SetData/Show between creation and start
    engine.Tick(0.016f);
    engine.Tick(0.016f);
    EXPECT_THAT(journal, ElementsAre("popup:awake", "popup:enable", "popup:init", "popup:start", "popup:update",
                                     "popup:update"));
}

TEST_F(NodeTest, CreationStepWaitsForFirstActivationAndStartForEnabling) {
    Node& hidden = scene.AddChild("hidden");
    // Switched off before the probe is added, so Add makes no calls at all, and the tick that
    // follows adds none.
    hidden.SetActive(false);
    auto& probe = hidden.AddChild("inner").Add<Probe>(journal);
    engine.Tick(0.016f);
    EXPECT_TRUE(journal.empty());

    hidden.SetActive(true);
    // Activation has already run awake and enable, but the component is off again before any
    // frame, so the next tick passes without a start. Start comes in the first frame that finds it
    // enabled.
    probe.SetEnabled(false);
    engine.Tick(0.016f);
    probe.SetEnabled(true);
    engine.Tick(0.016f);
    // Switching off an ancestor reaches the component as a disable, although its own node and its
    // own enabled flag were left alone.
    hidden.SetActive(false);
    EXPECT_THAT(journal, ElementsAre("inner:awake", "inner:enable", "inner:disable", "inner:enable", "inner:start",
                                     "inner:update", "inner:disable"));
}

// Made during another component's per-frame step: it starts in the next frame, never in the pass that made it.
TEST_F(NodeTest, ComponentMadeDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        std::vector<std::string>* journal;
        bool spawned = false;
        void Update(float) override {
            // std::exchange sets the flag and returns its old value, so one child is made however
            // many frames run.
            if (!std::exchange(spawned, true)) GetNode().AddChild("child").Add<Probe>(*journal);
        }
    };
    scene.AddChild("spawner").Add<Spawner>().journal = &journal;
    engine.Tick(0.016f);
    EXPECT_THAT(journal, ElementsAre("child:awake", "child:enable"));
    engine.Tick(0.016f);
    EXPECT_THAT(journal, ElementsAre("child:awake", "child:enable", "child:start", "child:update"));
}

// A popup that closes itself inside its own handler keeps working until the frame ends.
TEST_F(NodeTest, DestructionWaitsForTheEndOfTheFrame) {
    // Destroys its node and then goes on using it, which works because Destroy merely marks the
    // node until the frame ends.
    struct SelfCloser : Probe {
        using Probe::Probe;
        void Update(float) override {
            GetNode().Destroy();
            Note(GetNode().IsDestroying() ? "closing" : "open");
        }
    };
    Node& popup = scene.AddChild("popup");
    popup.Add<SelfCloser>(journal);
    popup.AddChild("button").Add<Probe>(journal);
    const Ref<Node> handle(popup);
    const Ref<Node> child(*popup.Find("button"));
    // Drops the awake and enable entries of the set-up, so the list below starts with the frame
    // itself.
    journal.clear();

    engine.Tick(0.016f);
    EXPECT_TRUE(handle.IsNull());
    EXPECT_TRUE(child.IsNull());
    // A handle to a gone object reports it by throwing, where a plain pointer would dangle.
    EXPECT_THROW(handle->Name(), std::logic_error);
    // Both starts come before the first update. The button has no update at all, since its parent
    // was already closing when its turn came, and the parent is taken down before its children.
    EXPECT_THAT(journal, ElementsAre("popup:start", "button:start", "popup:closing", "popup:disable", "popup:destroy",
                                     "button:disable", "button:destroy"));
    EXPECT_EQ(scene.Find("popup"), nullptr);
}

TEST_F(NodeTest, DestroyedComponentLeavesItsNode) {
    Node& node = scene.AddChild("node");
    auto& probe = node.Add<Probe>(journal);
    probe.Destroy();
    // Get stops finding the component at once. Its node drops it in the tick, and since no frame
    // came in between, the journal has neither start nor update.
    EXPECT_EQ(node.Get<Probe>(), nullptr);
    engine.Tick(0.016f);
    EXPECT_TRUE(node.Components().empty());
    EXPECT_THAT(journal, ElementsAre("node:awake", "node:enable", "node:disable", "node:destroy"));
}

// Everything is handed out inside a handler that then closes its popup: none of it may run afterwards.
TEST_F(NodeTest, CallbacksDieWithTheirOwner) {
    struct Closer : Component {
        Node* target = nullptr;
        int* counter = nullptr;
        void Update(float) override {
            // The lambdas capture the test's integer and not the component, so one that ran too
            // late would be counted rather than read a destroyed object.
            int& calls = *counter;
            Node& self = GetNode();
            After(self, 0.1s, [&calls] { ++calls; });
            // Belongs to the target node, not to this one, so it is the target's own destruction
            // below that has to stop both the movement and its Then.
            Animate(*target).LocalX(10, 0.1s).Then([&calls] { ++calls; });
            Animate(*this).Value(0, 1, 0.1s, [&calls](float) { ++calls; });
            // The new node's parent is the scene, which stays. Just the owner, `self`, goes away,
            // and that must be enough to keep the layout from being built, as the search for
            // "Thing" at the end confirms.
            GetLayouts().Load("Thing", *self.Parent(), self, [&calls](Node*) { ++calls; });
            StartRoutine(*this, Count());
            self.Destroy();
            target->Destroy();
            SetEnabled(false);
        }
        // A member coroutine keeps using `this` each time it resumes, so it must not be resumed
        // once the component is gone.
        Routine Count() {
            for (;;) {
                co_await NextFrame();
                ++*counter;
            }
        }
    };
    engine.GetLayouts().Register("Thing", [](Node&) {});
    auto& closer = scene.AddChild("popup").Add<Closer>();
    closer.target = &scene.AddChild("target");
    int calls = 0;
    closer.counter = &calls;
    const Ref<Closer> handle(closer);
    engine.Tick(0.016f);
    EXPECT_TRUE(handle.IsNull());
    // 20 frames of 0.016 s make 0.32 s, well past the 0.1 s that the timer and the tweens ask for.
    for (int frame = 0; frame < 20; ++frame) engine.Tick(0.016f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine.GetTweens().Count(), 0);
    EXPECT_EQ(scene.Find("Thing"), nullptr);
}

TEST_F(NodeTest, RoutinesWaitAndCarryOvershoot) {
    std::vector<double> at;
    // The engine and the vector come in as parameters because the lambda object is a temporary
    // that dies with this statement. Parameters are kept in the coroutine's own frame, while
    // captures would be left dangling at the first wait.
    StartRoutine(scene, [](Engine& engine, std::vector<double>& at) -> Routine {
        at.push_back(engine.Time());
        co_await Wait(0.25s);
        at.push_back(engine.Time());
        co_await Wait(0.25s);
        at.push_back(engine.Time());
        co_await Until([&] { return engine.FrameCount() >= 10; });
        at.push_back(engine.FrameCount());
    }(engine, at));
    // 0.1 is also the longest step Tick lets through, so longer frames would not bring the waits
    // to an end any sooner.
    for (int frame = 0; frame < 12; ++frame) engine.Tick(0.1f);
    // Time counts from the first pass after the start (0.1). The first wait ends 0.05 s into the fourth frame; the
    // second counts from there, so it ends at 0.6, not 0.7.
    ASSERT_EQ(at.size(), 4u);
    EXPECT_NEAR(at[1], 0.4, 1e-5);
    EXPECT_NEAR(at[2], 0.6, 1e-5);
    EXPECT_EQ(at[3], 10);
}

// Going through a handle whose object is gone throws; the engine logs it and the frame goes on.
TEST_F(NodeTest, FailingStepIsLoggedAndTheFrameGoesOn) {
    struct Careless : Component {
        Ref<Node> gone;
        void Update(float) override { gone->SetX(1); }
    };
    std::vector<std::string> errors;
    // Collects error lines as long as the listener is in scope; `errors` is declared first because
    // the lambda refers to it.
    Log::Listener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    Node& doomed = scene.AddChild("doomed");
    scene.AddChild("careless").Add<Careless>().gone = doomed;
    // Comes after the failing component in the tree, so its two updates show that an exception in
    // one component does not cut the pass short for the others.
    scene.AddChild("after").Add<Probe>(journal);
    doomed.Destroy();
    engine.Tick(0.016f);
    engine.Tick(0.016f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "after:update"), 2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("A per-frame step failed: null handle of type qv::Node"));
}

TEST_F(NodeTest, FailingRoutineIsLoggedAndDropped) {
    std::vector<std::string> errors;
    Log::Listener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    // The wait puts the throw into a later resume, inside Tick, rather than into the StartRoutine
    // call. The engine has to catch it there, since nobody else could.
    const RoutineId id = StartRoutine(scene, []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("lost");
    }());
    engine.Tick(0.016f);
    engine.Tick(0.016f);
    EXPECT_FALSE(engine.GetRoutines().IsRunning(id));
    // Exactly one line: a routine that has thrown is not resumed in another frame.
    EXPECT_THAT(errors, ElementsAre("A routine failed: lost"));
}

TEST_F(NodeTest, LayoutsLoadInALaterFrameAndUnknownKeysFailAlone) {
    std::vector<std::string> errors;
    Log::Listener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    engine.GetLayouts().Register("Alert", [](Node& root) { root.AddChild("Btn1"); });
    std::vector<Node*> got;
    engine.GetLayouts().Load("Nope", scene, scene, [&](Node* n) { got.push_back(n); });
    engine.GetLayouts().Load("Alert", scene, scene, [&](Node* n) { got.push_back(n); });
    // Neither callback runs inside Load, not even for the unknown key, so a caller can finish its
    // own set-up first.
    EXPECT_TRUE(got.empty());
    engine.Tick(0.016f);
    ASSERT_EQ(got.size(), 2u);
    // An unknown key still calls back, with null, and in the order of the requests. Callers must
    // check the pointer.
    EXPECT_EQ(got[0], nullptr);
    ASSERT_NE(got[1], nullptr);
    EXPECT_NE(got[1]->Find("Btn1"), nullptr);
    EXPECT_THAT(errors, ElementsAre("No layout has the key \"Nope\""));

    const Ref<Node> instance(*got[1]);
    // Release takes the root of an instance; a node inside one is refused and left in place.
    EXPECT_FALSE(engine.GetLayouts().Release(*instance->Find("Btn1")));
    // The release is accepted here, and the node is gone after the next tick.
    EXPECT_TRUE(engine.GetLayouts().Release(*instance));
    engine.Tick(0.016f);
    EXPECT_TRUE(instance.IsNull());
}

// A layout adds a component and then fills its references; the creation step must see them filled.
TEST_F(NodeTest, CreationStepInALayoutRunsOnceTheLayoutHasFilledItIn) {
    struct Screen : Component {
        Ref<Node> closeButton;
        bool sawButton = false;
        // Records whether the reference was already filled in when the creation step ran.
        void Awake() override { sawButton = !closeButton.IsNull(); }
    };
    // Add returns before closeButton is set, so an Awake run inside Add, as happens outside
    // layouts, would see an empty handle.
    engine.GetLayouts().Register("Cell", [](Node& root) { root.Add<Screen>().closeButton = root.AddChild("X"); });
    engine.GetLayouts().Register("Screen", [](Node& root) {
        auto& screen = root.Add<Screen>();
        Node* cell = GetLayouts().Build("Cell", root);  // a copy of a template inside the layout
        // The cell's own builder has finished, yet its creation step is still held back: it waits
        // for the outermost Build to end, not for the nearest one.
        EXPECT_FALSE(cell->Get<Screen>()->sawButton);
        screen.closeButton = root.AddChild("X1");
    });
    Node* built = engine.GetLayouts().Build("Screen", scene);
    // By the time Build returns, the delayed creation steps of both the screen and the nested cell
    // have run.
    EXPECT_TRUE(built->Get<Screen>()->sawButton);
    EXPECT_TRUE(built->Find("Cell")->Get<Screen>()->sawButton);
    auto& later = built->Add<Screen>();  // outside a layout: at once
    EXPECT_FALSE(later.sawButton);
}

TEST_F(NodeTest, SingleSceneLoadKeepsOnlyThePersistentNodes) {
    engine.GetLayouts().Register("Menu", [](Node& root) { root.AddChild("Pages"); });
    Node& service = scene.AddChild("(singleton) Sound");
    // Moves the node from the scene to Persistent(), where it is looked up after the change.
    engine.KeepAcrossScenes(service);
    scene.AddChild("Launch");
    const Ref<Node> old(scene);
    Node* loaded = nullptr;
    // The persistent node is given as owner because the current scene is destroyed by this very
    // load, and a callback owned by the scene would be dropped with it.
    engine.LoadScene("Menu", true, engine.Persistent(), [&](Node* s) { loaded = s; });
    engine.Tick(0.016f);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(old.IsNull());
    // The persistent node is not listed among the scenes.
    EXPECT_EQ(engine.Scenes(), std::vector<Node*>{loaded});
    EXPECT_NE(engine.Persistent().Find("(singleton) Sound"), nullptr);

    // With false, the new scene joins the existing one instead of replacing it. The callback may
    // be left out.
    engine.LoadScene("Menu", false, engine.Persistent());
    engine.Tick(0.016f);
    EXPECT_EQ(engine.Scenes().size(), 2u);
}

TEST_F(NodeTest, PauseAndResumeComeInPairsAndStopTheFrame) {
    scene.AddChild("app").Add<Probe>(journal);
    engine.Tick(0.016f);
    journal.clear();
    // Resuming an engine that is not paused, and pausing it a second time, both pass without a
    // call, so each pause a component hears is matched by one resume.
    engine.SetPaused(false);
    engine.SetPaused(true);
    engine.SetPaused(true);
    // The probe has an Update, so its absence from the journal shows that a paused tick skips the
    // frame.
    engine.Tick(0.016f);
    engine.SetPaused(false);
    EXPECT_THAT(journal, ElementsAre("app:pause", "app:resume"));
    // A frame of 5 s is cut down to 0.1 s, so one long stall cannot make the game jump.
    engine.Tick(5);
    EXPECT_FLOAT_EQ(engine.DeltaTime(), 0.1f);
}

TEST_F(NodeTest, FixedStepsKeepTheirOwnClock) {
    struct Stepper : Component {
        int steps = 0;
        void FixedUpdate(float seconds) override {
            EXPECT_FLOAT_EQ(seconds, 0.02f);
            ++steps;
        }
    };
    auto& stepper = scene.AddChild("body").Add<Stepper>();
    // Time is saved up and spent in steps of 0.02: 0.016 gives none, 0.032 gives one and leaves
    // 0.012, 0.062 gives three and leaves 0.002, 0.003 gives none, 0.025 gives one. A frame may
    // therefore run several steps or none.
    const float frames[] = {0.016f, 0.016f, 0.05f, 0.001f, 0.022f};
    for (float frame : frames) engine.Tick(frame);
    EXPECT_EQ(stepper.steps, 5);  // 0.105 s of frames
}

TEST_F(NodeTest, TreeOrderAndSearch) {
    Node& a = scene.AddChild("a");
    Node& b = scene.AddChild("b");
    Node& deep = b.AddChild("x").AddChild("y");
    a.SetAsLastSibling();
    EXPECT_EQ(a.SiblingIndex(), 1);
    EXPECT_EQ(scene.Find("b/x/y"), &deep);
    // Find follows the path one child at a time and does not skip levels; FindAnywhere searches
    // the whole depth by name.
    EXPECT_EQ(scene.Find("b/y"), nullptr);
    EXPECT_EQ(scene.FindAnywhere("y"), &deep);
    EXPECT_EQ(deep.Path(), "Main/b/x/y");

    // Also takes the node out of its old parent's children, so it is never listed twice.
    deep.SetParent(a);
    EXPECT_EQ(scene.Find("a/y"), &deep);
    EXPECT_TRUE(b.Find("x")->Children().empty());
    // By now `deep` is a child of `a`, so this would close a loop in the tree. The call throws and
    // leaves the parents as they were.
    EXPECT_THROW(a.SetParent(deep), std::logic_error);
    EXPECT_EQ(deep.Parent(), &a);
}

}  // namespace
}  // namespace qv
