/*
 * Sets up shop pictures for the tour: the shop page standing alone, and the shop reached inside
 * the menu when something changes under it. FillStore loads the sample player store with a
 * catalogue, shop labels and a profile. The menu scenes go through ShopInMenu, which takes the
 * campaign and gift away again, opens the menu, moves to the shop and then hands the live profile
 * to a callback that brings the change. Campaigns and boxes are tied to products by id alone, so
 * the ids in the callbacks must match those in FillStore.
 */
#include <functional>
#include <memory>

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/QVConstants.h"
#include "frame/QVLocalizationManager.h"
#include "frame/QVScreenScaler.h"
#include "menu/MainSceneController.h"
#include "menu/QVPageView.h"
#include "menu/ShopPage/ShopPageControllerV2.h"
#include "menu/ShopPage/SpecialPack.h"
#include "model/BoxPosibilities.h"
#include "model/ProductsData.h"
#include "model/QVParams.h"
#include "model/QVProfile.h"
#include "model/UserDataManager.h"
#include "tools/tour/Sheet.h"

namespace qv::tour {
namespace {

using QVConstants::Currency;
using QVConstants::RewardType;
using QVConstants::ShopSection;

// A product sold for coins or gems carries its amount in `cost`; one sold for real money passes 0
// there and a `price` text instead. Without a price no store data is set. The content starts with
// the one reward given, and packs append theirs afterwards.
QVProductData Product(ShopSection section, const char* id, int index, Currency currency, int cost, std::string title,
                      Reward reward, const char* price = nullptr) {
    QVProductData p;
    p.Section = section;
    p.ProductId = id;
    p.ItemIndex = index;
    p.Currency = currency;
    p.Cost = cost;
    p.Title = std::move(title);
    p.Content = {reward};
    if (price) p.SetIapData("$", StorePrice(price));
    return p;
}

// The end is counted from the present, 5 * 3600 + 12 * 60 = 18720 seconds ahead, so a campaign has
// 5 hours 12 minutes left whenever the tour runs. `productId` must name a product of the
// catalogue.
UserCampaignData Campaign(const char* productId) {
    UserCampaignData campaign;
    campaign.ProductId = productId;
    campaign.EndsAt = QVConstants::GetEpochTimeSec() + 5 * 3600 + 12 * 60;
    return campaign;
}

/// The store of a player with a live campaign whose pack holds gems, a booster and a bar skin, the free gift waiting
/// and a priced catalogue.
UserDataManager& FillStore() {
    UserDataManager& store = SampleStore();
    ProductsData products;
    QVProductData comet =
        Product(ShopSection::promo, "comet_pack", 0, Currency::iap, 0,
                InLanguage("Comet Pack", "Kuyruklu Yıldız Paketi"), Reward(RewardType::gem, -1, 500), "4.99");
    comet.Content.push_back(Reward(RewardType::item, 12, 3));
    comet.Content.push_back(Reward(RewardType::item, 30, 1));
    comet.Discount = 60;
    // Offered only where a shot asks for it: its box explains itself in the tooltip.
    QVProductData meteor =
        Product(ShopSection::promo, "meteor_pack", 0, Currency::iap, 0, InLanguage("Meteor Pack", "Meteor Paketi"),
                Reward(RewardType::gem, -1, 300), "2.99");
    // Box 5 is the id that BuildShopBoxTipScene describes to the store; change both together or
    // the tooltip has no contents to match.
    meteor.Content.push_back(Reward(RewardType::box, 5, 1));
    meteor.Content.push_back(Reward(RewardType::item, 12, 2));
    meteor.Discount = 40;
    products.Products = {
        comet,
        meteor,
        Product(ShopSection::booster, "freeze_2", 1, Currency::coin, 300, InLanguage("Freeze x2", "Dondurucu x2"),
                Reward(RewardType::item, 5, 2)),
        Product(ShopSection::booster, "shield_5", 2, Currency::coin, 600, InLanguage("Shield x5", "Kalkan x5"),
                Reward(RewardType::item, 8, 5)),
        Product(ShopSection::booster, "cannon_5", 3, Currency::gem, 40, InLanguage("Cannon x5", "Top Atar x5"),
                Reward(RewardType::item, 9, 5)),
        Product(ShopSection::gem, "gem_80", 0, Currency::iap, 0, "", Reward(RewardType::gem, -1, 80), "0.99"),
        Product(ShopSection::gem, "gem_500", 1, Currency::iap, 0, "", Reward(RewardType::gem, -1, 500), "4.99"),
        Product(ShopSection::gem, "gem_1200", 2, Currency::iap, 0, "", Reward(RewardType::gem, -1, 1200), "9.99"),
        Product(ShopSection::mixed_box, "box_small", 0, Currency::gem, 90, InLanguage("Small Box", "Küçük Kutu"),
                Reward(RewardType::box, 2, 1)),
        Product(ShopSection::mixed_box, "box_big", 1, Currency::gem, 250, InLanguage("Big Box", "Büyük Kutu"),
                Reward(RewardType::box, 4, 1)),
        Product(ShopSection::mixed_box, "box_huge", 2, Currency::gem, 600, InLanguage("Huge Box", "Dev Kutu"),
                Reward(RewardType::box, 6, 1)),
    };
    store.SetProducts(products);
    // Copied, changed and assigned back whole, so the sample store's other parameters stay. The
    // store must already hold parameters and a profile here, as both are dereferenced unchecked.
    QVParams params = *store.Params;
    params.ShopMostPopular = "gem_500";
    params.ShopBestValue = "gem_1200";
    store.Params = params;

    QVProfile p = *store.Profile();
    p.UId = "u1";
    p.DailyGiftAvailable = true;
    p.Campaigns = {Campaign("comet_pack")};
    store.SetProfile(p);
    return store;
}

/// The main scene over the store above, without its campaign or gift, moved on to the shop; `then` runs once the
/// shop is in sight.
void ShopInMenu(Node& s, std::function<void(MainSceneController&, QVProfile&)> then) {
    QVLocalizationManager::Instance()->WakeUp(Language());
    UserDataManager& store = FillStore();
    // The campaign and the gift go before the menu is built, so that whatever `then` adds arrives
    // as a change to a running shop.
    QVProfile p = *store.Profile();
    p.Campaigns.clear();
    p.DailyGiftAvailable = false;
    p.League = 1;
    p.CurrentArena = p.LastUnlockedArenaId = 1;
    p.TotalMatch = 40;
    p.DBData.CanClaim = false;
    store.SetProfile(p);
    // The remembered arena and league are kept equal to the profile's, both 1.
    store.SetLastUnlockedArenaId(1);
    store.SetLastLeagueId(1);
    store.ShouldOfferShow = false;
    store.ArenaSelectArenasScrolled = true;
    BuildMainScene(s);
    MainSceneController& menu = *s.GetInChildren<MainSceneController>();
    // The shop is page 2. The move comes at 1.2 s and `then` at 2 s, which leaves the page 0.8 s
    // to arrive.
    After(menu, 1.2s, [&menu] { menu.PageView->PageSelected(2); });
    After(menu, 2s, [&menu, then = std::move(then)] {
        // The profile is fetched when the timer fires, not when it is set, and passed by
        // reference, so a callback's edits land in the store's current profile.
        if (UserDataManager::Instance()->Profile()) then(menu, *UserDataManager::Instance()->Profile());
    });
}

}  // namespace

void BuildShopScene(Node& s) {
    QVLocalizationManager::Instance()->WakeUp(Language());
    FillStore();
    Backdrop(s);
    // As the menu holds its pages: in the safe area, with the menu's pictures.
    Node& page = QVScreenScaler::SafePanel(s, "ShopPage");
    ShopPageControllerV2& shop = BuildShopPage(page);
    // The page gets its pictures before UpdateUI fills it from the store.
    shop.SetData(MainSceneController::CurrencySprites(), MainSceneController::ItemSprites(),
                 MainSceneController::BoxSprites(), MainSceneController::SkinTemplates());
    shop.UpdateUI();
}

void BuildShopGemsScene(Node& s) {
    // The shop must stand in the scene before the next line looks it up, since the result is
    // dereferenced at once.
    BuildShopScene(s);
    auto& shop = *s.GetInChildren<ShopPageControllerV2>();
    // The page builds itself on its first frame; the scroll follows it.
    After(shop, 0.2s, [&shop] { shop.ScrollToSection(ShopSection::gem); });
}

void BuildShopAfterMatchScene(Node& s) {
    ShopInMenu(s, [](MainSceneController& menu, QVProfile& p) {
        // The campaign that a match answer brings, then the way home from that match.
        p.Campaigns = {Campaign("comet_pack")};
        // The campaign is already in the profile when the menu handles the return, so the shop can
        // pick it up on the way back.
        menu.BackFromGame(false);
    });
}

void BuildShopBoxTipScene(Node& s) {
    ShopInMenu(s, [](MainSceneController& menu, QVProfile& p) {
        // Coins and common items leave `Pos` at its default, while gems and rare items set it to
        // 50, so the box shows both kinds of entry.
        RewardPosibility coins, gems, common, rare;
        coins.Type = RewardType::coin, coins.Val = {300, 600};
        gems.Type = RewardType::gem, gems.Val = {5, 15}, gems.Pos = 50;
        common.Type = RewardType::item, common.Rarity = QVConstants::Rarity::common, common.Val = {2, 3};
        rare.Type = RewardType::item, rare.Rarity = QVConstants::Rarity::rare, rare.Val = {1, 2}, rare.Pos = 50;
        BoxPosibility box;
        box.Id = 5;
        box.Title = "box_mixed";
        box.Rewards = {coins, gems, common, rare};
        BoxPosibilities boxes;
        boxes.Boxes = {box};
        UserDataManager::Instance()->SetBoxPosibilities(boxes);
        p.Campaigns = {Campaign("meteor_pack")};
        if (!menu.ShopPage) return;
        // The refresh comes after the box contents and the campaign are in the store, because the
        // meteor pack's card exists only once the page has seen its campaign.
        menu.ShopPage->UpdateUI();
        After(menu, 0.2s, [&menu] {
            // The card is looked up again after the 0.2 s wait rather than held across it, and a
            // missing card simply leaves the tooltip closed.
            const SpecialPack* card = menu.ShopPage ? menu.ShopPage->GetSpecialPack("meteor_pack") : nullptr;
            // Of the pack's gems, box and booster, just the box has a box id above 0, so it alone
            // is tapped.
            if (card)
                for (SpecialPackItem* item : card->Items())
                    if (item->BoxId() > 0) item->InfoClicked();
        });
    });
}

void BuildShopAfterReloginScene(Node& s) {
    ShopInMenu(s, [](MainSceneController&, QVProfile& p) {
        // The gift is set on a copy, so the live profile stays without it until the notification
        // delivers the new one, as a fresh login would.
        auto relogin = std::make_shared<QVProfile>(p);
        relogin->DailyGiftAvailable = true;
        NotificationCenter::Post(nullptr, QVConstants::NotifType::ProfileReceived, relogin);
    });
}

}  // namespace qv::tour
