/*
 * Pins down the delivery rules of NotificationCenter: posts from any thread wait in a queue and
 * reach observers during a later engine tick, in posting order. Most tests subscribe Ears, post,
 * run a frame and compare the shared list of heard lines. Others change or destroy observers,
 * services or the bus itself between or during deliveries.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "frame/NotificationCenter.h"
#include "tests/frame/FrameFixture.h"

namespace qv {

/// A service that listens on the bus, as the network services do.
class ListeningService : public QVSingleton<ListeningService> {
public:
    std::vector<std::string>* heard = nullptr;
    // Subscribing happens in Start, so a test must run a frame after creating the service before a
    // post can reach it.
    void Start() override { subscribeNotification(testing::TypeA, &ListeningService::Heard); }
    void Heard(const Notification&) { heard->push_back("service"); }
};

namespace {

using testing::Ear;
using testing::TypeA;
using testing::TypeB;

class NotificationCenterTest : public testing::FrameTest {
protected:
    Node& scene = engine->AddScene("Main");
    // Valid only while the bus's node lives. After destroying it, go through the static Post or
    // Instance().
    NotificationCenter& bus = *NotificationCenter::Instance();

    void Post(QVConstants::NotifType type) { bus.PostNotification(nullptr, type); }
};

TEST_F(NotificationCenterTest, DeliversOnTheMainThreadInPostingOrderNeverInsideThePost) {
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> threads;
    Ear& ear = AddEar(scene, "ear");
    ear.Listen(TypeA);
    ear.Listen(TypeB);
    ear.subscribeNotification(QVConstants::NotifType::UpdateHeader,
                              [&](const Notification&) { threads.push_back(std::this_thread::get_id()); });

    // The join makes the order certain: both posts of the thread are queued before the TypeA post
    // below, so TypeB is heard first although TypeA was subscribed first.
    std::thread([&] {
        bus.PostNotification(&ear, QVConstants::NotifType::UpdateHeader);
        bus.PostNotification(&ear, TypeB, true);
    }).join();
    Post(TypeA);
    // Nothing may run before the tick, not even for the post made on the main thread.
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(threads.empty());

    Frames();
    EXPECT_EQ(threads, std::vector{mainThread});
    EXPECT_EQ(heard, (std::vector<std::string>{"ear 16 true", "ear 7"}));
}

TEST_F(NotificationCenterTest, KeepsTheFirstHandlerOfAnObserverForAType) {
    Ear& ear = AddEar(scene, "ear");
    ear.Listen(TypeA);
    // A second subscription for the same observer and type is ignored; it neither replaces the
    // first handler nor adds to the count.
    ear.subscribeNotification(TypeA, [&](const Notification&) { heard.push_back("second"); });
    Post(TypeA);
    Frames();
    EXPECT_EQ(heard, std::vector<std::string>{"ear 7"});
    EXPECT_EQ(bus.ObserverCount(TypeA), 1);
}

TEST_F(NotificationCenterTest, ChangesDuringADeliveryTakeEffectFromTheNextNotification) {
    Ear& first = AddEar(scene, "first");
    Ear& removed = AddEar(scene, "removed");
    Ear& late = AddEar(scene, "late");
    // The observers of a notification are fixed when its delivery begins: "removed" still hears
    // the first one and "late" does not. On the second, Listen runs again for "late", but as a
    // duplicate it has no effect.
    first.subscribeNotification(TypeA, [&](const Notification& n) {
        first.Note(n);
        late.Listen(TypeA);
        bus.RemoveObserver(removed, TypeA);
    });
    removed.Listen(TypeA);

    Post(TypeA);
    Frames();
    EXPECT_EQ(heard, (std::vector<std::string>{"first 7", "removed 7"}));

    heard.clear();
    Post(TypeA);
    Frames();
    EXPECT_EQ(heard, (std::vector<std::string>{"first 7", "late 7"}));
}

TEST_F(NotificationCenterTest, NeverCallsAnObserverThatDiedEarlierInTheSameDelivery) {
    // Its node, a parent of its node, or the observer alone may go.
    for (int way = 0; way < 3; ++way) {
        heard.clear();
        Node& holder = scene.AddChild("Holder");
        // The killer subscribes before the victim and so is called first. That order is what puts
        // the death between the two calls of one delivery.
        Ear& killer = AddEar(scene, "killer");
        Ear& victim = AddEar(holder, "victim");
        killer.subscribeNotification(TypeA, [&, way](const Notification& n) {
            killer.Note(n);
            if (way == 0) victim.GetNode().Destroy();
            if (way == 1) holder.Destroy();
            if (way == 2) victim.Destroy();
        });
        victim.Listen(TypeA);
        Post(TypeA);
        // The second post is already queued when the victim dies, so it checks the following
        // delivery too.
        Post(TypeA);
        Frames();
        EXPECT_EQ(heard, (std::vector<std::string>{"killer 7", "killer 7"})) << way;
        // The killer must be gone before the next round, or its handler would answer that round's
        // posts as well and add extra lines.
        killer.GetNode().Destroy();
        Frames();
    }
}

TEST_F(NotificationCenterTest, NeverCallsADestroyedServiceWhoseHandlersStayRegistered) {
    ListeningService& service = *ListeningService::Instance();
    service.heard = &heard;
    Frames();
    Post(TypeA);
    Frames();
    ASSERT_EQ(heard, std::vector<std::string>{"service"});

    heard.clear();
    // This post is queued while the service still lives and delivered after its node was
    // destroyed; the one further down is posted after its death. Neither may reach it.
    Post(TypeA);
    service.GetNode().Destroy();
    Frames(2);
    Post(TypeA);
    Frames();
    EXPECT_TRUE(heard.empty());
}

TEST_F(NotificationCenterTest, ADestroyedScreenLeavesTheBusAndItsEmptyTypesDisappear) {
    Ear& gone = AddEar(scene, "gone");
    Ear& stays = AddEar(scene, "stays");
    gone.Listen(TypeA);
    gone.Listen(TypeB);
    stays.Listen(TypeA);
    gone.GetNode().Destroy();
    Frames();
    EXPECT_EQ(bus.ObserverCount(TypeA), 1);
    // "gone" was the only observer of TypeB, so the whole entry vanishes, while TypeA keeps the
    // one for "stays". Posting a type without an entry is allowed.
    EXPECT_FALSE(bus.HasEntry(TypeB));

    Post(TypeA);
    Post(TypeB);
    Frames();
    EXPECT_EQ(heard, std::vector<std::string>{"stays 7"});
}

TEST_F(NotificationCenterTest, AFailingHandlerStopsOnlyTheRestOfItsOwnNotification) {
    Ear& failing = AddEar(scene, "failing");
    Ear& after = AddEar(scene, "after");
    failing.subscribeNotification(TypeA, [&](const Notification& n) {
        failing.Note(n);
        // Payload 1 throws after noting, so "after" misses that notification. Payload 2 passes and
        // reaches both, which gives three lines and one log entry. The int adds no suffix, since
        // Note prints only bools.
        if (n.DataAs<int>() == 1) throw std::runtime_error("broken");
    });
    after.Listen(TypeA);
    bus.PostNotification(nullptr, TypeA, 1);
    bus.PostNotification(nullptr, TypeA, 2);
    Frames();
    EXPECT_EQ(heard, (std::vector<std::string>{"failing 7", "failing 7", "after 7"}));
    EXPECT_EQ(LogCount("A queued action failed: broken"), 1);
}

TEST_F(NotificationCenterTest, APayloadOfTheWrongKindFailsThatDeliveryOnly) {
    Ear& ear = AddEar(scene, "ear");
    // For the int payload DataAs fails before push_back runs, so nothing is added, and the text
    // posted next still arrives.
    ear.subscribeNotification(TypeA, [&](const Notification& n) { heard.push_back(n.DataAs<std::string>()); });
    bus.PostNotification(nullptr, TypeA, 5);
    // Wrapped explicitly because a std::any made from a bare literal would hold a const char*
    // instead.
    bus.PostNotification(nullptr, TypeA, std::string("text"));
    Frames();
    EXPECT_EQ(heard, std::vector<std::string>{"text"});
}

TEST_F(NotificationCenterTest, OnceTheBusIsGonePostsAndDestroyedScreensDoNothing) {
    Ear& ear = AddEar(scene, "ear");
    ear.Listen(TypeA);
    bus.GetNode().Destroy();
    Frames();
    // Instance() does not build a new bus once the old one is destroyed, so callers that may run
    // during shutdown have to expect null.
    EXPECT_EQ(NotificationCenter::Instance(), nullptr);
    NotificationCenter::Post(nullptr, TypeA);
    // Destroying a subscribed screen normally takes it off the bus; here that step has to cope
    // with there being none.
    ear.GetNode().Destroy();
    Frames();
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace qv
