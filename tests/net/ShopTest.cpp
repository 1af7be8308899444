#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frame/NotificationCenter.h"
#include "frame/QVLocalizationManager.h"
#include "model/ProductsData.h"
#include "model/QVAlertData.h"
#include "model/QVProfile.h"
#include "model/UserDataManager.h"
#include "net/NetTexts.h"
#include "net/NetworkManager.h"
#include "net/ShopManager.h"
#include "net/WSAPI.h"
#include "platform/DesktopStore.h"
#include "tests/net/HandFixture.h"
#include "tests/support/NetFixture.h"

namespace qv::testing {
namespace {

using QVConstants::NotifType;

class ShopTest : public NetTest {
protected:
    ShopTest() {
        shapeDevice = [](Device& d) { d.desktopStore->SetSheetHook([](PurchaseSheet sheet) { sheet.buy(); }); };
        Restart();
    }

    void LogIn() {
        Launch();
        if (!registered) {
            registered = true;
            ASSERT_TRUE(RunUntil([this] { return Controller() && Controller()->NicknameShown(); }));
            Controller()->SubmitNickname("Buyer");
        }
        ASSERT_TRUE(RunUntil([this] { return CurrentScene() == "MainScene" && WSAPI::Instance()->LoggedIn; }));
        ASSERT_TRUE(RunUntil([] { return ShopManager::Instance()->IsInitialized(); }));
    }
    int ServerGems() { return server->GetGame().GetPlayer(*UserDataManager::Instance()->LoginCredentials()->UId)->gem; }
    std::size_t Pending() const { return device->desktopStore->Pending().size(); }

    bool registered = false;
};

TEST_F(ShopTest, APaidPurchaseCutOffBeforeTheAnswerIsCreditedExactlyOnceAfterARestart) {
    heard->Listen({NotifType::IapSuccessfull, NotifType::ShowMainLoadingLayout, NotifType::HideMainLoadingLayout});
    LogIn();
    const int before = ServerGems();
    ShopManager::Instance()->BuyItemWithId("gem_1");
    ASSERT_TRUE(RunUntil([this] { return heard->Count(NotifType::IapSuccessfull) == 1; }));
    EXPECT_EQ(Pending(), 0u) << "the server's answer completed it";
    EXPECT_EQ(heard->Count(NotifType::ShowMainLoadingLayout), 1);
    EXPECT_GE(heard->Count(NotifType::HideMainLoadingLayout), 1);
    EXPECT_EQ(UserDataManager::Instance()->Profile()->Gem, ServerGems());
    const int one = ServerGems() - before;
    ASSERT_GT(one, 0);

    // Paid and handed off, but the game ends before the answer is read.
    ShopManager::Instance()->BuyItemWithId("gem_1");
    ASSERT_TRUE(RunUntil([] { return ShopManager::Instance()->IsHandedOff(); }));
    Restart();
    EXPECT_EQ(Pending(), 1u) << "the store still holds it";
    LogIn();
    ASSERT_TRUE(RunUntil([this] { return Pending() == 0; }));
    EXPECT_EQ(ServerGems() - before, 2 * one);

    // Paid while the socket was down: handed off once the next login brings the profile.
    WSAPI::Instance()->DisconnectFromSocket();
    ASSERT_TRUE(RunUntil([] { return !WSAPI::Instance()->isConnected; }));
    ShopManager::Instance()->BuyItemWithId("gem_1");
    ASSERT_TRUE(RunUntil([] { return ShopManager::Instance()->IsPending(); }));
    EXPECT_FALSE(NetworkManager::Instance()->DisconnectForShop) << "the purchase has ended toward the store";
    Restart();
    LogIn();
    ASSERT_TRUE(RunUntil([this] { return Pending() == 0; }));
    EXPECT_EQ(ServerGems() - before, 3 * one);
}

TEST_F(ShopTest, AnErrorOfAGemPurchaseConfirmsNoPaidPurchase) {
    LogIn();
    WSAPI::Instance()->DisconnectFromSocket();
    ASSERT_TRUE(RunUntil([] { return !WSAPI::Instance()->isConnected; }));
    ShopManager::Instance()->BuyItemWithId("gem_1");
    ASSERT_TRUE(RunUntil([] { return ShopManager::Instance()->IsPending(); }));

    WSAPI::Instance()->ParseMessage(R"({"r":"purchase","n":"store_purchase","e":"invalid_purchase","d":"undefined"})");
    WSAPI::Instance()->ParseMessage(
        R"({"r":"purchase","n":"iap_purchase","e":"","d":{"product_id":"gem_1","currency":"iap","cost":99,"box":{"box_id":-1,"rewards":[]}}})");
    RunFor(0.5f);
    EXPECT_TRUE(ShopManager::Instance()->IsPending()) << "neither answer was to its hand-off";
    EXPECT_EQ(Pending(), 1u);
}

// Two payments the store still holds at start: both reach the server in that one run, one after the other, and
// neither is credited twice, also after another restart.
TEST_F(ShopTest, PaymentsLeftPendingAreAllCreditedInOneRunAndEachOnce) {
    heard->Listen({NotifType::IapSuccessfull});
    LogIn();
    const int before = ServerGems();
    ShopManager::Instance()->BuyItemWithId("gem_1");
    ASSERT_TRUE(RunUntil([this] { return heard->Count(NotifType::IapSuccessfull) == 1; }));
    const int one = ServerGems() - before;
    ASSERT_GT(one, 0);

    WSAPI::Instance()->DisconnectFromSocket();
    ASSERT_TRUE(RunUntil([] { return !WSAPI::Instance()->isConnected; }));
    device->desktopStore->Buy("gem_1");
    device->desktopStore->Buy("gem_1");
    ASSERT_TRUE(RunUntil([this] { return Pending() == 2; }));
    Restart();
    LogIn();
    ASSERT_TRUE(RunUntil([this] { return Pending() == 0; }));
    EXPECT_EQ(ServerGems() - before, 3 * one);
    EXPECT_EQ(UserDataManager::Instance()->Profile()->Gem, ServerGems());

    Restart();
    LogIn();
    RunFor(1);
    EXPECT_EQ(ServerGems() - before, 3 * one);
}

/// The store on the desktop over a socket of the test's hand, logged in, with one real-money and one gem product.
class HandShopTest : public HandTest {
protected:
    HandShopTest() {
        heard->Listen({NotifType::HideMainLoadingLayout});
        device->desktopStore->SetSheetHook([](PurchaseSheet sheet) { sheet.buy(); });
        UserDataManager::Instance()->SetProducts(ProductsData(Json::parse(R"({"d": {"v": 1, "products": [
            {"product_id": "gem_1", "currency": "iap", "cost": 0, "content": []},
            {"product_id": "coin_box", "currency": "gem", "cost": 60, "content": []}]}})")));
        ShopManager::Instance()->LoadIapProducsts({});
        Frames();
        socket = &Open();
        Ws().LoggedIn = true;
    }
    /// Buys the real-money product and waits until its receipt has gone to the server.
    void HandOff() {
        ShopManager& shop = *ShopManager::Instance();
        ASSERT_TRUE(shop.IsInitialized());
        shop.BuyItemWithId("gem_1");
        for (int i = 0; i < 60 && !shop.IsHandedOff(); ++i) Frames(1);
        ASSERT_TRUE(shop.IsHandedOff());
    }

    /// The receipts that went to the server, in order.
    std::vector<std::string> Receipts() const {
        std::vector<std::string> receipts;
        for (const std::string& text : network.sent) {
            const Json sent = Json::parse(text);
            if (sent["n"] == "purchase" && !sent["d"]["receipt"].get<std::string>().empty())
                receipts.push_back(sent["d"]["receipt"]);
        }
        return receipts;
    }
    void Answer(const char* text) {
        socket->handlers.onMessage(text);
        Frames();
    }

    HandNetwork::Socket* socket = nullptr;
};

// The player reads the price in their own culture; the server gets a number it can read whatever the device.
TEST_F(HandShopTest, ATurkishPriceShowsWithACommaButGoesToTheServerWithAPoint) {
    QVLocalizationManager::Instance()->WakeUp("tr");
    ShopManager::Instance()->LoadIapProducsts({});
    Frames();
    const QVProductData* product = UserDataManager::Instance()->Products()->Find("gem_1");
    ASSERT_TRUE(product && product->IapCost);
    EXPECT_EQ(*product->IapCost, "0,99");
    EXPECT_EQ(*product->IapCurrency, "$");
    HandOff();
    const Json sent = Json::parse(network.sent.back());
    ASSERT_EQ(sent["n"], "purchase");
    EXPECT_EQ(sent["d"]["cost"], "0.99");
    EXPECT_EQ(sent["d"]["currency"], "USD");
}

constexpr const char* Refused = R"({"r":"purchase","n":"purchase","e":"already_validated","d":"undefined"})";
constexpr const char* GemPurchaseDone =
    R"({"r":"purchase","n":"store_purchase","e":"","d":{"product_id":"coin_box","currency":"gem","cost":60,"box":{"box_id":-1,"rewards":[]}}})";
constexpr const char* GemsShort = R"({"r":"purchase","n":"purchase","e":"not_enough_gem","d":"undefined"})";
constexpr const char* ReceiptCredited =
    R"({"r":"purchase","n":"iap_purchase","e":"","d":{"product_id":"gem_1","currency":"iap","cost":99,"box":{"box_id":-1,"rewards":[]}}})";

// Answers carry no id: while a paid purchase waits for the server, another one is not started, and the player is
// told that something is on its way.
TEST_F(HandShopTest, APurchaseWaitingForTheServerHoldsBackTheNextOne) {
    HandOff();
    heard->notes.clear();
    ShopManager::Instance()->BuyItemWithId("gem_1");
    Frames(30);
    EXPECT_EQ(device->desktopStore->Pending().size(), 1u) << "no second payment";
    ASSERT_EQ(heard->Count(NotifType::ShowAlertPopup), 1);
    EXPECT_EQ(std::any_cast<QVAlertData>(heard->Last(NotifType::ShowAlertPopup)->Data).Desc,
              NetTexts::Text("something_went_wrong"));

    Answer(ReceiptCredited);
    EXPECT_TRUE(device->desktopStore->Pending().empty());
    HandOff();
    EXPECT_EQ(Receipts().size(), 2u) << "the next purchase starts once the first is granted";
}

// Payments that the store reports beside the held one wait their turn: each receipt goes once, after the answer to
// the one before it, also when the profile of another login comes on the same socket meanwhile.
TEST_F(HandShopTest, PaymentsBesideTheHeldOneGoToTheServerOneAfterAnotherAndOnce) {
    HandOff();
    device->desktopStore->Buy("gem_1");
    device->desktopStore->Buy("gem_1");
    Frames();
    NotificationCenter::Post(nullptr, NotifType::ProfileReceived, std::make_shared<QVProfile>());
    Frames();
    ASSERT_EQ(device->desktopStore->Pending().size(), 3u);
    EXPECT_EQ(Receipts().size(), 1u) << "one receipt at a time on a socket";
    for (std::size_t credited = 1; credited <= 3; ++credited) {
        Answer(ReceiptCredited);
        EXPECT_EQ(device->desktopStore->Pending().size(), 3 - credited);
        EXPECT_EQ(Receipts().size(), std::min<std::size_t>(credited + 1, 3));
    }
    const std::vector<std::string> sent = Receipts();
    EXPECT_EQ(std::set<std::string>(sent.begin(), sent.end()).size(), sent.size()) << "no receipt went twice";
    EXPECT_FALSE(ShopManager::Instance()->IsPending());
}

// A coin or gem purchase refused for a reason of its own is told with one alert, also when a receipt waits too and
// the answer may be either's.
TEST_F(HandShopTest, ACoinOrGemPurchaseRefusedForAnyReasonIsToldOnce) {
    constexpr const char* NotOwned = R"({"r":"purchase","n":"purchase","e":"not_found","d":"undefined"})";
    for (const bool receiptOut : {false, true}) {
        SCOPED_TRACE(receiptOut ? "a receipt waits too" : "alone");
        if (receiptOut) HandOff();
        heard->notes.clear();
        Ws().Purchase("coin_box");
        Answer(NotOwned);
        ASSERT_EQ(heard->Count(NotifType::ShowAlertPopup), 1);
        EXPECT_EQ(std::any_cast<QVAlertData>(heard->Last(NotifType::ShowAlertPopup)->Data).Desc,
                  NetTexts::Text("something_went_wrong"));
        EXPECT_EQ(heard->Count(NotifType::HideMainLoadingLayout), 1);
        EXPECT_EQ(heard->Count(NotifType::IapFailed), 0) << "the store's purchase is not settled by it";
    }
    EXPECT_TRUE(ShopManager::Instance()->IsPending());
}

// A receipt handed off while a gem purchase also waits for its answer, on a socket of the test's hand. Answers carry
// no id: an error that either purchase may have got must never complete the paid one toward the store.
struct Interleaving {
    const char* name;
    std::vector<const char*> answers;
    bool completed;
};

class InterleavedPurchaseTest : public HandShopTest, public ::testing::WithParamInterface<Interleaving> {};

TEST_P(InterleavedPurchaseTest, OnlyAnAnswerThatIsSurelyTheReceiptsSettlesIt) {
    HandOff();
    Ws().Purchase("coin_box");
    for (const char* answer : GetParam().answers) socket->handlers.onMessage(answer);
    Frames();
    EXPECT_EQ(device->desktopStore->Pending().empty(), GetParam().completed);
    EXPECT_EQ(ShopManager::Instance()->IsPending(), !GetParam().completed);
    EXPECT_GE(heard->Count(NotifType::HideMainLoadingLayout), 1) << "the veil goes whoever the answer was for";
}

INSTANTIATE_TEST_SUITE_P(
    Shop, InterleavedPurchaseTest,
    ::testing::Values(Interleaving{"AnErrorEitherMayHaveGot", {Refused}, false},
                      Interleaving{"TwoErrorsNeitherSure", {Refused, Refused}, false},
                      Interleaving{"TheErrorThenTheReceiptsOwnSuccess", {Refused, ReceiptCredited}, true},
                      Interleaving{"TheGemPurchaseDoneFirst", {GemPurchaseDone, Refused}, true},
                      Interleaving{"TheGemPurchaseShortOfGemsFirst", {GemsShort, Refused}, true}),
    [](const ::testing::TestParamInfo<Interleaving>& info) { return std::string(info.param.name); });

TEST(ShopFormats, PricesAndCurrencySymbols) {
    EXPECT_EQ(ShopManager::FormatPrice(4.50), "4.5");
    EXPECT_EQ(ShopManager::FormatPrice(3.00), "3");
    EXPECT_EQ(ShopManager::FormatPrice(0.99), "0.99");
    EXPECT_EQ(ShopManager::FormatPrice(1.999), "2");
    // Every code that a region uses has its region's symbol, in forms the fonts have; one that no region uses shows
    // as itself.
    for (const auto& [code, symbol] : std::vector<std::pair<std::string, std::string>>{{"TRY", "₺"},
                                                                                       {"EUR", "€"},
                                                                                       {"USD", "$"},
                                                                                       {"CAD", "$"},
                                                                                       {"MXN", "$"},
                                                                                       {"SEK", "kr"},
                                                                                       {"IDR", "Rp"},
                                                                                       {"JPY", "¥"},
                                                                                       {"XYZ", "XYZ"},
                                                                                       {"", ""}})
        EXPECT_EQ(ShopManager::TryGetCurrencySymbol(code), symbol) << code;
}

}  // namespace
}  // namespace qv::testing
