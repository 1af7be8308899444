#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "frame/QVSingleton.h"
#include "platform/Store.h"

namespace qv {

struct Notification;

/// Real-money products: the platform's store takes the payment, the game server grants the product. A paid purchase
/// stays pending in the store until the server has answered its own hand-off of the receipt; one cut off before
/// that is handed off again after the next login, in this run or a later one. One purchase is held at a time, and
/// its receipt is on its way at most once per connection; other paid ones that the store reports wait their turn.
/// Main thread only.
class ShopManager : public QVSingleton<ShopManager> {
public:
    /// Errors after which the server will never grant the purchase: it is completed toward the store.
    static bool IsFinalError(const std::string& error);
    /// The symbol of an ISO 4217 code, or the code itself.
    static std::string TryGetCurrencySymbol(const std::string& isoCode);
    /// At most two decimals, without trailing zeros: 4.50 gives "4.5", 3.00 "3".
    static std::string FormatPrice(double price);

    void Awake() override;

    /// Starts the store anew with the catalogue's real-money products; `onInitialize` runs once when that ends,
    /// either way.
    void LoadIapProducsts(Callback onInitialize);
    void BuyItemWithId(const std::string& productId);
    bool IsInitialized() const;

    /// A purchase is paid and waits for the server.
    bool IsPending() const { return _attemptedPurchase && _purchaseSuccessful && _lastPurchasedProduct.has_value(); }
    /// A hand-off was sent and its answer has not come.
    bool IsHandedOff() const { return handedOff; }

    // The store's answers.
    void OnInitialized(std::vector<StoreProduct> products);
    void OnInitializeFailed(const std::string& reason);
    void ProcessPurchase(StorePurchase purchase);
    void OnPurchaseFailed(const std::string& productId, const std::string& reason);

    void CheckForPurchaseComplete(const Notification& notification);
    void PurchasedSuccessfully(const Notification& notification);
    void PurchaseFailed(const Notification& notification);

private:
    Store* TheStore() const;
    /// Hands the store every real-money product of the catalogue; its answer binds the prices.
    void InitializePurchasing();
    void BuyProduct();
    void BindQVProductsData();
    /// Makes `purchase` the held one, paid.
    void Hold(StorePurchase purchase);
    /// Once nothing is held, the next paid purchase that waits is held and handed off.
    void HoldNextWaiting();
    void HandOff();
    /// Completes the held purchase toward the store and forgets it.
    void ConfirmAndClear();
    /// The purchase no longer hides a loss of the socket; one that it hid is reported now.
    void EndShopDisconnect();
    const StoreProduct* FindStoreProduct(const std::string& productId) const;

    bool initialized = false;
    std::vector<StoreProduct> storeProducts;
    std::optional<StoreProduct> _lastPurchasedProduct;
    std::optional<StorePurchase> paidPurchase;
    std::deque<StorePurchase> waiting;
    bool _attemptedPurchase = false;
    bool _purchaseSuccessful = false;
    bool handedOff = false;
    Callback _initialized;
};

}  // namespace qv
