/*
 * Turns the catalogue and the player's profile into the shop's scrolling list, and keeps it in
 * step with purchases and page changes. UpdateUI tears down the previous list, places the campaign
 * cards first, then the product tiles section by section, and finally sizes the content to fit.
 * The number of headers and card rows placed so far decides how far down everything after them
 * goes, so this order cannot change. The maps filled on the way let scrolling, the daily gift and
 * the purchase notifications find a tile, card or header later; they hold plain pointers that last
 * only until the next rebuild.
 */
#include "menu/ShopPage/ShopPageControllerV2.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Easing.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "frame/ExtensionMethods.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/QVInnerScrollView.h"
#include "kit/Texts.h"
#include "menu/ShopPage/ShopItem.h"
#include "menu/ShopPage/SpecialPack.h"
#include "menu/widgets/MainMenuHeader.h"
#include "menu/widgets/Place.h"
#include "menu/widgets/SectionHeader.h"
#include "model/PurchasedData.h"
#include "model/RewardsAnimData.h"
#include "model/UserDataManager.h"
#include "popups/Showcase/CollectionGrid.h"

namespace qv {
namespace {

/// The shop's three columns, laid out by the same rule as the collections' grids.
GridMetrics Columns() {
    GridMetrics columns;
    columns.ItemWidth = ShopPageControllerV2::TileSize.x;
    // The pitch runs from one tile's left edge to the next: 304 + 60 = 364.
    columns.ColumnPitch = ShopPageControllerV2::TileSize.x + ShopPageControllerV2::ColSpace;
    return columns;
}

using QVConstants::Currency;
using QVConstants::ShopSection;

std::string GetSectionHeaderName(ShopSection section) {
    switch (section) {
        case ShopSection::promo: return kit::LocalizedUpper("shop_featured_section");
        case ShopSection::booster: return kit::LocalizedUpper("shop_boosters_section");
        case ShopSection::mixed_box: return kit::LocalizedUpper("shop_mixed_section");
        case ShopSection::energy: return kit::LocalizedUpper("shop_life_section");
        case ShopSection::coin: return kit::LocalizedUpper("shop_credit_section");
        case ShopSection::gem: return kit::LocalizedUpper("shop_gem_section");
        // A section without a case still gets a header, with this untranslated text.
        default: return "UNKNOWN";
    }
}

}  // namespace

// Takes the nearest ancestor that carries a ScrollView, unless one was assigned beforehand. The
// walk starts at the parent, so the shop's own list, which lies below this node, is not picked up.
void ShopPageControllerV2::Start() {
    // Horizontal drags that begin in the list move the pages.
    if (!MainScrollView)
        for (Node* at = GetNode().Parent(); at; at = at->Parent())
            if (at->Get<ScrollView>()) {
                MainScrollView = Ref<Node>(at);
                break;
            }
    if (ShopScrollView) ShopScrollView->MainScrollView = MainScrollView;
}

void ShopPageControllerV2::Awake() {
    subscribeNotification(QVConstants::NotifType::StorePurchased, &ShopPageControllerV2::StorePurhased);
    subscribeNotification(QVConstants::NotifType::IapSuccessfull, &ShopPageControllerV2::IapPurhased);
    if (PageHeader) PageHeader->SetHeaderType(QVConstants::HeaderType::shop_page);
}

// Only stores the tables. Tiles and cards that already exist keep their pictures until the next
// UpdateUI.
void ShopPageControllerV2::SetData(std::vector<std::string> currencySprites, std::vector<std::string> itemSprites,
                                   std::vector<std::string> boxSprites, std::vector<std::string> skinTemplates) {
    _currencySprites = std::move(currencySprites);
    _itemSprites = std::move(itemSprites);
    _mainBoxSprites = std::move(boxSprites);
    _skinTemplates = std::move(skinTemplates);
}

void ShopPageControllerV2::UpdateHeader(bool animate) {
    UserDataManager* store = UserDataManager::Instance();
    // Without a store or a loaded profile the header keeps what it shows.
    if (PageHeader && store && store->Profile()) PageHeader->UpdateUI(*store->Profile(), animate);
}

// Destroys the nodes through the maps before emptying them, since the maps are the only record of
// what the last rebuild made. Pointers obtained earlier from GetShopItem, GetSpecialPack or
// GetSectionHeader must not be used afterwards.
void ShopPageControllerV2::Clear() {
    for (auto& [id, tile] : _shopItems) tile->GetNode().Destroy();
    for (auto& [id, card] : _specialPacks) card->GetNode().Destroy();
    for (auto& [section, header] : _shopSections) header->Destroy();
    _shopItems.clear();
    _specialPacks.clear();
    _shopSections.clear();
    // The gift's tile is among those destroyed. UpdateUI sets this again only if the profile still
    // has a gift, so without one FreeItem returns null and the page events skip the heartbeat.
    _freeItem = {};
}

// Works with missing data: no catalogue gives no tiles, no profile gives no cards and no gift, and
// the content still gets a height. H counts the headers placed so far and P the card rows; both
// push later rows down.
void ShopPageControllerV2::UpdateUI() {
    Clear();
    UpdateHeader(IsSelected);
    UserDataManager* store = UserDataManager::Instance();
    const ProductsData* catalogue = store ? store->Products() : nullptr;
    const QVProfile* profile = store ? store->Profile() : nullptr;
    if (!ScrollContent) return;

    const float h = TileSize.y;
    const float startX = Columns().StartX();

    // A tile stands for its product id, so a product the catalogue lists twice is shown once, where it first comes.
    std::vector<const QVProductData*> grid;
    std::set<std::string> shown;
    if (catalogue)
        for (const QVProductData& p : catalogue->Products) {
            // Promo products appear only as campaign cards, which BuildPromoCards makes from the
            // profile.
            if (p.Section == ShopSection::promo) continue;
            if (!shown.insert(p.ProductId).second) {
                Log::Info("Shop product {} is listed twice", p.ProductId);
                continue;
            }
            grid.push_back(&p);
        }
    // The section must be the first key, because the loop below opens a header wherever the
    // section changes from one entry to the next. Products with equal ItemIndex keep their
    // catalogue order.
    std::stable_sort(grid.begin(), grid.end(), [](const QVProductData* a, const QVProductData* b) {
        if (a->Section != b->Section) return a->Section < b->Section;
        return a->ItemIndex < b->ItemIndex;
    });

    float promoRows = 0;
    int H = 0;
    BuildPromoCards(promoRows);
    const int P = static_cast<int>(std::ceil(promoRows));
    // The cards share a single header, however many there are.
    if (!_specialPacks.empty()) H = 1;

    // Each section opens its own row, so a header never stands beside the last tiles of the section above it.
    std::map<ShopSection, int> placed;
    const int n = static_cast<int>(grid.size());
    int firstRow = 0, rows = 0;
    for (int j = 0; j < n; ++j) {
        const QVProductData& p = *grid[static_cast<size_t>(j)];
        // Rows are counted over the whole grid. If the first section has four tiles they take rows
        // 0 and 1, rows becomes 2, and the next section starts at row 2 even though row 1 has two
        // free places.
        if (j == 0 || p.Section != grid[static_cast<size_t>(j - 1)]->Section) {
            ++H;
            firstRow = rows;
            AddSectionHeader(p.Section, startX, firstRow, H - 1, H, P);
        }
        const int index = placed[p.Section]++;
        const int row = firstRow + index / 3;
        rows = row + 1;
        ShopItem& tile = BuildShopItem(*ScrollContent);
        tile.GetNode().SetName(p.ProductId);
        std::string currency;
        // For any other currency the string stays empty, which SetData takes as a real-money
        // price. Gem reads entry 1 of the currency table and coin entry 0, with a fixed icon if
        // the table is too short.
        if (p.Currency == Currency::gem || p.Currency == Currency::coin) {
            const int at = p.Currency == Currency::gem ? 1 : 0;
            currency = at < static_cast<int>(_currencySprites.size()) ? _currencySprites[static_cast<size_t>(at)]
                                                                      : (at ? "icons/gem" : "icons/coin");
        }
        // The store cannot be null here: the grid has entries only when a catalogue was read from
        // it.
        const auto& params = store->Params;
        tile.SetData(p, currency, ProductSprite(p.Section, index), params && params->ShopMostPopular == p.ProductId,
                     params && params->ShopBestValue == p.ProductId);
        // With no cards, the first tile has H = 1 and row 0, so y is -(120 + 145) = -265. Its
        // header was put at -170, which leaves SectionHeaderSpace, 95, between them. A row takes
        // 380 + 90 = 470 and a card row 650.
        tile.GetNode().SetPosition({startX + Columns().ColumnPitch * static_cast<float>(index % 3),
                                    -(TopPadding + (SectionHeaderSpace + SectionSpace) * static_cast<float>(H) +
                                      (h + 90) * static_cast<float>(row) + 650 * static_cast<float>(P))});
        _shopItems.emplace(p.ProductId, &tile);
    }

    // Has to follow the loop, since the gift is marked on a tile that must already be in the map.
    if (profile && profile->DailyGiftAvailable) SetDailyGift();

    // Rows as the sections open them. The last row is counted whole, so a row that is not full can still be
    // scrolled to; headers take their section space too, so with many sections the list stops short otherwise.
    const float fH = static_cast<float>(H), fP = static_cast<float>(P);
    const bool lastRowFull = n == 0 || placed[grid.back()->Section] % 3 == 0;
    const float listed = 650 * fP + (h + 90) * static_cast<float>(lastRowFull ? rows : rows - 1) + ItemHeight +
                         TopPadding + SectionHeaderSpace * fH;
    const float needed =
        650 * fP + (h + 90) * static_cast<float>(rows) + TopPadding + (SectionHeaderSpace + SectionSpace) * fH;
    // With the last row full, listed exceeds needed by 350 - 50 * H, so it wins up to six headers.
    // With the last row partly filled it is 470 smaller, and needed wins. An empty shop comes to
    // 350 + 120 = 470.
    ScrollContent->SetHeight(std::max(listed, needed));
}

// Leaves promoRows untouched when there is nothing to show, so the caller must pass it in as 0.
// Otherwise it becomes the sum of the card widths in rows: 1 for one or two cards, 2 for three.
void ShopPageControllerV2::BuildPromoCards(float& promoRows) {
    UserDataManager* store = UserDataManager::Instance();
    const QVProfile* profile = store ? store->Profile() : nullptr;
    const ProductsData* catalogue = store ? store->Products() : nullptr;
    if (!profile || !catalogue) return;
    std::vector<std::pair<const UserCampaignData*, const QVProductData*>> live;
    for (const UserCampaignData& campaign : profile->Campaigns) {
        // A campaign with either flag set is passed over without a log line.
        if (campaign.Converted || campaign.Offer) continue;
        const QVProductData* product = catalogue->Find(campaign.ProductId);
        // A campaign of a product the catalogue lacks, or of one already carded, has nothing to show.
        bool twice = false;
        for (auto& [c, p] : live) twice = twice || p == product;
        if (!product || twice) {
            Log::Info("Shop campaign {} is left out", campaign.ProductId);
            continue;
        }
        live.emplace_back(&campaign, product);
    }
    if (live.empty()) return;
    AddSectionHeader(ShopSection::promo, Columns().StartX(), 0, 0, 1, 0);
    // At most three cards are made. A fourth live campaign and those after it are not shown, so
    // the order in the profile decides which ones appear.
    const std::vector<float> widths = live.size() >= 3   ? std::vector<float>{1, 0.5f, 0.5f}
                                      : live.size() == 2 ? std::vector<float>{0.5f, 0.5f}
                                                         : std::vector<float>{1};
    // Cards span the column the grid is centred in, not a wider screen's whole list.
    const float C = menu::DesignColumn(ScrollContent->Size().x);
    float acc = 0;
    for (size_t k = 0; k < widths.size(); ++k) {
        const float w = widths[k];
        float width = C - 120, x = 0;
        if (w < 1) {
            width = (C - 180) / 2;
            // acc is the row position reached so far. For three cards it is 0, 1 and 1.5: the
            // first fills row 0, the second finds a whole number and goes left in row 1, the third
            // goes right. Halves are exact in a float, so comparing with == is sound.
            const bool left = std::floor(acc) == acc;
            // Half cards leave 60 between them and 60 at each side. In a column of 1080 each is
            // 450 wide and its centre lies 255 from the middle.
            x = (left ? -1 : 1) * (width + 60) / 2;
        }
        SpecialPack& card = BuildSpecialPack(*ScrollContent, width, PackHeight);
        card.GetNode().SetName(live[k].second->ProductId);
        // Cards start where a first tile row would, at -265, and floor(acc) puts both halves of a
        // pair on the same row. The step of 650 is PackHeight plus a gap of 50.
        card.GetNode().SetPosition({x, -(TopPadding + SectionHeaderSpace + SectionSpace) - 650 * std::floor(acc)});
        acc += w;
        const auto& [campaign, product] = live[k];
        card.SetData(*product, campaign->EndsAt, _itemSprites, _skinTemplates, _currencySprites, _mainBoxSprites);
        _specialPacks.emplace(product->ProductId, &card);
    }
    promoRows = acc;
}

// Must mirror the tile formula in UpdateUI. headerIndex counts the headers above this one, while
// sectionCount includes it, so the header ends up exactly one SectionHeaderSpace above its first
// row. Changing one formula alone would make headers and tiles drift apart.
void ShopPageControllerV2::AddSectionHeader(ShopSection section, float startX, int row, int headerIndex,
                                            int sectionCount, int packRow) {
    SectionHeader& title = BuildSectionHeader(*ScrollContent, 3 * TileSize.x + 2 * ColSpace);
    title.Init(GetSectionHeaderName(section));
    Node& header = title.GetNode();
    header.SetPosition(
        {startX, -(SectionHeaderSpace * static_cast<float>(headerIndex) + (TileSize.y + 90) * static_cast<float>(row) +
                   SectionSpace * static_cast<float>(sectionCount) + TopPadding + 650 * static_cast<float>(packRow))});
    _shopSections[section] = &header;
}

std::string ShopPageControllerV2::ProductSprite(ShopSection section, int index) const {
    const std::vector<std::string>* table = section == ShopSection::booster     ? &BoosterSprites
                                            : section == ShopSection::mixed_box ? &BoxSprites
                                            : section == ShopSection::coin      ? &CreditSprites
                                            : section == ShopSection::gem       ? &GemSprites
                                                                                : nullptr;
    // Sections without a table, and places past its end, fall back to the shop icon. With three
    // coin pictures, the fourth coin product has index 3 and gets the fallback.
    if (table && index < static_cast<int>(table->size())) return (*table)[static_cast<size_t>(index)];
    Log::Info("Shop has no picture {} for section {}", index, static_cast<int>(section));
    return "icons/symbol_shop";
}

void ShopPageControllerV2::SetDailyGift() {
    UserDataManager* store = UserDataManager::Instance();
    const ProductsData* catalogue = store ? store->Products() : nullptr;
    if (!catalogue) return;
    const QVProductData* gift = nullptr;
    // The gift is the booster with the lowest ItemIndex; the strict comparison keeps the one
    // listed first on a tie. The tile is then looked up by id, so this does nothing visible before
    // the grid is built.
    for (const QVProductData& p : catalogue->Products)
        if (p.Section == ShopSection::booster && (!gift || p.ItemIndex < gift->ItemIndex)) gift = &p;
    if (!gift) return;
    _dailyGiftId = gift->ProductId;
    ShopItem* tile = GetShopItem(_dailyGiftId);
    if (!tile) return;
    _freeItem = Ref<ShopItem>(tile);
    tile->SetFree(true);
}

ShopItem* ShopPageControllerV2::FreeItem() const {
    return _freeItem ? _freeItem.Get() : nullptr;
}

ShopItem* ShopPageControllerV2::GetShopItem(const std::string& productId) const {
    auto found = _shopItems.find(productId);
    return found == _shopItems.end() ? nullptr : found->second;
}

SpecialPack* ShopPageControllerV2::GetSpecialPack(const std::string& productId) const {
    auto found = _specialPacks.find(productId);
    return found == _specialPacks.end() ? nullptr : found->second;
}

Node* ShopPageControllerV2::GetSectionHeader(ShopSection section) const {
    auto found = _shopSections.find(section);
    return found == _shopSections.end() ? nullptr : found->second;
}

void ShopPageControllerV2::ScrollToSection(ShopSection section) {
    // Stops a scroll still under way, so that two tweens do not pull the content to different
    // places.
    _scrollTween.Cancel();
    Node* header = GetSectionHeader(section);
    if (!header || !ScrollContent || !ScrollContent->Parent()) return;
    const float contentH = ScrollContent->Size().y;
    const float hy = header->Position().y;
    const float hh = header->Size().y;
    const float vh = ScrollContent->Parent()->Size().y;
    // Moving the content up by -hy - vh / 2 brings the header to the middle of the view; the rest
    // lifts it higher, so its rows come into sight. A header at -1700, 95 tall, in a view of 1400
    // gives 1700 - 700 + 47.5 + 350 = 1397.5. The limits keep the target within the list, and the
    // outer max covers content shorter than the view, where contentH - vh is negative.
    const float target = std::max(0.0f, std::min(contentH - vh, std::max(0.0f, -hy - vh / 2 + hh / 2 + 350)));
    // Leftover momentum from a drag would work against the tween.
    if (ShopScrollView) ShopScrollView->StopMovement();
    const int rows = section == ShopSection::gem ? 2 : 1;
    // The header's world position is read only once the scroll has ended, because the scroll moves
    // it. A rebuild may destroy the header in the meantime, so it is held as a Ref and tested
    // first.
    _scrollTween = Animate(*ScrollContent, *this)
                       .LocalY(target, 0.3s)
                       .Ease(InOutQuad)
                       .Then(WhileAlive(*this, [this, header = Ref<Node>(header), rows] {
                           if (header) FocusSection(header->WorldPosition().y, rows);
                       }));
}

void ShopPageControllerV2::FocusSection(float sectionY, int rowCount) {
    if (!FocusBorder) return;
    _focusTween.Cancel();
    Node& frame = *FocusBorder;
    // One row gives 95 + 410 + 50 = 555, two rows 965.
    const float height = SectionHeaderSpace + 410 * static_cast<float>(rowCount) + SectionSpace;
    frame.SetHeight(height);
    frame.SetWorldPosition({frame.WorldPosition().x, sectionY});
    // The frame's pivot is its centre, so after being put on the header it drops by half its
    // height less 20, which leaves its top edge 20 above the header's position. For one row that
    // is 257.5.
    frame.SetPosition({frame.Position().x, frame.Position().y - (height / 2 - 20)});
    frame.SetOpacity(0);
    frame.SetActive(true);
    // Fades in, waits a second, then fades out and deactivates. The second tween is stored in the
    // same member, so a new call to FocusSection can cancel whichever phase is running.
    _focusTween = Animate(frame, *this).Alpha(1, 0.3s).Then(WhileAlive(*this, [this] {
        _focusTween = Animate(*FocusBorder, *this).Alpha(0, 0.3s).Delay(1s).Then(WhileAlive(*this, [this] {
            FocusBorder->SetActive(false);
        }));
    }));
}

void ShopPageControllerV2::PageSelected() {
    IsSelected = true;
    if (ShopItem* free = FreeItem()) free->HearthBeatFreeBtn();
}

void ShopPageControllerV2::PauseAnims() {
    if (ShopItem* free = FreeItem()) free->StopHeartBeat();
}

// The list jumps back only while a gift tile exists; otherwise it stays where the player left it.
void ShopPageControllerV2::PageDeSelected() {
    IsSelected = false;
    if (ShopItem* free = FreeItem()) {
        if (ShopScrollView) ShopScrollView->SetNormalizedPosition({0, 1});
        free->StopHeartBeat();
    }
}

// Passes the rewards of a purchase on to the header animation. A payload of another type is
// ignored, as DataAs must match what was posted.
void ShopPageControllerV2::StorePurhased(const Notification& notification) {
    if (!notification.Data.has_value() || notification.Data.type() != typeid(PurchasedData)) return;
    const auto& data = notification.DataAs<PurchasedData>();
    const ShopItem* tile = GetShopItem(data.ProductId);
    // The rewards set out from the middle of the bought tile, in screen coordinates. A product
    // without a tile, such as a campaign's, leaves the start at zero.
    Vec2 start{};
    if (tile) start = tile->GetNode().ToScreen(tile->GetNode().LocalRect().Center());
    NotificationCenter::Post(this, QVConstants::NotifType::UpdateHeaderWithAnim,
                             RewardsAnimData(start, data.Box.Rewards, QVConstants::HeaderType::shop_page));
}

// Marks only a campaign card as bought; products of other sections are left as they are. The card
// stays in place until the next UpdateUI, which leaves out campaigns the profile lists as
// converted.
void ShopPageControllerV2::IapPurhased(const Notification& notification) {
    if (!notification.Data.has_value() || notification.Data.type() != typeid(std::string)) return;
    const auto& id = notification.DataAs<std::string>();
    UserDataManager* store = UserDataManager::Instance();
    const ProductsData* catalogue = store ? store->Products() : nullptr;
    const QVProductData* product = catalogue ? catalogue->Find(id) : nullptr;
    if (product && product->Section == ShopSection::promo)
        if (SpecialPack* card = GetSpecialPack(id)) card->MarkConverted();
}

}  // namespace qv
