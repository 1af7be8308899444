#include <filesystem>
#include <memory>

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "frame/QVConstants.h"
#include "frame/QVLocalizationManager.h"
#include "frame/QVScreenScaler.h"
#include "menu/ShopPage/ShopPageControllerV2.h"
#include "model/ProductsData.h"
#include "model/QVProfile.h"
#include "model/UserDataManager.h"
#include "platform/CredentialCipher.h"
#include "platform/KeyStorage.h"
#include "platform/Preferences.h"
#include "tools/tour/Sheet.h"

namespace qv::tour {
namespace {

using QVConstants::Currency;
using QVConstants::RewardType;
using QVConstants::ShopSection;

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

/// The store of a player with a live campaign, the free gift waiting and a priced catalogue.
void FillStore() {
    static const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quorvex-tour-shop";
    std::filesystem::create_directories(dir);
    static auto preferences = std::make_unique<Preferences>(dir / "preferences.db");
    static auto cipher = std::make_unique<CredentialCipher>(KeyStorage::LoadOrCreate(dir / "key"));
    UserDataManager* store = UserDataManager::Instance();
    store->Use({preferences.get(), cipher.get(), nullptr, nullptr, "http://server.test:7070/", "1.0.0", "TR"});

    ProductsData products;
    QVProductData comet =
        Product(ShopSection::promo, "comet_pack", 0, Currency::iap, 0,
                InLanguage("Comet Pack", "Kuyruklu Yıldız Paketi"), Reward(RewardType::gem, -1, 500), "4.99");
    comet.Content.push_back(Reward(RewardType::coin, -1, 8000));
    comet.Content.push_back(Reward(RewardType::box, 3, 10));
    comet.Discount = 60;
    products.Products = {
        comet,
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
    store->SetProducts(products);
    QVParams params;
    params.ShopMostPopular = "gem_500";
    params.ShopBestValue = "gem_1200";
    store->Params = params;

    QVProfile p;
    p.UId = "u1";
    p.Nickname = "nova";
    p.Trophy = 1284;
    p.Gem = 360;
    p.Coin = 12450;
    p.DailyGiftAvailable = true;
    UserCampaignData campaign;
    campaign.ProductId = "comet_pack";
    campaign.EndsAt = QVConstants::GetEpochTimeSec() + 5 * 3600 + 12 * 60;
    p.Campaigns = {campaign};
    store->SetProfile(p);
}

}  // namespace

void BuildShopScene(Node& s) {
    QVLocalizationManager::Instance()->WakeUp(Language());
    FillStore();
    Backdrop(s);
    // As the menu holds its pages: in the safe area.
    Node& page = QVScreenScaler::SafePanel(s, "ShopPage");
    BuildShopPage(page);
}

void BuildShopGemsScene(Node& s) {
    BuildShopScene(s);
    auto& shop = *s.GetInChildren<ShopPageControllerV2>();
    // The page builds itself on its first frame; the scroll follows it.
    After(shop, 0.2s, [&shop] { shop.ScrollToSection(ShopSection::gem); });
}

}  // namespace qv::tour
