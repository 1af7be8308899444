/*
 * Runs the desktop store, adverts, social network and notifications against one another's rules of
 * timing and persistence, with no real service behind them. Store and social network answers come
 * out when Dispatcher::RunPending runs, advert answers when Poll runs, so a test acts, pumps once
 * and then compares what was recorded. Purchases and reminders live in files in the test's own
 * temporary directory, and a restart is played by building a second object on the same path. The
 * Dispatcher queue is global, so the fixture clears it on both sides of a test.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/Dispatcher.h"
#include "engine/core/Json.h"
#include "platform/DesktopAdverts.h"
#include "platform/DesktopSocialNetwork.h"
#include "platform/DesktopStore.h"
#include "platform/FileNotifications.h"
#include "platform/Files.h"
#include "tests/common/TempDir.h"

namespace qv {
namespace {

/// Records what a store reports, as "ready <ids and prices>", "paid <product>" and "failed <product>: <reason>".
struct StoreLog {
    // The callbacks hold the address of this log, so it must outlive the store that keeps them and
    // must not be moved. The tests declare the log before the store for that reason.
    Store::Listener Listener() {
        return {
            .onInitialized =
                [this](std::vector<StoreProduct> products) {
                    std::string line = "ready";
                    for (const StoreProduct& p : products)
                        line += fmt::format(" {}={}{}", p.id, p.price, p.currencyCode);
                    events.push_back(line);
                },
            .onInitializeFailed = [this](std::string reason) { events.push_back("init failed " + reason); },
            .onPurchase =
                [this](StorePurchase purchase) {
                    events.push_back("paid " + purchase.productId);
                    purchases.push_back(purchase);
                },
            .onPurchaseFailed = [this](std::string id,
                                       std::string reason) { events.push_back("failed " + id + ": " + reason); },
        };
    }
    /// What arrived by the end of the next frame; nothing may come before it.
    std::vector<std::string> NextFrame() {
        // Runs the queued answers and then empties the list through the exchange, so the next call
        // sees just what came after this one. Events that arrived too early would also be in the
        // result, which is why a test checks events by hand when it cares about that.
        Dispatcher::RunPending();
        return std::exchange(events, {});
    }

    std::vector<std::string> events;
    // Unlike events, this is not emptied between frames, so a purchase from before the restart can
    // still be compared with the one reported after it.
    std::vector<StorePurchase> purchases;
};

using Lines = std::vector<std::string>;

class StandInTest : public testing::Test {
protected:
    // An answer left in the queue by another test would run in this one, possibly into a listener
    // that no longer exists.
    void SetUp() override { Dispatcher::Clear(); }
    void TearDown() override { Dispatcher::Clear(); }

    TempDir dir;
};

TEST_F(StandInTest, StorePurchasesStayPendingAcrossARestartUntilConfirmed) {
    const auto file = dir.Path() / "purchases.json";
    std::vector<PurchaseSheet> sheets;
    StoreLog log;
    {
        // One price is given, for gems_1. gems_2 falls back to 0.99, but the currency covers both,
        // hence gems_2=0.99EUR below.
        DesktopStore store(file, {{"gems_1", 4.5}}, "EUR");
        store.SetSheetHook([&](PurchaseSheet sheet) { sheets.push_back(std::move(sheet)); });
        // Buying comes before Initialize on purpose. The failure still reaches the log, so it must
        // go to the listener in place when the frame runs, and it comes ahead of the ready line.
        store.Buy("gems_1");
        store.Initialize({"gems_1", "gems_2"}, log.Listener());
        EXPECT_EQ(log.events, Lines{}) << "answers come in a later frame";
        EXPECT_EQ(log.NextFrame(),
                  (Lines{"failed gems_1: the store is not initialised", "ready gems_1=4.5EUR gems_2=0.99EUR"}));

        store.Buy("gems_1");
        store.Buy("unknown");
        // The unknown product opens no sheet, so there is one sheet for two buys. The assertion
        // also guards the index below.
        ASSERT_EQ(sheets.size(), 1u);
        EXPECT_EQ(sheets[0].product.id, "gems_1");
        sheets[0].buy();
        sheets[0].cancel();  // the first answer counts
        // The unknown product's failure comes first because it was settled in Buy, while gems_1
        // waited for its sheet to be answered.
        EXPECT_EQ(log.NextFrame(), (Lines{"failed unknown: no such product", "paid gems_1"}));
        ASSERT_EQ(log.purchases.size(), 1u);
        // The restart below compares the receipt and transaction id for equality, and two empty
        // strings would pass that without proving anything.
        EXPECT_NE(log.purchases[0].receipt, "");
        EXPECT_NE(log.purchases[0].transactionId, "");

        store.Buy("gems_2");
        // The same rule with the answers swapped: the cancel came first, so the later buy must not
        // charge.
        sheets[1].cancel();
        sheets[1].buy();
        EXPECT_EQ(log.NextFrame(), (Lines{"failed gems_2: cancelled"}));
    }
    // This has to be a copy. Later frames push into log.purchases, and a reference into the vector
    // could dangle once it grows.
    const StorePurchase bought = log.purchases[0];
    {
        // No prices or currency are passed this time, so gems_1 shows the default 0.99USD: the
        // 4.5EUR of the first store is not carried over by the file.
        DesktopStore restarted(file);
        restarted.Initialize({"gems_1"}, log.Listener());
        EXPECT_EQ(log.NextFrame(), (Lines{"ready gems_1=0.99USD", "paid gems_1"}));
        EXPECT_EQ(log.purchases.back().transactionId, bought.transactionId);
        EXPECT_EQ(log.purchases.back().receipt, bought.receipt);
        // The purchase has been reported twice by now and stays pending until this call. Reporting
        // alone does not settle it.
        restarted.Confirm(bought);
        EXPECT_TRUE(restarted.Pending().empty());
        // Without a sheet to ask, nothing is bought.
        restarted.Buy("gems_1");
        EXPECT_EQ(log.NextFrame(), (Lines{"failed gems_1: no purchase sheet can be shown"}));
    }
    // A third store on the same file reports no purchase, which shows that Confirm changed the
    // file and not just the memory of the second store.
    DesktopStore confirmed(file);
    confirmed.Initialize({"gems_1"}, log.Listener());
    EXPECT_EQ(log.NextFrame(), (Lines{"ready gems_1=0.99USD"}));
}

TEST_F(StandInTest, StoreAnswersNothingOnceGoneAndSetsAnUnreadableFileAside) {
    const auto file = dir.Path() / "purchases.json";
    // The temporary stream closes at the end of this statement, so the broken JSON is on disk
    // before the store opens the file.
    std::ofstream(file) << "[{\"product_id\": 3";
    StoreLog log;
    {
        DesktopStore store(file);
        // The unreadable text is kept word for word under a new name, so a damaged file does not
        // cost the data that was in it.
        EXPECT_EQ(Files::Read(file.string() + ".unreadable-1"), "[{\"product_id\": 3");
        // The answer to Initialize is still queued when the store goes at the end of this block.
        // The frame below must drop it rather than call the log.
        store.Initialize({"a"}, log.Listener());
    }
    EXPECT_EQ(log.NextFrame(), Lines{});
}

TEST_F(StandInTest, AdvertCardCompletesAfterFiveSecondsOrIsDismissedWhenClosed) {
    // The clock is not handed to the adverts, yet advancing it is what moves their timers, so the
    // test needs no real waiting.
    ManualClock clock;
    DesktopAdverts adverts;
    Lines events;
    Callback close;
    adverts.SetCardHooks({
        .show =
            [&](const std::string& placement, Seconds length, Callback closeCard) {
                events.push_back(fmt::format("card {} {}s", placement, length.count()));
                // Kept so that the test can press the card's close button later, at a moment of
                // its choosing.
                close = std::move(closeCard);
            },
        .hide = [&] { events.push_back("hide"); },
    });
    adverts.Start({"app", "zone", "inter"}, {
                                                .onReady = [&](std::string, double) { events.push_back("ready"); },
                                                .onDismissed = [&] { events.push_back("dismissed"); },
                                                .onCompleted = [&] { events.push_back("completed"); },
                                                .onFailedToShow = [&] { events.push_back("failed"); },
                                            });
    // The clock moves before Poll, so a deadline reached exactly at the end of the step already
    // counts in this frame.
    const auto frame = [&](std::chrono::milliseconds step) {
        clock.Advance(step);
        adverts.Poll();
        return std::exchange(events, {});
    };

    adverts.Show("video_promo");
    EXPECT_EQ(frame(0ms), Lines{"failed"}) << "nothing was loaded";
    adverts.Load();
    // Loading takes 500 ms: nothing at 499, ready at 499 + 1.
    EXPECT_EQ(frame(499ms), Lines{});
    EXPECT_FALSE(adverts.IsReady());
    EXPECT_EQ(frame(1ms), Lines{"ready"});
    ASSERT_TRUE(adverts.IsReady());

    adverts.Show("video_promo");
    // No frame has run since Show, so the card hook is called from within Show itself.
    EXPECT_EQ(events, Lines{"card video_promo 5s"});
    events.clear();
    EXPECT_FALSE(adverts.IsReady()) << "a video plays once";
    EXPECT_EQ(frame(4999ms), Lines{});
    // 5 s less 4.999 s leaves 0.001 s. The comparison allows a tolerance because the value is a
    // floating-point difference.
    EXPECT_NEAR(adverts.CardTimeLeft().count(), 0.001, 1e-4);
    EXPECT_EQ(frame(1ms), (Lines{"hide", "completed"}));
    EXPECT_FALSE(adverts.IsCardShowing());

    adverts.Load();
    frame(500ms);
    adverts.Show("video_promo");
    events.clear();
    frame(2000ms);
    close();
    // The second close must do nothing: one hide and one dismissed are expected for the pair.
    close();
    EXPECT_EQ(frame(0ms), (Lines{"hide", "dismissed"}));
    // 2 s had passed before the close, so 5 s more goes well beyond the card's end. A timer left
    // running would report completed here.
    EXPECT_EQ(frame(5000ms), Lines{}) << "a closed card gives no reward later";
}

TEST_F(StandInTest, AdvertisingIdentifierTracksOnlyWhenOneIsSet) {
    for (const std::string id : {"", "0000-advert-id"}) {
        DesktopAdverts adverts(id);
        std::optional<AdvertisingId> answer;
        adverts.RequestAdvertisingId([&](AdvertisingId got) { answer = got; });
        // Even this answer, which needs no loading, waits for Poll, so a caller can rely on it not
        // arriving inside the request.
        EXPECT_FALSE(answer);
        adverts.Poll();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->id, id);
        EXPECT_EQ(answer->trackingEnabled, !id.empty());
        EXPECT_EQ(answer->error, "");
    }
}

TEST_F(StandInTest, SocialNetworkLogsInWithTheConfiguredIdentityOnly) {
    DesktopSocialNetwork nobody(std::nullopt);
    bool done = false;
    nobody.Initialize([&] { done = true; });
    Dispatcher::RunPending();
    nobody.LogIn({"public_profile", "user_friends"}, [&] { done = true; });
    // Reset after LogIn and before the frame, so a true below can come from neither Initialize nor
    // a completion called straight away.
    done = false;
    Dispatcher::RunPending();
    EXPECT_TRUE(done) << "completion comes whatever the result";
    EXPECT_FALSE(nobody.IsLoggedIn());
    EXPECT_FALSE(nobody.AccessToken());

    DesktopSocialNetwork someone(SocialIdentity{"fb-7", "tok", "Ayşe", {{"fb-8", "Ali"}, {"fb-9", "Can"}}});
    // This login completes without logging in, and it is not kept for later: a second LogIn is
    // needed after Initialize.
    someone.LogIn({}, [] {});
    Dispatcher::RunPending();
    EXPECT_FALSE(someone.IsLoggedIn()) << "not before it is initialised";
    someone.Initialize([] {});
    someone.LogIn({}, [] {});
    Dispatcher::RunPending();
    ASSERT_TRUE(someone.IsLoggedIn());
    EXPECT_EQ(someone.AccessToken()->userId, "fb-7");
    EXPECT_EQ(someone.AccessToken()->token, "tok");

    std::optional<std::string> friends, other;
    someone.GraphGet("/me/friends", [&](std::optional<std::string> raw) { friends = raw; });
    // The fallback tells two cases apart: "none" means the callback ran without an answer, while
    // an empty optional would mean it never ran.
    someone.GraphGet("/me/photos", [&](std::optional<std::string> raw) { other = raw.value_or("none"); });
    Dispatcher::RunPending();
    ASSERT_TRUE(friends);
    const Json answer = Json::parse(*friends);
    // On a const Json, operator[] needs the key and index to exist. The at call and this size
    // check establish that for the next line.
    ASSERT_EQ(answer.at("data").size(), 2u);
    EXPECT_EQ(answer["data"][1]["id"], "fb-9");
    EXPECT_EQ(other, "none");

    // Logging out takes effect at once, with no frame in between.
    someone.LogOut();
    EXPECT_FALSE(someone.AccessToken());
}

TEST_F(StandInTest, NotificationScheduleLivesInItsFile) {
    const auto file = dir.Path() / "reminders.json";
    {
        FileNotifications notifications(file);
        EXPECT_FALSE(notifications.OpenedFrom());
        notifications.RegisterChannel({"quorvex_default", "Default Channel", "Generic notifications", 3});
        notifications.Schedule({10005, "quorvex_default", "Quorvex", "Bonus!", "notif_icon_large", 1.8e12,
                                R"({"event_type": "daily_bonus"})"});
        notifications.Schedule({10004, "quorvex_default", "Quorvex", "Gift", "notif_icon_large", 1.9e12,
                                R"({"event_type": "free_gift"})"});
        // Scheduling an id that is already there replaces it, so three calls leave two reminders
        // and 10005 has its new text and time.
        notifications.Schedule({10005, "quorvex_default", "Quorvex", "Bonus again", "", 2.0e12, "{}"});
        // This id was never scheduled, and cancelling it must leave the others alone.
        notifications.Cancel(10001);
    }
    // The second argument is the id of the notification that opened the application. Its text and
    // data are then found in the file.
    FileNotifications reopened(file, 10004);
    const std::vector<LocalNotification> scheduled = reopened.Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].id, 10004);
    EXPECT_EQ(scheduled[1].text, "Bonus again");
    // An exact comparison is fine here: 2.0e12 is a whole number far below 2^53, so a double holds
    // it without rounding.
    EXPECT_EQ(scheduled[1].fireAtUnixMs, 2.0e12);
    ASSERT_TRUE(reopened.OpenedFrom());
    EXPECT_EQ(reopened.OpenedFrom()->data, R"({"event_type": "free_gift"})");

    reopened.CancelAll();
    EXPECT_TRUE(FileNotifications(file).Scheduled().empty());
    EXPECT_TRUE(reopened.OpenedFrom()) << "what opened the application stays known after the cancel";
    // 10006 was never scheduled and the file is empty by now, yet the opening notification is
    // still reported with its id.
    EXPECT_EQ(FileNotifications(file, 10006).OpenedFrom()->id, 10006);
}

}  // namespace
}  // namespace qv
