#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/core/Callback.h"
#include "platform/Store.h"

namespace qv {

/// What the player sees before a pretend purchase: the product, "no money is charged", Buy and Cancel. Either
/// callback ends it; the first one counts.
struct PurchaseSheet {
    StoreProduct product;
    Callback buy;
    Callback cancel;
};

/// The store on the desktop, where nothing is paid. Pending purchases are kept in a file and survive a restart.
class DesktopStore final : public Store {
public:
    static constexpr double DefaultPrice = 0.99;

    /// A product named in `prices` costs that much, any other `DefaultPrice`, all in `currency`.
    explicit DesktopStore(std::filesystem::path pendingFile, std::map<std::string, double> prices = {},
                          std::string currency = "USD");
    ~DesktopStore() override;

    /// The UI that shows the sheet. Without one every purchase fails.
    void SetSheetHook(std::function<void(PurchaseSheet)> hook) { sheetHook = std::move(hook); }
    std::vector<StorePurchase> Pending() const { return pending; }

    void Initialize(std::vector<std::string> productIds, Listener listener) override;
    bool IsInitialized() const override { return initialized; }
    void Buy(const std::string& productId) override;
    void Confirm(const StorePurchase& purchase) override;

private:
    void Paid(const StoreProduct& product);
    void Fail(std::string productId, std::string reason);
    void Keep();

    std::filesystem::path pendingFile;
    std::map<std::string, double> prices;
    std::string currency;
    std::function<void(PurchaseSheet)> sheetHook;
    Listener listener;
    std::vector<StoreProduct> products;
    std::vector<StorePurchase> pending;
    bool initialized = false;
    int generation = 0;
    /// Answers queued for a later frame check it, so that none reaches a store that is gone.
    std::shared_ptr<DesktopStore*> self;
};

}  // namespace qv
