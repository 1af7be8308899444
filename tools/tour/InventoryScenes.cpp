/*
 * Builds the inventory page, the shop pack details, two offer popups and the mini skills view, all
 * on sample data. Each scene wakes the localization, prepares the sample store, puts the menu or a
 * backdrop behind, and then builds its layout and hands it the data. The store is shared, so a
 * scene changes it in place before its page or popup is built. Steps that need the page or popup
 * to have run for a moment are put off with a short delay.
 */
#include <string_view>
#include <vector>

#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "frame/QVLocalizationManager.h"
#include "frame/QVScreenScaler.h"
#include "menu/InventoryPage/InventoryPageController.h"
#include "model/BoxPosibilities.h"
#include "model/ProductsData.h"
#include "model/QVProfile.h"
#include "model/UserDataManager.h"
#include "popups/CampaignSuggestionPopup/CampaignSuggestionPopup.h"
#include "popups/MiniSkills/MiniSkills.h"
#include "popups/ShopPackDetailPopup/ShopPackDetailPopup.h"
#include "popups/VideoPromoPopup/VideoPromoPopup.h"
#include "tools/tour/Sheet.h"

namespace qv::tour {
namespace {

using QVConstants::Rarity;
using QVConstants::RewardType;

/// A player part way up: three slots open, two packed, the gem slot priced.
UserDataManager& InventoryStore() {
    // This is a reference to the shared sample store, so the changes below last after the function
    // returns.
    UserDataManager& store = SampleStore();
    QVProfile& p = *store.Profile();
    p.BestTrophy = 1352;
    p.TotalMatch = 214;
    p.TotalWon = 139;
    p.BoosterSlotCount = 3;
    // The -1 marks the third open slot as empty; the other two hold boosters 3 and 12.
    p.SelectedBoosters = {3, 12, -1};
    p.SelectedBar = 36;
    // Item 36 is the bar selected above, so the selected bar is also found in the inventory.
    p.Inventory.push_back({36, 1});
    p.Inventory.push_back({5, 12});
    p.SkillPoints = 18;
    store.Params->SlotGemAmount = 90;
    store.Params->NewSlotTrophy = 800;
    // Nothing new has come in since the last visit.
    store.SetLastBoosterSlotCount(3);
    // Both selected boosters are in this list, so neither counts as newly gained.
    store.SetBoostersThatOwnedBefore({3, 12, 9});
    return store;
}

// Describes one possible reward: an amount from low to high and a chance in percent, where 100
// means certain. Rarity and item ids stay empty for coins, gems and skill points, which need
// neither.
RewardPosibility Possible(RewardType type, int low, int high, int chance, Rarity rarity = Rarity::none,
                          std::vector<int32_t> items = {}) {
    RewardPosibility r;
    r.Type = type;
    r.Val = {low, high};
    r.Pos = chance;
    r.Rarity = rarity;
    r.ItemId = std::move(items);
    return r;
}

/// Two campaigns on sale for real money, an arena pack and a starter pack, each with its picture.
UserDataManager& OfferStore() {
    UserDataManager& store = SampleStore();
    ProductsData products;
    QVProductData arena;
    arena.ProductId = "nebula_pack";
    arena.Section = QVConstants::ShopSection::promo;
    arena.Currency = QVConstants::Currency::iap;
    arena.Title = InLanguage("Nebula Pack", "Bulutsu Paketi");
    arena.Discount = 50;
    // The -1 fills the item id for a reward that is a plain currency; the item and the box carry
    // real ids.
    arena.Content = {Reward(RewardType::item, 36, 1), Reward(RewardType::coin, -1, 500), Reward(RewardType::box, 5, 1)};
    arena.SetIapData("$", StorePrice("4.99"));
    arena.ImgUrl = PictureAddress("arena");
    QVProductData starter;
    starter.ProductId = "starter_pack";
    starter.Section = QVConstants::ShopSection::promo;
    starter.Currency = QVConstants::Currency::iap;
    starter.Title = InLanguage("Starter Pack", "Başlangıç Paketi");
    starter.Discount = 50;
    starter.Content = {Reward(RewardType::gem, -1, 200), Reward(RewardType::coin, -1, 2000),
                       Reward(RewardType::box, 3, 1)};
    starter.SetIapData("$", StorePrice("1.99"));
    starter.ImgUrl = PictureAddress("starter");
    products.Products = {arena, starter};
    store.SetProducts(products);
    return store;
}

// The offer ends the given number of seconds from now. The campaign carries the product's id but
// no title or price, so the id should be one that OfferStore puts on sale: nebula_pack or
// starter_pack.
UserCampaignData Campaign(const char* productId, double seconds) {
    UserCampaignData campaign;
    campaign.ProductId = productId;
    campaign.EndsAt = QVConstants::GetEpochTimeSec() + seconds;
    return campaign;
}

}  // namespace

void BuildInventoryScene(Node& s) {
    QVLocalizationManager::Instance()->WakeUp(Language());
    // Called for its effect on the shared store; the returned reference is not needed here.
    InventoryStore();
    Backdrop(s);
    // As the menu holds its pages: in the safe area.
    Node& page = QVScreenScaler::SafePanel(s, "InventoryPage");
    auto& inventory = BuildInventoryPage(page);
    // Selected once drawn, so the counters stand and the upgrade button pulses.
    After(inventory, 0.1s, [&inventory] { inventory.PageSelected(); });
}

// Reuses the whole inventory scene and then taps slot 2, counted from zero, which is the empty
// one. The tap comes at 0.2 seconds, after the page's own selection at 0.1.
void BuildInventoryPickerScene(Node& s) {
    BuildInventoryScene(s);
    auto& page = *s.GetInChildren<InventoryPageController>();
    // The page draws itself on its first frame; the slot is tapped after it.
    After(page, 0.2s, [&page] { page.BoosterClicked(2); });
}

// Shows one of four box contents chosen by name: gems, mixed, skins, or the full pack for anything
// else.
void BuildShopPackDetailScene(Node& s, const char* which) {
    QVLocalizationManager::Instance()->WakeUp(Language());
    SampleStore().Profile()->LastUnlockedArenaId = 5;
    MenuBehind(s);
    Node* node = GetLayouts().Build(ShopPackDetailPopup::AssetKey, s);
    auto* popup = node ? node->Get<ShopPackDetailPopup>() : nullptr;
    if (!popup) return;
    // As a string_view the name is compared by its characters; comparing the raw pointers would
    // test addresses instead.
    const std::string_view name = which;
    BoxPosibility box;
    if (name == "gems") {
        // Gems for certain and nothing else on top, as the epic box gives them.
        box.Id = 6;
        box.Title = "box_epic";
        box.Rewards = {Possible(RewardType::gem, 10, 30, 100), Possible(RewardType::item, 2, 3, 100, Rarity::epic),
                       Possible(RewardType::item, 1, 1, 40, Rarity::legendary),
                       Possible(RewardType::item, 1, 1, 10, Rarity::mythic)};
    } else if (name == "mixed") {
        // All three amounts, two of them uncertain.
        box.Id = 5;
        box.Title = "box_mixed";
        box.Rewards = {Possible(RewardType::coin, 300, 600, 100), Possible(RewardType::gem, 5, 15, 50),
                       Possible(RewardType::item, 2, 3, 100, Rarity::common),
                       Possible(RewardType::item, 1, 2, 50, Rarity::rare), Possible(RewardType::sp, 1, 2, 40)};
    } else if (name == "skins") {
        // One skin of seventeen, drawn at random.
        std::vector<int32_t> skins;
        // Both ends are included, so ids 23 to 39 give the seventeen skins.
        for (int32_t id = 23; id <= 39; ++id) skins.push_back(id);
        box.Id = 8;
        box.Title = "box_champion";
        box.Rewards = {Possible(RewardType::gem, 50, 100, 100), Possible(RewardType::item, 1, 2, 100, Rarity::mythic),
                       Possible(RewardType::sp, 3, 5, 100), Possible(RewardType::item, 1, 1, 100, Rarity::none, skins)};
    } else {
        box.Id = 4;
        box.Title = "shop_pack_contents";
        // Coins appear twice on purpose of the data: 1000 to 2000 for certain, and a fixed 500
        // with a chance of 30, given by equal low and high ends.
        box.Rewards = {Possible(RewardType::coin, 1000, 2000, 100),
                       Possible(RewardType::coin, 500, 500, 30),
                       Possible(RewardType::sp, 4, 8, 100),
                       Possible(RewardType::item, 1, 1, 100, Rarity::none, {36}),
                       Possible(RewardType::item, 2, 4, 100, Rarity::common),
                       Possible(RewardType::item, 1, 2, 35, Rarity::rare),
                       Possible(RewardType::item, 1, 1, 10, Rarity::epic)};
    }
    // The contents go in before the popup is shown, so it does not open empty.
    popup->Init(box);
    popup->Show();
}

}  // namespace qv::tour

namespace qv::tour {

void BuildCampaignSuggestionScene(Node& s, const char* productId) {
    QVLocalizationManager::Instance()->WakeUp(Language());
    OfferStore();
    MenuBehind(s);
    Node* node = GetLayouts().Build(CampaignSuggestionPopup::AssetKey, s);
    auto* popup = node ? node->Get<CampaignSuggestionPopup>() : nullptr;
    if (!popup) return;
    ServePictures(*popup);
    // One day, 3 hours and 20 minutes, or 98400 seconds from now.
    popup->SetData(Campaign(productId, 86400 + 3 * 3600 + 20 * 60));
    popup->Show();
}

void BuildVideoPromoScene(Node& s) {
    QVLocalizationManager::Instance()->WakeUp(Language());
    OfferStore();
    MenuBehind(s);
    Node* node = GetLayouts().Build(VideoPromoPopup::AssetKey, s);
    auto* popup = node ? node->Get<VideoPromoPopup>() : nullptr;
    if (!popup) return;
    VideoPromoData promo;
    promo.Amount = 250;
    // The promo is captured by value because this function has returned by the time the callback
    // runs. The campaign is made inside the callback, so its 5 hours and 12 minutes count from
    // that moment.
    After(*popup, 0.05s, [popup, promo] {
        ServePictures(*popup);
        popup->SetData(promo, Campaign("starter_pack", 5 * 3600 + 12 * 60));
    });
}

}  // namespace qv::tour

namespace qv::tour {

void BuildMiniSkillsScene(Node& s) {
    QVLocalizationManager::Instance()->WakeUp(Language());
    UserDataManager& store = SampleStore();
    MenuBehind(s);
    Node* node = GetLayouts().Build(MiniSkills::AssetKey, s);
    auto* skills = node ? node->Get<MiniSkills>() : nullptr;
    if (!skills) return;
    PlayerData player;
    player.SelectedBar = 36;
    // The levels come from the sample profile, so this view agrees with the other scenes that use
    // that store.
    player.SkillLevels = store.Profile()->SkillLevels;
    skills->Init(player);
}

}  // namespace qv::tour
