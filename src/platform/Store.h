#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qv {

struct StoreProduct {
    std::string id;
    /// In the player's currency, before any formatting.
    double price = 0;
    /// ISO 4217.
    std::string currencyCode;
    bool available = true;
};

/// A paid purchase that the store keeps pending until `Store::Confirm`.
struct StorePurchase {
    std::string productId;
    std::string receipt;
    std::string transactionId;
};

/// The platform's in-app store for consumable products. Its answers come on the main thread in a later frame.
class Store {
public:
    struct Listener {
        std::function<void(std::vector<StoreProduct>)> onInitialized;
        std::function<void(std::string reason)> onInitializeFailed;
        /// Paid: also for purchases still pending from this run or an earlier one, after each initialisation.
        std::function<void(StorePurchase)> onPurchase;
        /// Also when the player cancels.
        std::function<void(std::string productId, std::string reason)> onPurchaseFailed;
    };

    virtual ~Store() = default;

    /// Forgets an earlier initialisation and starts anew with these products; `listener` replaces the earlier one.
    virtual void Initialize(std::vector<std::string> productIds, Listener listener) = 0;
    virtual bool IsInitialized() const = 0;
    /// Asks the player; ends in `onPurchase` or `onPurchaseFailed`.
    virtual void Buy(const std::string& productId) = 0;
    /// Completes a pending purchase: the store forgets it and does not report it again.
    virtual void Confirm(const StorePurchase& purchase) = 0;
};

}  // namespace qv
