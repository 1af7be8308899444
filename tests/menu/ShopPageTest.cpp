/*
 * Runs the shop page inside the menu and checks its tiles, campaign cards, purchases, scrolling
 * and reward flights. Most tests fill the store with a catalogue and a profile before Open, since
 * the page is built from them; later changes reach it through a rebuild or a posted notification.
 * Tiles and cards are looked up by product id, and small watcher behaviours record the
 * notifications sent out. Expected positions are in list space, where y falls from 0 towards
 * negative numbers, so they are sums of header, card and row heights.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "frame/QVBaseBehaviour.h"
#include "frame/TooltipData.h"
#include "kit/Texts.h"
#include "menu/QVPageView.h"
#include "menu/ShopPage/ShopItem.h"
#include "menu/ShopPage/ShopPageControllerV2.h"
#include "menu/ShopPage/SpecialPack.h"
#include "menu/widgets/RewardArt.h"
#include "model/BoxPosibilities.h"
#include "model/ProductsData.h"
#include "model/PurchasedData.h"
#include "model/QVAlertData.h"
#include "model/QVConstantsHelpers.h"
#include "model/QVParams.h"
#include "model/RewardsAnimData.h"
#include "tests/menu/MenuFixture.h"

namespace qv::testing {
namespace {

using QVConstants::Currency;
using QVConstants::NotifType;
using QVConstants::RewardType;
using QVConstants::ShopSection;

QVProductData Product(ShopSection section, std::string id, int index, Currency currency = Currency::gem, int cost = 10,
                      Reward reward = Reward(RewardType::gem, -1, 1200)) {
    QVProductData p;
    p.Section = section;
    p.ProductId = std::move(id);
    p.ItemIndex = index;
    p.Currency = currency;
    p.Cost = cost;
    p.Content = {reward};
    // A store product needs this price besides Cost. Without it the tile shows a dash and a tap
    // buys nothing, which the purchase test brings about by resetting both fields.
    if (currency == Currency::iap) p.SetIapData("$", "4.99");
    return p;
}

// The end lies three days ahead of the current clock, so the campaign is live whenever the test
// runs. Either flag, offer or converted, keeps it from becoming a card.
UserCampaignData Campaign(std::string id, bool offer = false, bool converted = false) {
    UserCampaignData c;
    c.ProductId = std::move(id);
    c.EndsAt = QVConstants::GetEpochTimeSec() + 3 * 86400;
    c.Offer = offer;
    c.Converted = converted;
    return c;
}

/// Writes down the alerts that reach the screen.
class AlertWatch : public QVBaseBehaviour {
public:
    std::vector<QVAlertData> alerts;
    // Recording starts with this subscription, so alerts posted before the watcher joined the
    // scene are not in the list. Each entry is a copy, which lets a test run its action later.
    void Awake() override {
        subscribeNotification(NotifType::ShowAlertPopup,
                              [this](const Notification& n) { alerts.push_back(n.DataAs<QVAlertData>()); });
    }
};

// The helpers look up the page, tile or header again on each call instead of keeping it, so they
// still work after a rebuild has replaced tiles.
class ShopPage : public MenuFixture {
protected:
    // An open page needs UpdateUI after this call before a test can rely on the new tiles.
    void Catalogue(std::vector<QVProductData> products) {
        ProductsData data;
        data.Products = std::move(products);
        store->SetProducts(std::move(data));
    }
    // Open must have run first, because the result is dereferenced unchecked. Code that cannot be
    // sure asks the scene for the controller itself.
    ShopPageControllerV2& Shop() { return *stage->Scene().GetInChildren<ShopPageControllerV2>(); }
    // A missing tile throws with its id, so the test fails with a readable message instead of a
    // null dereference. To test that a tile is absent, call GetShopItem directly.
    ShopItem& Tile(const std::string& id) {
        ShopItem* tile = Shop().GetShopItem(id);
        if (!tile) throw std::runtime_error("no tile " + id);
        return *tile;
    }
    Vec2 At(const std::string& id) { return Tile(id).GetNode().Position(); }
    float HeaderY(ShopSection section) { return Shop().GetSectionHeader(section)->Position().y; }
    // Page 2 is the shop. The 0.6 seconds let the slide finish; at 0.4 seconds the page is still
    // moving, and taps need it in place.
    void ToShop() {
        Scene().PageView->PageSelected(2);
        finger->Seconds(0.6f);
    }
};

TEST_F(ShopPage, ShowsTheCatalogueInSectionOrderUnderItsHeaders) {
    // Catalogue order is mixed on purpose: the grid sorts by section, then by index.
    Catalogue({Product(ShopSection::gem, "gem_b", 1), Product(ShopSection::booster, "b5", 5),
               Product(ShopSection::promo, "promo", 0), Product(ShopSection::booster, "b2", 2),
               Product(ShopSection::gem, "gem_a", 0), Product(ShopSection::booster, "b9", 9),
               Product(ShopSection::booster, "b7", 7)});
    Profile().DailyGiftAvailable = true;
    store->SetProfile(Profile());
    Open();

    // A promo product gets neither a grid tile nor a header. It can only appear as a card, and
    // that takes a campaign, which this profile is not given.
    EXPECT_EQ(Shop().GetShopItem("promo"), nullptr);
    EXPECT_EQ(Shop().GetSectionHeader(ShopSection::promo), nullptr);
    EXPECT_EQ(HeaderY(ShopSection::booster), -170);
    EXPECT_EQ(At("b2").y, -265);
    const float x0 = At("b2").x, pitch = ShopPageControllerV2::TileSize.x + 60;
    // The indexes 2, 5, 7 and 9 only set the order. Their gaps leave no empty cells: b2, b5 and b7
    // fill the three columns and b9 wraps to the next row.
    EXPECT_EQ(At("b5"), Vec2(x0 + pitch, -265));
    EXPECT_EQ(At("b7"), Vec2(x0 + 2 * pitch, -265));
    // Four boosters then two gems: the gems open a row of their own under their header, clear of the last booster.
    const float row = ShopPageControllerV2::TileSize.y + 90;
    EXPECT_EQ(At("b9"), Vec2(x0, -265 - row));
    // A new section costs 145 on top of the rows before it. The gem tiles start at -410 less two
    // rows and their header at -315 less two rows, the same 95 apart as -170 and -265 for the
    // boosters.
    EXPECT_EQ(At("gem_a"), Vec2(x0, -265 - 2 * row - 145));
    EXPECT_EQ(At("gem_b"), Vec2(x0 + pitch, -265 - 2 * row - 145));
    EXPECT_EQ(HeaderY(ShopSection::gem), -170 - 145 - 2 * row);
    // A tile's y is its top edge, so y minus the tile height is its bottom. The header has to lie
    // below that.
    EXPECT_LT(HeaderY(ShopSection::gem), At("b9").y - ShopPageControllerV2::TileSize.y);
    EXPECT_EQ(finger->TextOf("ShopPage/SectionHeader"), "BOOSTERS");
    EXPECT_EQ(finger->TextOf("ShopPage/gem_a/ContentValue"), "1,200");

    // The lowest index is the free gift, whatever its place in the catalogue.
    EXPECT_TRUE(Tile("b2").IsFree());
    EXPECT_FALSE(Tile("b5").IsFree());
    ToShop();
    EXPECT_TRUE(finger->ScreenFaults().empty()) << ::testing::PrintToString(finger->ScreenFaults());
}

TEST_F(ShopPage, ReadsCleanlyInTurkishWithCardsTagsAndLongPrices) {
    // The language is chosen before Open, so that the page builds its texts in Turkish.
    QVLocalizationManager::Instance()->WakeUp("tr");
    QVProductData card = Product(ShopSection::promo, "card", 0, Currency::iap);
    card.Title = "shop_featured_section";
    card.Discount = 60;
    card.Content.push_back(Reward(RewardType::coin, -1, 8000));
    card.Content.push_back(Reward(RewardType::box, 3, 10));
    QVProductData pricey = Product(ShopSection::gem, "g2", 1, Currency::iap, 0, Reward(RewardType::gem, -1, 125000));
    pricey.SetIapData("TRY", "1.249,99");
    Catalogue({card, Product(ShopSection::booster, "b0", 0, Currency::coin, 99999), Product(ShopSection::gem, "g1", 0),
               pricey});
    store->Params = QVParams{};
    // The two tags go to one tile with a short gem price and one with a long store price, so the
    // fault check covers both next to a tag.
    store->Params->ShopMostPopular = "g1";
    store->Params->ShopBestValue = "g2";
    Profile().DailyGiftAvailable = true;
    Profile().Campaigns = {Campaign("card")};
    store->SetProfile(Profile());
    Open();
    ToShop();
    EXPECT_TRUE(finger->ScreenFaults().empty()) << ::testing::PrintToString(finger->ScreenFaults());
    // Turkish groups thousands with a dot, so 125000 reads 125.000, where the catalogue test
    // expects a comma in 1,200.
    EXPECT_EQ(finger->TextOf("ShopPage/g2/ContentValue"), "125.000");
}

TEST_F(ShopPage, TheListAlwaysReachesItsLastRow) {
    struct Case {
        const char* name;
        std::vector<ShopSection> sections;
    };
    // Three tiles fill a row, a fourth starts a second one, and a section always begins on a new
    // row, so the cases need one, two and seven rows.
    const std::vector<Case> cases{
        {"one full row", {ShopSection::gem, ShopSection::gem, ShopSection::gem}},
        {"a row and one", {ShopSection::gem, ShopSection::gem, ShopSection::gem, ShopSection::gem}},
        {"a section a tile",
         {ShopSection::booster, ShopSection::mixed_box, ShopSection::energy, ShopSection::coin, ShopSection::gem,
          ShopSection::supply, ShopSection::currency}},
    };
    for (const Case& c : cases) {
        std::vector<QVProductData> products;
        for (size_t i = 0; i < c.sections.size(); ++i)
            products.push_back(Product(c.sections[i], "p" + std::to_string(i), static_cast<int>(i)));
        products.push_back(Product(ShopSection::promo, "promo", 0, Currency::iap));
        Catalogue(products);
        // The campaign puts a row of cards above the grid, so the list height has to count that as
        // well as the tiles.
        Profile().Campaigns = {Campaign("promo")};
        store->SetProfile(Profile());
        // Only the first case opens the page. The others change the catalogue under it, so the
        // list has to grow during a rebuild.
        if (!stage->Scene().GetInChildren<ShopPageControllerV2>()) Open();
        Shop().UpdateUI();
        // Bottoms are negative, so the lowest tile has the smallest value and its negation is the
        // height needed. A last tile at y -1060 needs a list of at least 1060 plus the tile
        // height.
        float lowest = 0;
        for (size_t i = 0; i < c.sections.size(); ++i)
            lowest = std::min(lowest, At("p" + std::to_string(i)).y - ShopPageControllerV2::TileSize.y);
        EXPECT_GE(Shop().ScrollContent->Size().y, -lowest) << c.name;
    }
}

TEST_F(ShopPage, AProductListedTwiceKeepsOneTileThroughEveryRebuild) {
    Catalogue({Product(ShopSection::gem, "g1", 0), Product(ShopSection::gem, "twice", 1),
               Product(ShopSection::gem, "g3", 2), Product(ShopSection::gem, "twice", 3)});
    Open();
    auto tiles = [this] {
        int n = 0;
        // A tile that a rebuild has thrown out may still hang among the children while it is being
        // destroyed, so those are not counted.
        for (const auto& child : Shop().ScrollContent->Children())
            if (child->Get<ShopItem>() && !child->IsDestroying()) ++n;
        return n;
    };
    // Round 0 checks the page as Open built it; rounds 1 and 2 rebuild it first. A tile added
    // again by a rebuild would raise the count above three.
    for (int rebuild = 0; rebuild < 3; ++rebuild) {
        if (rebuild) Shop().UpdateUI();
        finger->Frames(2);
        EXPECT_EQ(tiles(), 3) << "after rebuild " << rebuild;
    }
    // It stands where its first listing puts it.
    EXPECT_EQ(At("twice").x, At("g1").x + ShopPageControllerV2::TileSize.x + 60);
    // The second listing, with index 3, takes no cell and does not pull the tile behind g3: the
    // columns are g1, twice, g3.
    EXPECT_EQ(At("g3").x, At("g1").x + 2 * (ShopPageControllerV2::TileSize.x + 60));
}

TEST_F(ShopPage, TappingATileStartsItsPurchase) {
    QVProductData unpriced = Product(ShopSection::gem, "gem_new", 2, Currency::iap);
    unpriced.IapCost.reset();
    unpriced.IapCurrency.reset();
    Catalogue({Product(ShopSection::booster, "gift", 0, Currency::coin, 300),
               Product(ShopSection::booster, "shield", 1, Currency::gem, 40),
               Product(ShopSection::gem, "gem_80", 0, Currency::iap),
               Product(ShopSection::gem, "gem_500", 1, Currency::iap), unpriced});
    Profile().DailyGiftAvailable = true;
    store->SetProfile(Profile());
    std::vector<std::string> bought, onServer;
    // The first hook hears of products paid through the store, the second of those paid with the
    // player's gems. Keeping two lists shows which way a purchase went.
    store->SetShopHooks(
        {[&](const std::string& id) { bought.push_back(id); }, [&](const std::string& id) { onServer.push_back(id); }});
    Open();
    AlertWatch& watch = stage->Scene().AddChild("Watch").Add<AlertWatch>();
    ToShop();

    finger->Tap("ShopPage/gem_80/CostBtn");
    EXPECT_EQ(bought, std::vector<std::string>{"gem_80"});
    // Without the store's price the tile shows a dash and stays still.
    EXPECT_EQ(finger->TextOf("ShopPage/gem_new/Cost"), "-");
    finger->Tap("ShopPage/gem_new/CostBtn");
    EXPECT_EQ(bought.size(), 1u);

    // The free gift is claimed, shows its price at once and is next free a day and ten minutes from now.
    using namespace std::chrono;
    const auto now = local_seconds(seconds(static_cast<long long>(QVConstants::GetEpochTimeSec())));
    finger->Tap("ShopPage/gift/FreeBtn");
    EXPECT_FALSE(Tile("gift").IsFree());
    EXPECT_TRUE(finger->Exists("ShopPage/gift/CostBtn"));
    EXPECT_EQ(floor<minutes>(store->FreeGiftAvailableAt()), floor<minutes>(now + days(1) + seconds(600)));
    // Claiming the gift neither starts a store purchase nor asks for confirmation, although the
    // same tile now shows a price.
    EXPECT_EQ(bought.size(), 1u);
    EXPECT_TRUE(watch.alerts.empty());

    // A gem price asks first; the confirmation sends the purchase.
    finger->Tap("ShopPage/shield/CostBtn");
    ASSERT_EQ(watch.alerts.size(), 1u);
    EXPECT_NE(watch.alerts[0].Desc.find("40"), std::string::npos);
    // The next line calls this action, and calling an empty function would throw, so the test
    // stops here if there is none.
    ASSERT_TRUE(watch.alerts[0].Action1);
    watch.alerts[0].Action1();
    // The list holds shield alone, which also proves that the gift claimed earlier did not go
    // through this hook.
    EXPECT_EQ(onServer, std::vector<std::string>{"shield"});
}

TEST_F(ShopPage, CampaignsBecomeCardsOnlyWhileLiveAndKnown) {
    QVProductData free = Product(ShopSection::promo, "p4", 0, Currency::iap);
    free.Discount = 100;
    QVProductData half = Product(ShopSection::promo, "p1", 0, Currency::iap);
    half.Discount = 50;
    Catalogue({half, Product(ShopSection::promo, "p2", 0, Currency::iap),
               Product(ShopSection::promo, "p3", 0, Currency::iap), free,
               Product(ShopSection::promo, "p5", 0, Currency::iap), Product(ShopSection::gem, "g", 0)});
    // Cards follow the order of this list, not of the catalogue. That is why p4 gets the left
    // place and p3 the right one, although the catalogue names p3 first.
    Profile().Campaigns = {Campaign("p1"),   Campaign("offer", true), Campaign("p2", false, true),
                           Campaign("lost"), Campaign("p4"),          Campaign("p1"),
                           Campaign("p3"),   Campaign("p5")};
    store->SetProfile(Profile());
    Open();

    // The offer, the bought one, the unknown product and the repeat are left out; the fourth live one has no room.
    EXPECT_NE(Shop().GetSpecialPack("p1"), nullptr);
    EXPECT_NE(Shop().GetSpecialPack("p4"), nullptr);
    EXPECT_NE(Shop().GetSpecialPack("p3"), nullptr);
    EXPECT_EQ(Shop().GetSpecialPack("p2"), nullptr);
    EXPECT_EQ(Shop().GetSpecialPack("p5"), nullptr);
    const Node& full = Shop().GetSpecialPack("p1")->GetNode();
    const Node& left = Shop().GetSpecialPack("p4")->GetNode();
    const Node& right = Shop().GetSpecialPack("p3")->GetNode();
    // The first card stands alone in the middle of the top row. The next two share the row 650
    // further down, at -915, mirrored about x 0.
    EXPECT_EQ(full.Position(), Vec2(0, -265));
    EXPECT_EQ(left.Position().y, -265 - 650);
    EXPECT_EQ(right.Position().x, -left.Position().x);
    // Two rows of cards push the grid down.
    EXPECT_EQ(At("g").y, -410 - 650 * 2);

    // At 50 percent off, 4.99 is half the old price: 4.99 * 100 / (100 - 50) = 9.98. At 100
    // percent the divisor would be 0, so p4 has no old price and hides the text.
    EXPECT_EQ(finger->TextOf("ShopPage/p1/OldPriceText"), "9.98 $");
    EXPECT_FALSE(Shop().GetSpecialPack("p4")->OldPriceText->GetNode().IsActiveSelf());

    // A confirmed store purchase marks its card at once.
    Post(NotifType::IapSuccessfull, std::string("p1"));
    // The profile is not changed here; the notification alone has to swap the buy button for the
    // converted layout.
    finger->Frames(1);
    EXPECT_TRUE(Shop().GetSpecialPack("p1")->ConvertedLayout->IsActiveSelf());
    EXPECT_FALSE(Shop().GetSpecialPack("p1")->BuyBtn->IsActiveSelf());
}

TEST_F(ShopPage, CardTimesAndOldPrices) {
    // The language has to be set before the expected strings are looked up, as they come from the
    // same localized texts.
    QVLocalizationManager::Instance()->WakeUp("en");
    const double now = QVConstants::GetEpochTimeSec();
    const std::string day = kit::Localized("days_short", {"1"});
    struct Time {
        double left;
        std::string shown;
    };
    // At most two units appear, and an hour count of zero is skipped. One day, 2 hours, 3 minutes
    // and 4 seconds gives days and hours with a trailing space; one day and 59 seconds gives days
    // and 0 minutes; an end in the past gives an empty text.
    for (const Time& t :
         std::vector<Time>{{86400 + 2 * 3600 + 3 * 60 + 4, day + " " + kit::Localized("hours_short", {"2"}) + " "},
                           {86400 + 59, day + " " + kit::Localized("mins_short", {"0"})},
                           {59 * 60, kit::Localized("mins_short", {"59"})},
                           {-30, ""}})
        EXPECT_EQ(SpecialPack::TimeLeftText(now + t.left), t.shown) << t.left;

    struct Price {
        const char* cost;
        int discount;
        std::string old;
    };
    // The old price is cost * 100 / (100 - discount), so 4.99 at 60 percent is 12.475, shown as
    // 12.48. Spaces around the cost are ignored, a comma counts as the decimal point, and 6.00 is
    // shortened to 6. A discount below 0 or from 100 up, or a cost that is no number, gives an
    // empty text.
    for (const Price& p : std::vector<Price>{{"4.99", 60, "12.48 $"},
                                             {" 3,00 ", 50, "6 $"},
                                             {"4.99", 0, "4.99 $"},
                                             {"4.99", -5, ""},
                                             {"4.99", 100, ""},
                                             {"4.99", 150, ""},
                                             {"?", 50, ""}}) {
        QVProductData product;
        product.SetIapData("$", p.cost);
        product.Discount = p.discount;
        EXPECT_EQ(SpecialPack::OldPrice(product), p.old) << p.cost << " " << p.discount;
    }
}

TEST_F(ShopPage, ScrollingToASectionStaysInsideTheListAndLightsItsRows) {
    std::vector<QVProductData> products;
    for (int i = 0; i < 6; ++i) products.push_back(Product(ShopSection::booster, "b" + std::to_string(i), i));
    for (int i = 0; i < 6; ++i) products.push_back(Product(ShopSection::mixed_box, "m" + std::to_string(i), i));
    for (int i = 0; i < 6; ++i) products.push_back(Product(ShopSection::gem, "g" + std::to_string(i), i));
    Catalogue(products);
    Open();
    ToShop();
    Node& content = *Shop().ScrollContent;
    const float most = content.Size().y - content.Parent()->Size().y;

    Shop().ScrollToSection(ShopSection::gem);
    finger->Seconds(0.5f);
    // The gem section is the last one, so the scroll stops at the end of the list: content height
    // minus the height of the window it moves in. Going further would show empty space below the
    // last row.
    EXPECT_FLOAT_EQ(content.Position().y, most);
    EXPECT_TRUE(Shop().FocusBorder->IsActiveSelf());
    EXPECT_EQ(Shop().FocusBorder->Size().y, 965);

    Shop().ScrollToSection(ShopSection::booster);
    finger->Seconds(0.5f);
    EXPECT_FLOAT_EQ(content.Position().y, 0);
    // Both sections have six tiles, yet the border is 965 high for gems and 555 here, so its
    // height does not come from the tile count alone.
    EXPECT_EQ(Shop().FocusBorder->Size().y, 555);
    finger->Seconds(2);
    // The border goes out by itself: it is lit half a second after the request and gone two
    // seconds later.
    EXPECT_FALSE(Shop().FocusBorder->IsActiveSelf());

    // A section the page does not show leaves the list where it is.
    Shop().ScrollToSection(ShopSection::energy);
    finger->Seconds(0.5f);
    EXPECT_FLOAT_EQ(content.Position().y, 0);
}

TEST_F(ShopPage, ABoughtProductFliesItsRewardsFromItsTile) {
    Catalogue({Product(ShopSection::coin, "coins", 0, Currency::gem, 50, Reward(RewardType::coin, -1, 5000))});
    Open();
    struct Watch : QVBaseBehaviour {
        std::vector<RewardsAnimData> flights;
        void Awake() override {
            subscribeNotification(NotifType::UpdateHeaderWithAnim,
                                  [this](const Notification& n) { flights.push_back(n.DataAs<RewardsAnimData>()); });
        }
    };
    auto& watch = stage->Scene().AddChild("Watch").Add<Watch>();
    PurchasedData bought;
    bought.ProductId = "coins";
    bought.Box.Rewards = {Reward(RewardType::coin, -1, 5000)};
    Post(NotifType::StorePurchased, bought);
    finger->Frames(2);
    ASSERT_EQ(watch.flights.size(), 1u);
    const Node& tile = Tile("coins").GetNode();
    // The shop has not been slid into view in this test, so the start is compared with the tile's
    // present place on the screen and not with fixed numbers.
    EXPECT_EQ(watch.flights[0].StartPos, tile.ToScreen(tile.LocalRect().Center()));
    EXPECT_EQ(watch.flights[0].Type, QVConstants::HeaderType::shop_page);
    EXPECT_EQ(watch.flights[0].Rewards.at(0).Amount, 5000);
}

TEST_F(ShopPage, TheFreeGiftPulsesOnlyOnTheShopAndLeavingTakesTheListBackUp) {
    std::vector<QVProductData> products;
    // Nine boosters make three rows, which gives the list something to scroll when it is moved by
    // 200 below.
    for (int i = 0; i < 9; ++i) products.push_back(Product(ShopSection::booster, "b" + std::to_string(i), i));
    Catalogue(products);
    Profile().DailyGiftAvailable = true;
    store->SetProfile(Profile());
    Open();
    ToShop();
    // This reference is only used up to the UpdateUI further down, since a rebuild may replace the
    // tile it belongs to.
    Node& pulse = *Tile("b0").FreeBtn;
    float biggest = 1;
    // The scale swings, so one reading could fall on a low point. Thirty readings over three
    // seconds keep the largest.
    for (int i = 0; i < 30; ++i) {
        finger->Seconds(0.1f);
        biggest = std::max(biggest, pulse.Scale().x);
    }
    EXPECT_GT(biggest, 1.05f);

    // A drag between pages stops the pulse.
    Shop().PauseAnims();
    biggest = 1;
    for (int i = 0; i < 30; ++i) {
        finger->Seconds(0.1f);
        biggest = std::max(biggest, pulse.Scale().x);
    }
    // The search starts at 1, so an exact 1 means that no reading went above the resting size.
    EXPECT_EQ(biggest, 1);

    // The list is moved by hand and the page left. With a free tile the list returns to the top;
    // the same steps without one, at the end of the test, leave it at 200.
    Shop().ScrollContent->SetPosition({0, 200});
    Scene().PageView->PageSelected(1);
    finger->Seconds(0.6f);
    EXPECT_NEAR(Shop().ScrollContent->Position().y, 0, 1);

    // Without a free tile the list keeps its place.
    Profile().DailyGiftAvailable = false;
    store->SetProfile(Profile());
    Shop().UpdateUI();
    ToShop();
    Shop().ScrollContent->SetPosition({0, 200});
    Scene().PageView->PageSelected(1);
    finger->Seconds(0.6f);
    EXPECT_NEAR(Shop().ScrollContent->Position().y, 200, 1);
}

TEST_F(ShopPage, AfterAMatchTheShopIsRebuiltSoACampaignWonThereGetsItsCard) {
    Catalogue({Product(ShopSection::promo, "won", 0, Currency::iap), Product(ShopSection::gem, "g", 0)});
    Open();
    // The product is in the catalogue but has no campaign yet, so a card found later must come
    // from the campaign added below.
    ASSERT_EQ(Shop().GetSpecialPack("won"), nullptr);
    // What a match answer does when it brings a campaign.
    Profile().Campaigns.push_back(Campaign("won"));
    // The page is not told to update directly; returning from the match has to rebuild it from the
    // changed profile.
    Scene().BackFromGame(false);
    finger->Frames(2);
    ASSERT_NE(Shop().GetSpecialPack("won"), nullptr);
    EXPECT_EQ(At("g").y, -410 - 650);
}

TEST_F(ShopPage, AProfileAfterARelogInBringsItsGiftAndItsCampaignsIntoTheShop) {
    Catalogue({Product(ShopSection::booster, "gift", 0, Currency::coin, 300), Product(ShopSection::gem, "g", 0),
               Product(ShopSection::promo, "back", 0, Currency::iap)});
    Open();
    ASSERT_FALSE(Tile("gift").IsFree());
    ASSERT_EQ(Shop().GetSpecialPack("back"), nullptr);
    // Starting from a copy of the current profile keeps everything but the gift and the campaigns
    // as it was. It reaches the page by notification, without a call to SetProfile.
    auto relogin = std::make_shared<QVProfile>(Profile());
    relogin->DailyGiftAvailable = true;
    relogin->Campaigns = {Campaign("back")};
    Post(NotifType::ProfileReceived, relogin);
    finger->Frames(2);
    EXPECT_TRUE(Tile("gift").IsFree());
    EXPECT_TRUE(finger->Exists("ShopPage/gift/FreeBtn"));
    ASSERT_NE(Shop().GetSpecialPack("back"), nullptr);
    // The gift is the first grid tile, so one row of cards moves it from -265 to -1060.
    EXPECT_EQ(At("gift").y, -410 - 650) << "the grid makes room for the card";
}

TEST_F(ShopPage, ASectionRequestScrollsOnlyOnceTheShopHasArrived) {
    std::vector<QVProductData> products;
    for (int i = 0; i < 6; ++i) products.push_back(Product(ShopSection::booster, "b" + std::to_string(i), i));
    for (int i = 0; i < 6; ++i) products.push_back(Product(ShopSection::gem, "g" + std::to_string(i), i));
    Catalogue(products);
    Open();
    Node& content = *Shop().ScrollContent;
    // The target travels as a plain number in a list, so the enum value is cast first.
    Post(NotifType::NavigateToMenu, std::vector<int>{static_cast<int>(QVConstants::NavigationType::shop_gem_section)});
    // After 0.4 seconds the page is still sliding and the list must not move. By 0.9 seconds the
    // scroll has begun, and by 1.4 the section is lit.
    finger->Seconds(0.4f);
    EXPECT_EQ(content.Position().y, 0) << "still sliding in";
    EXPECT_FALSE(Shop().FocusBorder->IsActiveSelf());
    finger->Seconds(0.5f);
    EXPECT_GT(content.Position().y, 0) << "under way once the page is in";
    finger->Seconds(0.5f);
    EXPECT_TRUE(Shop().FocusBorder->IsActiveSelf());
    // It ends where a scroll asked for on the shop itself ends.
    const float reached = content.Position().y;
    // The end position has been saved, so the list can go back to the top and the direct scroll
    // covers the same way.
    content.SetPosition({0, 0});
    Shop().ScrollToSection(ShopSection::gem);
    finger->Seconds(0.5f);
    EXPECT_FLOAT_EQ(reached, content.Position().y);
}

TEST_F(ShopPage, ACardsBoosterAndSkinShowTheirOwnPicturesSpreadOverTheRow) {
    QVProductData pack = Product(ShopSection::promo, "pack", 0, Currency::iap, 0, Reward(RewardType::item, 3, 2));
    pack.Content.push_back(Reward(RewardType::item, 23, 1));
    pack.Content.push_back(Reward(RewardType::gem, -1, 50));
    Catalogue({pack});
    Profile().Campaigns = {Campaign("pack")};
    store->SetProfile(Profile());
    Open();
    ToShop();
    // These are the reward views of the card, in the order of the product's content: booster,
    // skin, gems.
    const auto& rewards = Shop().GetSpecialPack("pack")->Items();
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0]->PackIcon->GetSprite()->name, reward_art::ItemSprite(3, store->Items()));
    // Items 3 and 23 share one reward type, so the id decides the picture. A skin leaves the usual
    // icon off and draws in its own holder.
    EXPECT_FALSE(rewards[1]->PackIcon->GetNode().IsActiveSelf());
    EXPECT_EQ(rewards[1]->SkinHolder->Get<Picture>()->GetSprite()->name, reward_art::SkinSprite(23));
    EXPECT_EQ(rewards[2]->PackIcon->GetSprite()->name, "icons/gem");
    // Equal shares of the row, centred on it.
    const float w = rewards[0]->GetNode().Parent()->Size().x;
    for (int i = 0; i < 3; ++i) {
        // Each reward stands in the middle of its share, measured from the row's centre. In a row
        // 900 wide the shares are 300 and the positions -300, 0 and 300.
        EXPECT_FLOAT_EQ(rewards[i]->GetNode().Position().x, w * (static_cast<float>(i) + 0.5f) / 3 - w / 2);
        EXPECT_FLOAT_EQ(rewards[i]->GetNode().Size().x, w / 3);
    }
    EXPECT_TRUE(finger->ScreenFaults().empty()) << ::testing::PrintToString(finger->ScreenFaults());
}

TEST_F(ShopPage, ABoxOnACardTellsWhatItMayGiveInTheTooltip) {
    QVProductData pack = Product(ShopSection::promo, "pack", 0, Currency::iap, 0, Reward(RewardType::box, 2, 1));
    pack.Content.push_back(Reward(RewardType::gem, -1, 50));
    Catalogue({pack});
    BoxPosibility box;
    // The id has to match the 2 in the card's box reward, because that is how the contents are
    // found.
    box.Id = 2;
    box.Title = "box_mixed";
    RewardPosibility gems;
    gems.Type = RewardType::gem;
    gems.Pos = 100;
    gems.Val = {20, 40};
    box.Rewards = {gems};
    BoxPosibilities boxes;
    boxes.Boxes = {box};
    store->SetBoxPosibilities(boxes);
    Profile().Campaigns = {Campaign("pack")};
    store->SetProfile(Profile());
    Open();
    struct Watch : QVBaseBehaviour {
        std::vector<TooltipData> tips;
        // Counts requests for the details popup, which a tap on the card's info button must not
        // cause.
        int popups = 0;
        void Awake() override {
            subscribeNotification(NotifType::ShowToolTip,
                                  [this](const Notification& n) { tips.push_back(n.DataAs<TooltipData>()); });
            subscribeNotification(NotifType::ShowShopPackDetailsPopup, [this](const Notification&) { ++popups; });
        }
    };
    auto& watch = stage->Scene().AddChild("Watch").Add<Watch>();
    ToShop();
    EXPECT_FALSE(Shop().GetSpecialPack("pack")->Items()[1]->InfoButton->IsActiveSelf()) << "gems are no box";
    finger->Tap("ShopPage/pack/InfoButton");
    finger->Frames(2);
    EXPECT_EQ(watch.popups, 0);
    ASSERT_EQ(watch.tips.size(), 1u);
    const Ref<Node> button = Shop().GetSpecialPack("pack")->Items()[0]->InfoButton;
    // The expected tooltip comes from the shared helper, so it would match even if that helper
    // left out the amounts. The search for 20-40 below checks the text on its own.
    const TooltipData expected = QVConstants::GetBoxTooltipData(box, button);
    EXPECT_EQ(watch.tips[0].Title, expected.Title);
    EXPECT_EQ(watch.tips[0].Txt, expected.Txt);
    EXPECT_NE(watch.tips[0].Txt.find("20-40"), std::string::npos);
    // The tooltip has to name the very button that was tapped, not an equal one elsewhere.
    EXPECT_EQ(watch.tips[0].Obj.Get(), button.Get());
    EXPECT_EQ(watch.tips[0].Width, 300);
}

TEST_F(ShopPage, FourRewardsOnACardShrinkToTheirSlotsWithoutOverlapping) {
    QVProductData pack = Product(ShopSection::promo, "pack", 0, Currency::iap, 0, Reward(RewardType::item, 3, 2));
    pack.Content.push_back(Reward(RewardType::gem, -1, 50));
    pack.Content.push_back(Reward(RewardType::coin, -1, 5000));
    pack.Content.push_back(Reward(RewardType::box, 2, 1));
    Catalogue({pack});
    Profile().Campaigns = {Campaign("pack")};
    store->SetProfile(Profile());
    Open();
    ToShop();
    const auto& rewards = Shop().GetSpecialPack("pack")->Items();
    ASSERT_EQ(rewards.size(), 4u);
    // Neighbouring wells and counts, as drawn, keep apart.
    for (size_t i = 1; i < rewards.size(); ++i) {
        EXPECT_FALSE(
            rewards[i - 1]->Background->GetNode().ScreenRect().Overlaps(rewards[i]->Background->GetNode().ScreenRect()))
            << "well " << i;
        EXPECT_FALSE(
            rewards[i - 1]->ItemCount->GetNode().ScreenRect().Overlaps(rewards[i]->ItemCount->GetNode().ScreenRect()))
            << "count " << i;
    }
    // Four rewards get a quarter of the row each. The content is scaled down to fit, so the checks
    // above compare screen rectangles, which include the scale.
    EXPECT_LT(rewards[0]->Content->Scale().x, 1);
    EXPECT_TRUE(finger->ScreenFaults().empty()) << ::testing::PrintToString(finger->ScreenFaults());
}

class WideShopPage : public ShopPage {
protected:
    // The constructor runs before the test framework calls SetUp, so the wide window is already
    // set by then and by the time of Open.
    WideShopPage() { window = {1536, 2048}; }
};

// On a tablet the list is wider than the grid's column; the cards keep to that column as they do on a phone.
TEST_F(WideShopPage, CardsSpanTheGridsColumnAndNotTheWholeScreen) {
    Catalogue({Product(ShopSection::promo, "full", 0, Currency::iap),
               Product(ShopSection::promo, "left", 0, Currency::iap),
               Product(ShopSection::promo, "right", 0, Currency::iap), Product(ShopSection::gem, "g0", 0),
               Product(ShopSection::gem, "g1", 1), Product(ShopSection::gem, "g2", 2)});
    // The order gives the places: the first campaign takes the full row, the next two the left and
    // right halves below it.
    Profile().Campaigns = {Campaign("full"), Campaign("left"), Campaign("right")};
    store->SetProfile(Profile());
    Open();
    ToShop();
    // If the list were no wider than 1080, cards spanning the list would pass as well, so the test
    // stops here.
    ASSERT_GT(Shop().ScrollContent->Size().x, 1080);
    // Three gems fill exactly one row, so the left edge of g0 and the right edge of g2 are the
    // borders of the column.
    const float gridLeft = Tile("g0").GetNode().ScreenRect().x, gridRight = Tile("g2").GetNode().ScreenRect().Max().x;
    for (const char* id : {"full", "left", "right"}) {
        const Rect card = Shop().GetSpecialPack(id)->GetNode().ScreenRect();
        EXPECT_GE(card.x, gridLeft) << id;
        EXPECT_LE(card.Max().x, gridRight) << id;
    }
    const Rect full = Shop().GetSpecialPack("full")->GetNode().ScreenRect();
    EXPECT_FLOAT_EQ(full.Center().x, (gridLeft + gridRight) / 2);
}

}  // namespace
}  // namespace qv::testing
