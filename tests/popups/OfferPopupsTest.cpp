/*
 * Tests the popups that present offers: the contents of a box, a campaign pack and a video promo,
 * along with the price and time texts. Boxes are handed to ShopPackDetailPopup directly through
 * Init, while packs are put into the store by Sell and a campaign refers to them by product id.
 * Several tests run a table of cases and destroy the popup after each one, so that the next starts
 * alone. PictureServer takes the place of the network where a pack has its own picture.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/ImageFile.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/QVConstants.h"
#include "menu/widgets/OfferTexts.h"
#include "model/ArenasData.h"
#include "model/BoxPosibility.h"
#include "model/ProductsData.h"
#include "net/NetDevice.h"
#include "platform/Http.h"
#include "popups/CampaignSuggestionPopup/CampaignSuggestionPopup.h"
#include "popups/ShopPackDetailPopup/ShopPackDetailPopup.h"
#include "popups/VideoPromoPopup/VideoPromoPopup.h"
#include "tests/support/PopupFixture.h"

namespace qv::testing {
namespace {

using QVConstants::Currency;
using QVConstants::Rarity;
using QVConstants::RewardType;
using Type = CampaignSuggestionPopup::CampaignType;

// An amount from low to high with a chance in percent, where 100 means certain. ItemId is left
// alone, so a test that needs particular items sets it itself.
RewardPosibility Possible(RewardType type, int low, int high, int chance, Rarity rarity = Rarity::none) {
    RewardPosibility r;
    r.Type = type;
    r.Val = {low, high};
    r.Pos = chance;
    r.Rarity = rarity;
    return r;
}

// Cost is the price after the discount: 300 with 25 off stood at 300 / 0.75 = 400 before.
QVProductData Product(std::string id, Currency currency, int cost, int discount, std::vector<Reward> content) {
    QVProductData p;
    p.ProductId = std::move(id);
    p.Section = QVConstants::ShopSection::promo;
    p.Currency = currency;
    p.Cost = cost;
    p.Discount = discount;
    p.Title = "Pack";
    p.Content = std::move(content);
    return p;
}

// Negative seconds make a campaign that has already ended. EndsAt is an absolute time, so the time
// left keeps shrinking while a test runs.
UserCampaignData Campaign(std::string id, double seconds) {
    UserCampaignData c;
    c.ProductId = std::move(id);
    c.EndsAt = QVConstants::GetEpochTimeSec() + seconds;
    return c;
}

/// Answers every picture download with the same picture at the next poll, and counts the downloads.
class PictureServer : public Http {
public:
    explicit PictureServer(std::string bytes) : bytes(std::move(bytes)) {}
    // Get and PostForm drop their handlers, so a request made through them gets no answer.
    void Get(std::string, HttpHandler) override {}
    void PostForm(std::string, const FormFields&, HttpHandler) override {}
    // Only queues the handler, so the answer comes after this call has returned.
    void DownloadImage(std::string, HttpHandler onDone) override {
        ++downloads;
        due.push_back(std::move(onDone));
    }
    void Poll() override {
        // The queue is emptied before the handlers run. A download asked for by a handler
        // therefore lands in the fresh queue and waits for the next poll, instead of changing the
        // vector being walked.
        for (HttpHandler& handler : std::exchange(due, {})) handler({true, 200, bytes, ""});
    }
    int downloads = 0;

private:
    std::string bytes;
    std::vector<HttpHandler> due;
};

struct OfferPopups : PopupFixture {
    // Arena 1 unlocks items 3 and 12, arena 2 unlocks item 9. The store names arena 1 as the last
    // unlocked while the profile says 2, and the booster rows are expected to follow the store.
    OfferPopups() {
        StockSmallCatalogue();
        ArenasData arenas;
        QVArenaData first;
        first.Id = 1;
        first.UnlockItems = {3, 12};
        QVArenaData second;
        second.Id = 2;
        second.UnlockItems = {9};
        arenas.Arenas = {first, second};
        Store().SetArenas(std::move(arenas));
        Store().SetLastUnlockedArenaId(1);
        // The trophies already reach arena 2, but the carousel has not shown its unlock yet.
        Profile().LastUnlockedArenaId = 2;
    }
    void Sell(std::vector<QVProductData> products) {
        ProductsData data;
        data.Products = std::move(products);
        Store().SetProducts(data);
    }
};

// Ranges of the same kind add up end by end: coins of 100-200 and 50-50 give 150-250, and the
// three rare boosters give 1 + 1 + 2 = 4 to 1 + 2 + 3 = 6. Chances do not add up; the greatest
// one, 35, is shown.
TEST_F(OfferPopups, BoxContentsMergeTheirRangesAndSizeThePanelToWhatTheBoxHolds) {
    struct Case {
        const char* name;
        std::vector<RewardPosibility> rewards;
        bool top, single;
        std::string coins;
        std::vector<std::string> rows;  // value and chance text per row
        // The sum of 190, one middle part and 20. That part is 370 for the top panel, 250 for a
        // row with a chance line and 180 for a row without one.
        float height;
    };
    const std::string chance = "% " + QVLocalizationManager::Instance()->GetLocalizedValue("chance");
    const Case cases[] = {
        {"coins alone",
         {Possible(RewardType::coin, 100, 200, 100), Possible(RewardType::coin, 50, 50, 30)},
         true,
         true,
         "150-250",
         {},
         190 + 370 + 20},
        {"coins and points",
         {Possible(RewardType::coin, 1000, 2000, 100), Possible(RewardType::coin, 500, 500, 100),
          Possible(RewardType::sp, 3, 3, 100)},
         true,
         false,
         "1.5K-2.5K",
         {},
         190 + 370 + 20},
        // One row of the summed range and the greatest chance, taller for its chance line.
        {"rare boosters",
         {Possible(RewardType::item, 1, 1, 10, Rarity::rare), Possible(RewardType::item, 1, 2, 35, Rarity::rare),
          Possible(RewardType::item, 2, 3, 20, Rarity::rare)},
         false,
         false,
         "",
         {"4-6|35" + chance},
         190 + 250 + 20},
        // A certain row with few icons is shorter; the chance line hides.
        {"common boosters",
         {Possible(RewardType::item, 2, 2, 100, Rarity::common)},
         false,
         false,
         "",
         {"2-2|"},
         190 + 180 + 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& popup = Make<ShopPackDetailPopup>();
        BoxPosibility box;
        box.Title = "chance";
        box.Rewards = c.rewards;
        popup.Init(box);
        EXPECT_EQ(popup.TopPanel->IsActiveSelf(), c.top);
        if (c.top) {
            EXPECT_EQ(popup.SingleContentContainer->IsActiveSelf(), c.single);
            EXPECT_EQ((c.single ? popup.SingleValueTxt : popup.CoinValuesTxt)->GetText(), c.coins);
        }
        // With the top panel shown, the middle one starts below it at 190 + 370 = 560; without it,
        // at 190.
        EXPECT_EQ(popup.MiddlePanel->Position().y, c.top ? -560.0f : -190.0f);
        std::vector<std::string> rows;
        // A hidden chance line leaves nothing after the bar, so the certain 2-2 becomes "2-2|".
        for (PackContentItem* row : popup.Rows())
            rows.push_back(row->Value->GetText() + "|" +
                           (row->PosValue->GetNode().IsActiveSelf() ? row->PosValue->GetText() : ""));
        EXPECT_EQ(rows, c.rows);
        EXPECT_FLOAT_EQ(popup.Content->Size().y, c.height);
        popup.GetNode().Destroy();
        finger->Frames();
    }
}

TEST_F(OfferPopups, ARowShowsOnlyTheBoostersOfItsRarityThatTheArenasUnlocked) {
    // Reached, but its unlock not yet shown on the battle page: arena 2's boosters wait.
    ArenasData arenas = *Store().Arenas();
    // arenas is a copy, so the change reaches the store only through SetArenas.
    arenas.Arenas.emplace_back().Id = 2;
    arenas.Arenas.back().UnlockItems = {9};
    Store().SetArenas(std::move(arenas));
    Profile().LastUnlockedArenaId = 2;
    auto& popup = Make<ShopPackDetailPopup>();
    BoxPosibility box;
    box.Rewards = {Possible(RewardType::item, 1, 2, 100, Rarity::rare),
                   Possible(RewardType::item, 1, 1, 5, Rarity::legendary)};
    popup.Init(box);
    ASSERT_EQ(popup.Rows().size(), 2u);
    EXPECT_EQ(popup.Rows()[0]->Sprites(), std::vector<std::string>{"icons/booster_teleport"});
    // The row is still listed when it has no booster to show; only its icons are missing.
    EXPECT_TRUE(popup.Rows()[1]->Sprites().empty()) << "the legendary booster's arena is not unlocked on screen yet";
    popup.CloseClicked();
    finger->Seconds(1);
    EXPECT_FALSE(finger->Exists("ShopPackDetailPopup"));
}

// An empty optional means that the amount's container is hidden. Positions depend on how many
// kinds the box holds: three stand at -290, 0 and 290, two at -210 and 210, and a single one at 0.
TEST_F(OfferPopups, BoxContentsShowEveryAmountTheBoxGivesWithItsChance) {
    const std::string chance = "% " + QVLocalizationManager::Instance()->GetLocalizedValue("chance");
    struct Shown {
        std::string value, chance;  // the chance empty when its line hides
        float x = 0;
    };
    // Reads one container as it is displayed: no value at all if it is hidden, and an empty chance
    // if only its chance line is.
    auto shown = [](const Ref<Node>& container, const Ref<qv::Text>& value,
                    const Ref<qv::Text>& odds) -> std::optional<Shown> {
        if (!container->IsActiveSelf()) return std::nullopt;
        return Shown{value->GetText(), odds->GetNode().IsActiveSelf() ? odds->GetText() : "", container->Position().x};
    };
    struct Case {
        const char* name;
        std::vector<RewardPosibility> rewards;
        std::optional<Shown> coins, gems, sp;
    };
    const Case cases[] = {
        // Box amounts as the catalogue has them: gems certain and alone, then all three with two uncertain.
        {"gems alone",
         {Possible(RewardType::gem, 10, 30, 100), Possible(RewardType::item, 2, 3, 100, Rarity::epic)},
         std::nullopt,
         Shown{"10-30", ""},
         std::nullopt},
        {"coins, gems and points",
         {Possible(RewardType::coin, 300, 600, 100), Possible(RewardType::gem, 5, 15, 50),
          Possible(RewardType::item, 2, 3, 100, Rarity::common), Possible(RewardType::sp, 1, 2, 40)},
         Shown{"300-600", "", -290},
         Shown{"5-15", "50" + chance, 0},
         Shown{"1-2", "40" + chance, 290}},
        {"gems and points",
         {Possible(RewardType::gem, 50, 100, 100), Possible(RewardType::sp, 3, 5, 100)},
         std::nullopt,
         Shown{"50-100", "", -210},
         Shown{"3-5", "", 210}},
        {"points alone, uncertain",
         {Possible(RewardType::sp, 1, 2, 40)},
         std::nullopt,
         std::nullopt,
         Shown{"1-2", "40" + chance}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& popup = Make<ShopPackDetailPopup>();
        BoxPosibility box;
        box.Rewards = c.rewards;
        popup.Init(box);
        ASSERT_TRUE(popup.TopPanel->IsActiveSelf());
        EXPECT_FLOAT_EQ(popup.MiddlePanel->Position().y, -560.0f);
        // Each flag adds 0 or 1. Boosters are not counted, so gems together with an epic item
        // still use the single layout.
        const int present = c.coins.has_value() + c.gems.has_value() + c.sp.has_value();
        EXPECT_EQ(popup.SingleContentContainer->IsActiveSelf(), present == 1);
        EXPECT_EQ(popup.TwoContentContainer->IsActiveSelf(), present > 1);
        std::optional<Shown> coins, gems, sp;
        // One container serves all three kinds, so its icon and title must tell which one it
        // holds. Its values are then stored under the expected kind, to be compared like the
        // others below.
        if (present == 1) {
            const Shown single = *shown(popup.SingleContentContainer, popup.SingleValueTxt, popup.SingleChanceTxt);
            EXPECT_EQ(popup.SingleContentCoinIcon->IsActiveSelf(), c.coins.has_value());
            EXPECT_EQ(popup.SingleContentGemIcon->IsActiveSelf(), c.gems.has_value());
            EXPECT_EQ(popup.SingleContentSpIcon->IsActiveSelf(), c.sp.has_value());
            (c.coins ? coins : c.gems ? gems : sp) = single;
            const char* key = c.coins ? "credits" : c.gems ? "gem" : "sps";
            EXPECT_EQ(popup.SingleTitleTxt->GetText(), QVLocalizationManager::Instance()->GetLocalizedValue(key));
        } else {
            coins = shown(popup.CoinValueContainer, popup.CoinValuesTxt, popup.CoinChanceTxt);
            gems = shown(popup.GemValueContainer, popup.GemValuesTxt, popup.GemChanceTxt);
            sp = shown(popup.SpValueContainer, popup.SpValuesTxt, popup.SpChanceTxt);
        }
        for (auto [got, want] : {std::pair{&coins, &c.coins}, {&gems, &c.gems}, {&sp, &c.sp}}) {
            ASSERT_EQ(got->has_value(), want->has_value());
            if (!*want) continue;
            EXPECT_EQ((*got)->value, (*want)->value);
            EXPECT_EQ((*got)->chance, (*want)->chance);
            EXPECT_FLOAT_EQ((*got)->x, (*want)->x);
        }
        EXPECT_TRUE(Faults().empty()) << ::testing::PrintToString(Faults());
        popup.GetNode().Destroy();
        finger->Frames();
    }
}

// Bar() is the first id of the list in both cases. With more than one id it only stands in for the
// draw: the title is the random one, the mark is on and the picture is faded.
TEST_F(OfferPopups, ABoxDrawingItsSkinFromSeveralShowsARandomSkinRatherThanTheFirst) {
    struct Case {
        const char* name;
        std::vector<int32_t> skins;
        bool random;
        std::string title;
    };
    const Case cases[] = {
        {"one skin", {30}, false, "Comet"},
        {"any of two", {30, 1}, true, QVLocalizationManager::Instance()->GetLocalizedValue("random_bar_skin")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& popup = Make<ShopPackDetailPopup>();
        BoxPosibility box;
        RewardPosibility skin = Possible(RewardType::item, 1, 1, 100);
        skin.ItemId = c.skins;
        box.Rewards = {Possible(RewardType::coin, 100, 200, 100), Possible(RewardType::sp, 1, 2, 100), skin};
        popup.Init(box);
        ASSERT_NE(popup.Bar(), nullptr);
        EXPECT_EQ(popup.Bar()->Id, 30);
        EXPECT_EQ(popup.RandomBar(), c.random);
        EXPECT_EQ(popup.BarTitleTxt->GetText(), c.title);
        EXPECT_EQ(popup.BarRandomMark->IsActiveSelf(), c.random);
        Node* view = popup.BarPoint->Find("Bar");
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Get<Picture>()->GetColor().a < 1, c.random) << "only a stand-in skin is faded";
        popup.GetNode().Destroy();
        finger->Frames();
    }
}

// The type follows from the contents: item 30 with coins and a box makes ARENA_UNLOCK, a box alone
// PROGRESS_PACK, coins alone CREDITS and gems alone NONE. Old prices are Cost / (1 - Discount /
// 100), so 50 at 10 off gives 50 / 0.9 = 55.56, and 4.99 at 50 off gives 9.98. A discount of 100
// would mean dividing by zero, so no old price is shown.
TEST_F(OfferPopups, ACampaignIsToldByWhatItHoldsAndPricedWithoutAnOldPriceForAFullDiscount) {
    struct Case {
        QVProductData product;
        Type type;
        bool storeBottom, buyable;
        std::string oldPrice, newPrice;
    };
    // SetIapData is not called for this one, so both price texts stay empty and the buy button is
    // off.
    QVProductData unpriced = Product("unpriced", Currency::iap, 0, 50, {Reward(RewardType::coin, -1, 10000)});
    QVProductData arena =
        Product("arena", Currency::iap, 0, 50,
                {Reward(RewardType::item, 30, 1), Reward(RewardType::coin, -1, 500), Reward(RewardType::box, 3, 1)});
    arena.SetIapData("$", "4.99");
    QVProductData free = Product("free", Currency::gem, 300, 100, {Reward(RewardType::box, 3, 1)});
    const Case cases[] = {
        {arena, Type::ARENA_UNLOCK, true, true, "9.98<size=50>$</size>", "4.99<size=50>$</size>"},
        {Product("progress", Currency::gem, 300, 25, {Reward(RewardType::box, 3, 1)}), Type::PROGRESS_PACK, false, true,
         "400", "300"},
        {Product("credits", Currency::coin, 50, 0, {Reward(RewardType::coin, -1, 10000)}), Type::CREDITS, false, true,
         "50", "50"},  // nothing off: the old price is the price
        {Product("gems", Currency::coin, 50, 10, {Reward(RewardType::gem, -1, 80)}), Type::NONE, false, true, "55.56",
         "50"},
        {free, Type::PROGRESS_PACK, false, true, "", "300"},
        {unpriced, Type::CREDITS, true, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product.ProductId);
        Sell({c.product});
        auto& popup = Make<CampaignSuggestionPopup>();
        // One day, one hour, one minute and one second: the spare second keeps the text at 1M
        // while the popup is being filled.
        popup.SetData(Campaign(c.product.ProductId, 86400 + 3600 + 61));
        EXPECT_EQ(popup.Type(), c.type);
        EXPECT_EQ(popup.IAPBottom->IsActiveSelf(), c.storeBottom);
        EXPECT_EQ(popup.BuyBtn->IsActiveSelf(), c.buyable);
        // Store-priced packs have their own set of texts, so the checks read the set that belongs
        // to the expected bottom.
        const Ref<qv::Text>& old = c.storeBottom ? popup.IAPOldPrice : popup.OldPrice;
        EXPECT_EQ(old->GetNode().IsActiveSelf() ? old->GetText() : "", c.oldPrice);
        EXPECT_EQ((c.storeBottom ? popup.IAPNewOffer : popup.NewOffer)->GetText(), c.newPrice);
        EXPECT_EQ((c.storeBottom ? popup.IAPRemainingTime : popup.RemainingTime)->GetText(), "1D 1H 1M");
        popup.GetNode().Destroy();
        finger->Frames();
    }
}

TEST_F(OfferPopups, AnArenaPackListsEachRewardAndBuyingGoesToTheStoreAndCloses) {
    QVProductData arena =
        Product("arena", Currency::gem, 120, 20,
                {Reward(RewardType::item, 30, 1), Reward(RewardType::coin, -1, 500), Reward(RewardType::box, 3, 1)});
    Sell({arena});
    // The first campaign ended ten seconds ago and must be passed over for the second.
    Profile().Campaigns = {Campaign("arena", -10), Campaign("arena", 3600)};
    Profile().Gem = 500;
    // Opened as the menu opens it: the first campaign that has neither ended nor been bought.
    auto& popup = Make<CampaignSuggestionPopup>();
    // SetData is not called here: the popup finds its campaign by itself within these frames.
    finger->Frames(2);
    ASSERT_EQ(popup.Type(), Type::ARENA_UNLOCK);
    std::vector<std::string> lines;
    for (const Ref<qv::Text>& text : popup.PackContents)
        if (text->GetNode().IsActiveSelf()) lines.push_back(text->GetText());
    EXPECT_EQ(lines, (std::vector<std::string>{"<color=#44ee7c>Comet</color>", "<color=#44ee7c>500</color> Coins",
                                               "<color=#44ee7c>1</color> Box"}));
    EXPECT_FALSE(popup.ContentRows[2]->IsActiveSelf());
    heard->Listen({QVConstants::NotifType::ShowAlertPopup});
    // One click both raises the alert that asks for confirmation and closes this popup.
    popup.PurchaseClicked();
    finger->Seconds(1);
    EXPECT_EQ(heard->Count(QVConstants::NotifType::ShowAlertPopup), 1) << "the purchase asks first";
    EXPECT_FALSE(finger->Exists("CampaignSuggestionPopup"));
}

TEST_F(OfferPopups, ThePacksOwnPictureTakesTheHeroAtItsOwnSizeAlsoWhenItComesFromTheCache) {
    const std::filesystem::path file = dir.Path() / "pack.png";
    // The picture is written and read back so that the server answers with real PNG bytes. Its 300
    // by 180 pixels are the size the icon must take later.
    ASSERT_TRUE(WritePng(Image(300, 180), file));
    std::ostringstream png;
    png << std::ifstream(file, std::ios::binary).rdbuf();
    PictureServer pictures(png.str());
    // pictures lives only as long as this test body, so the previous pointer is kept to be put
    // back after the popups have closed.
    Http* const before = NetDevice::Current().http;
    NetDevice::Current().http = &pictures;
    QVProductData arena =
        Product("arena", Currency::gem, 120, 20,
                {Reward(RewardType::item, 30, 1), Reward(RewardType::coin, -1, 500), Reward(RewardType::box, 3, 1)});
    arena.ImgUrl = "http://127.0.0.1:7070/promo/pack.png";
    Sell({arena});
    Profile().Campaigns = {Campaign("arena", 3600)};
    // The second popup finds the picture downloaded already and gets it at once, before the pack is drawn.
    for (int opened = 0; opened < 2; ++opened) {
        auto& popup = Make<CampaignSuggestionPopup>();
        // The popup picks its campaign during these frames, and Poll then answers the picture it
        // asked for. In the second round no download is waiting, so Poll has nothing to do.
        finger->Frames(2);
        pictures.Poll();
        finger->Frames(1);
        ASSERT_EQ(popup.Type(), Type::ARENA_UNLOCK);
        EXPECT_TRUE(popup.CampaignIcon->IsActiveSelf()) << opened;
        EXPECT_EQ(popup.CampaignIcon->Size(), Vec2(300, 180)) << opened;
        EXPECT_FALSE(popup.CampaignArt->GetNode().IsActiveSelf()) << opened;
        // The light stays behind the picture as both rise above the pack's list.
        EXPECT_EQ(popup.Hero->Position().y, popup.CampaignIcon->Position().y) << opened;
        popup.PopupCloseButtonClicked();
        finger->Seconds(1);
    }
    // One download for two popups shows that the second picture came from the cache.
    EXPECT_EQ(pictures.downloads, 1);
    NetDevice::Current().http = before;
}

TEST_F(OfferPopups, TheTimeLeftLeavesOutZeroPartsAndEndsEmpty) {
    struct Case {
        double left;
        offer::TimeParts parts;
        const char* shown;
    };
    using offer::TimeParts;
    // AllNonZero skips the zero hours, so 2 days, 5 minutes and 3 seconds read "2d 5m"; seconds
    // are dropped, and 59 of them alone give an empty text. Leading stops after days and hours, so
    // the 3 minutes in 184 seconds do not show and a trailing space stays. When the hours are zero
    // it goes on to the minutes, even if they are zero too, as in "1d 0m".
    const Case cases[] = {
        {2 * 86400 + 5 * 60 + 3, TimeParts::AllNonZero, "2d 5m"},
        {59, TimeParts::AllNonZero, ""},
        {-5, TimeParts::AllNonZero, ""},
        {-5, TimeParts::Leading, ""},
        {86400 + 2 * 3600 + 184, TimeParts::Leading, "1d 2h "},
        {86400 + 59, TimeParts::Leading, "1d 0m"},
        {59 * 60, TimeParts::Leading, "59m"},
    };
    const double now = QVConstants::GetEpochTimeSec();
    for (const Case& c : cases) EXPECT_EQ(offer::TimeLeft(now + c.left, c.parts), c.shown) << c.left;
    // A leading space and a decimal comma are accepted: " 4,99" reads as 4.99, and 4.99 / 0.5 =
    // 9.98.
    EXPECT_EQ(offer::FormatPrice(*offer::OldPrice(*offer::ReadPrice(" 4,99"), 50)), "9.98");
    EXPECT_FALSE(offer::OldPrice(10, 100));
    EXPECT_FALSE(offer::ReadPrice("soon"));
}

TEST_F(OfferPopups, TheVideoPromoOffersTheVideoBesideTheSale) {
    // The 10000 coins are shown as 10K, and 300 at 25 off gives the old cost of 400.
    Sell({Product("coins", Currency::gem, 300, 25, {Reward(RewardType::coin, -1, 10000)})});
    auto& popup = Make<VideoPromoPopup>();
    int watched = 0;
    finger->Frames();
    // Counts the request instead of playing a video. The click has to call it at once, since
    // watched is checked before another frame runs.
    popup.WatchVideo = [&watched] { ++watched; };
    VideoPromoData promo;
    promo.Amount = 250;
    // The 90 seconds are a minute and a half, so the text stays at 5H 1M for another thirty
    // seconds.
    popup.SetData(promo, Campaign("coins", 5 * 3600 + 90));
    EXPECT_EQ(popup.VideoPromoCampaignTitle->GetText(), QVLocalizationManager::Instance()->GetLocalizedValue(
                                                            "video_promo_title", {"<color=#44ee7c>250</color>"}));
    EXPECT_EQ(popup.OfferCampaignTitle->GetText(),
              QVLocalizationManager::Instance()->GetLocalizedValue("credit_campaign_title_in_video_promo",
                                                                   {"<color=#44ee7c>10K</color>"}));
    EXPECT_EQ(popup.OldOfferCost->GetText(), "400");
    EXPECT_EQ(popup.RemainingTime->GetText(), "5H 1M");
    finger->Seconds(1.5f);
    EXPECT_GT(popup.Light1->Scale().x, 0.6f) << "the light has come up";
    popup.WatchAdClicked();
    EXPECT_EQ(watched, 1);
    finger->Seconds(1);
    EXPECT_FALSE(finger->Exists("VideoPromoPopup"));
}

}  // namespace
}  // namespace qv::testing
