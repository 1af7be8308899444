/*
 * Sells products without payment and remembers each purchase until it is confirmed. Initialize
 * builds the product list, Buy shows a sheet through the hook, and the sheet's answer leads to
 * Paid or Fail. Paid adds to the pending list and Confirm removes from it, both rewriting the file
 * through Keep. The listener hears of results in a later frame, never inside the call that caused
 * them.
 */
#include "platform/DesktopStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string_view>

#include "engine/core/Dispatcher.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/ParseJson.h"
#include "platform/Files.h"
#include "platform/SecureRandom.h"

namespace qv {
namespace {

/// Runs `action` on the store in a later frame, if the store is still there.
template <class Action>
void Later(const std::shared_ptr<DesktopStore*>& self, Action action) {
    Dispatcher::Post([weak = std::weak_ptr(self), action = std::move(action)] {
        if (const auto store = weak.lock()) action(**store);
    });
}

std::vector<StorePurchase> ReadPending(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) return {};
    // Moves the file out of the way before giving up on it, since the next Keep writes to the same
    // path. One bad entry gives up the whole list, even the entries already read.
    const auto unreadable = [&file](std::string_view why) {
        const std::filesystem::path aside = Files::SetAside(file);
        Log::Warning("The pending purchases were unreadable ({}) and are kept as {}", why, aside.string());
        return std::vector<StorePurchase>{};
    };
    const Json list = ParseJson(*text);
    if (!list.is_array()) return unreadable("not a list");
    std::vector<StorePurchase> pending;
    try {
        for (const Json& entry : list) {
            pending.push_back({entry.at("product_id").get<std::string>(), entry.at("receipt").get<std::string>(),
                               entry.at("transaction_id").get<std::string>()});
        }
    } catch (const Json::exception& failure) {
        return unreadable(failure.what());
    }
    return pending;
}

}  // namespace

// Members are initialised in the order of their declaration, so pendingFile is set before pending
// is read from it. The this-> picks the member, because the parameter of the same name has been
// moved from.
DesktopStore::DesktopStore(std::filesystem::path pendingFile, std::map<std::string, double> prices,
                           std::string currency)
    : pendingFile(std::move(pendingFile)),
      prices(std::move(prices)),
      currency(std::move(currency)),
      pending(ReadPending(this->pendingFile)),
      self(std::make_shared<DesktopStore*>(this)) {}

DesktopStore::~DesktopStore() = default;

void DesktopStore::Initialize(std::vector<std::string> productIds, Listener newListener) {
    listener = std::move(newListener);
    initialized = false;
    products.clear();
    for (std::string& id : productIds) {
        // The price is looked up first, because the next line moves id away.
        const auto price = prices.find(id);
        products.push_back({std::move(id), price == prices.end() ? DefaultPrice : price->second, currency, true});
    }
    // Only the latest Initialize is answered. After two calls in a row the tickets are 1 and 2 and
    // generation is 2, so the first answer finds 1 != 2 and leaves without reporting.
    Later(self, [ticket = ++generation](DesktopStore& store) {
        if (ticket != store.generation) return;
        store.initialized = true;
        Invoke(store.listener.onInitialized, store.products);
        for (const StorePurchase& purchase : store.pending) Invoke(store.listener.onPurchase, purchase);
    });
}

void DesktopStore::Buy(const std::string& productId) {
    const auto product =
        std::find_if(products.begin(), products.end(), [&](const StoreProduct& p) { return p.id == productId; });
    if (!initialized) return Fail(productId, "the store is not initialised");
    if (product == products.end()) return Fail(productId, "no such product");
    if (!sheetHook) return Fail(productId, "no purchase sheet can be shown");
    auto answered = std::make_shared<bool>(false);
    // Wraps both of the sheet's callbacks around one shared flag. If Buy is pressed and then
    // Cancel, the first exchange returns false and runs Paid, the second returns true and does
    // nothing. The weak pointer lets a sheet outlive the store: its buttons then have no effect.
    const auto once = [weak = std::weak_ptr(self), answered](auto action) {
        return [weak, answered, action] {
            const auto store = weak.lock();
            if (!store || std::exchange(*answered, true)) return;
            action(**store);
        };
    };
    // The product is copied into the callbacks, because another Initialize may clear products
    // while the sheet is still open.
    sheetHook({*product, once([product = *product](DesktopStore& store) { store.Paid(product); }),
               once([id = product->id](DesktopStore& store) { store.Fail(id, "cancelled"); })});
}

void DesktopStore::Paid(const StoreProduct& product) {
    const std::string transaction = "desktop-" + RandomHex(12);
    const StorePurchase purchase{product.id, "desktop-receipt:" + transaction, transaction};
    pending.push_back(purchase);
    // Written before the purchase is announced, so that a game that ends in between finds it in
    // the file at the next start.
    Keep();
    Log::Info("Pretend purchase of {} for {} {}: no money is charged", product.id, product.price, product.currencyCode);
    Later(self, [purchase](DesktopStore& store) { Invoke(store.listener.onPurchase, purchase); });
}

void DesktopStore::Fail(std::string productId, std::string reason) {
    Later(self, [productId = std::move(productId), reason = std::move(reason)](DesktopStore& store) {
        Invoke(store.listener.onPurchaseFailed, productId, reason);
    });
}

void DesktopStore::Confirm(const StorePurchase& purchase) {
    // Matched by transaction, as one product may be pending twice. Confirming an unknown or
    // already confirmed purchase does nothing.
    const auto found = std::find_if(pending.begin(), pending.end(),
                                    [&](const StorePurchase& p) { return p.transactionId == purchase.transactionId; });
    if (found == pending.end()) return;
    pending.erase(found);
    Keep();
}

// Replaces the whole file with the current list; the member names must stay those that ReadPending
// looks for.
void DesktopStore::Keep() {
    Json list = Json::array();
    for (const StorePurchase& purchase : pending) {
        list.push_back({{"product_id", purchase.productId},
                        {"receipt", purchase.receipt},
                        {"transaction_id", purchase.transactionId}});
    }
    // dump is inside the try too, since it throws on text that is not valid UTF-8. After a failure
    // the purchase list in memory still stands, and the next Keep tries again with all of it.
    try {
        Files::WriteAtomically(pendingFile, list.dump(2) + "\n");
    } catch (const std::exception& failure) {
        Log::Warning("The pending purchases could not be kept: {}", failure.what());
    }
}

}  // namespace qv
