/*
 * Tests how a service comes into being on first request, who gets it, and when it is gone. One
 * small service asks for itself in its own creation step and can be told to fail; another has a
 * second thread ask for it at that moment. A service made on demand gets its own node under the
 * engine's persistent root, while one already placed in a scene is adopted where it stands. Once
 * destroyed, a service stays gone until QVServices::ResetAll.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/scene/Layouts.h"
#include "frame/QVSingleton.h"
#include "tests/frame/FrameFixture.h"

namespace qv {

/// A service that asks for itself while it is being made, and can be told to fail its construction or its creation
/// step.
class EchoService : public QVSingleton<EchoService> {
public:
    EchoService() {
        // The exchange clears the switch before throwing, so just one attempt fails and the next
        // one goes through.
        if (std::exchange(failNext, false)) throw std::runtime_error("cannot make it");
    }
    void Awake() override {
        // Asking here must give this very object; making another would run Awake again, and so on
        // without end.
        seenInAwake = Instance();
        if (std::exchange(failAwakeNext, false)) throw std::runtime_error("cannot start it");
    }

    static inline bool failNext = false;
    static inline bool failAwakeNext = false;
    EchoService* seenInAwake = nullptr;
};

/// While it is being made, another thread asks for it.
class SlowService : public QVSingleton<SlowService> {
public:
    void Awake() override {
        asker = std::thread([] { fromOtherThread = Instance(); });
        // Gives the other thread time to get an answer if nothing held it back. It is still
        // waiting after 50 ms, so the value read next is null.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        answeredWhileMaking = fromOtherThread.load() != nullptr;
    }
    static inline std::atomic<SlowService*> fromOtherThread = nullptr;
    static inline bool answeredWhileMaking = false;
    // Has to be joined before the service is destroyed, since destroying a std::thread that is
    // still joinable ends the program.
    std::thread asker;
};

namespace {

// Counts services made on demand by the prefix of their node names; adopted ones keep the name of
// their holder and do not count.
int SingletonNodes(Engine& engine) {
    int count = 0;
    for (const auto& child : engine.Persistent().Children()) count += child->Name().starts_with("(singleton) ");
    return count;
}

class QVSingletonTest : public testing::FrameTest {};

TEST_F(QVSingletonTest, MakesOneServiceThatFindsItselfWhileBeingMadeAndSurvivesSceneSwitches) {
    const int before = SingletonNodes(*engine);
    EchoService* service = EchoService::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->seenInAwake, service);
    EXPECT_EQ(EchoService::Instance(), service);
    EXPECT_EQ(SingletonNodes(*engine), before + 1);
    EXPECT_EQ(service->GetNode().Name(), "(singleton) qv::EchoService");
    EXPECT_EQ(service->GetNode().Parent(), &engine->Persistent());

    engine->GetLayouts().Register("Other", [](Node&) {});
    engine->LoadScene("Other", true, engine->Persistent());
    Frames(2);
    EXPECT_EQ(EchoService::Instance(), service);
}

TEST_F(QVSingletonTest, AnotherThreadWaitsForTheServiceBeingMadeAndGetsTheSameOne) {
    SlowService* service = SlowService::Instance();
    // After the join the other thread's answer is certain to be stored, so it can be compared.
    service->asker.join();
    EXPECT_FALSE(SlowService::answeredWhileMaking);
    EXPECT_EQ(SlowService::fromOtherThread.load(), service);
}

TEST_F(QVSingletonTest, StaysGoneForGoodOnceDestroyed) {
    EchoService::Instance()->GetNode().Destroy();
    Frames();
    const int after = SingletonNodes(*engine);
    // Asked twice, because the first refusal must not clear the way for a new service on the
    // second call.
    EXPECT_EQ(EchoService::Instance(), nullptr);
    EXPECT_EQ(EchoService::Instance(), nullptr);
    EXPECT_TRUE(EchoService::IsQuitting());
    Frames();
    EXPECT_EQ(SingletonNodes(*engine), after);
}

// The adopted service keeps its node's name and parent. It therefore goes down with its scene, and
// the answer is null from then on, as after any other destruction.
TEST_F(QVSingletonTest, AdoptsAServiceThatASceneHoldsAndLetsItGoWithTheScene) {
    Node& scene = engine->AddScene("Launch");
    Node& holder = scene.AddChild("EchoHolder");
    EchoService& placed = holder.Add<EchoService>();

    EXPECT_EQ(EchoService::Instance(), &placed);
    EXPECT_EQ(placed.GetNode().Name(), "EchoHolder");
    EXPECT_EQ(placed.GetNode().Parent(), &scene);

    engine->UnloadScene(scene);
    Frames();
    EXPECT_EQ(EchoService::Instance(), nullptr);
}

TEST_F(QVSingletonTest, AFailedMakingPropagatesAndTheNextCallTriesAgain) {
    for (bool* fail : {&EchoService::failNext, &EchoService::failAwakeNext}) {
        // The second round needs a clean start: the service made in the first would otherwise be
        // handed out and nothing would be constructed.
        QVServices::ResetAll();
        Frames();
        *fail = true;
        EXPECT_THROW(EchoService::Instance(), std::runtime_error);
        EchoService* service = EchoService::Instance();
        ASSERT_NE(service, nullptr);
        EXPECT_EQ(service->seenInAwake, service);
        // Lets the remains of the failed attempt be cleared away. That must neither take the new
        // service along nor mark it as gone, and one node may be left in all.
        Frames();
        EXPECT_EQ(EchoService::Instance(), service);
        EXPECT_FALSE(EchoService::IsQuitting());
        EXPECT_EQ(SingletonNodes(*engine), 1) << (fail == &EchoService::failNext ? "construction" : "creation step");
    }
}

}  // namespace
}  // namespace qv
