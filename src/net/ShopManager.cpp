#include "net/ShopManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/ParseJson.h"
#include "engine/tween/Tweens.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/QVConstants.h"
#include "model/UserDataManager.h"
#include "net/NetDevice.h"
#include "net/NetTexts.h"
#include "net/NetworkManager.h"
#include "net/WSAPI.h"
#include "platform/Adverts.h"
#include "platform/Attribution.h"
#include "platform/Currency.h"
#include "platform/SocialNetwork.h"

namespace qv {

using QVConstants::NotifType;

namespace {

// The receipt fields of an Android purchase: the store's JSON holds a text that holds another.
struct AndroidReceipt {
    std::string orderId;
    std::string purchaseToken;
};

std::optional<Json> ParseText(const Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key) || !object[key].is_string()) return std::nullopt;
    Json inner = ParseJson(object[key].get<std::string>());
    if (inner.is_discarded()) return std::nullopt;
    return inner;
}

AndroidReceipt ReadAndroidReceipt(const std::string& receipt) {
    const Json outer = ParseJson(receipt);
    if (outer.is_discarded()) return {};
    const auto payload = ParseText(outer, "Payload");
    const auto json = payload ? ParseText(*payload, "json") : std::nullopt;
    if (!json || !json->is_object()) return {};
    return {json->value("orderId", ""), json->value("purchaseToken", "")};
}

bool SamePurchase(const StorePurchase& a, const StorePurchase& b) {
    return a.productId == b.productId && a.transactionId == b.transactionId && a.receipt == b.receipt;
}

}  // namespace

bool ShopManager::IsFinalError(const std::string& error) {
    return error == "cancelled" || error == "already_validated" || error == "invalid_purchase";
}

std::string ShopManager::TryGetCurrencySymbol(const std::string& isoCode) {
    return CurrencySymbol(isoCode);
}

std::string ShopManager::FormatPrice(double price) {
    std::string text = fmt::format("{:.2f}", std::round(price * 100) / 100);
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return text;
}

void ShopManager::Awake() {
    subscribeNotification(NotifType::ProfileReceived, &ShopManager::CheckForPurchaseComplete);
    subscribeNotification(NotifType::IapSuccessfull, &ShopManager::PurchasedSuccessfully);
    subscribeNotification(NotifType::IapFailed, &ShopManager::PurchaseFailed);
    // The answers of an earlier connection never come: on this one the receipt has yet to be handed off.
    subscribeNotification(NotifType::SocketConnected, [this](const Notification&) { handedOff = false; });
}

Store* ShopManager::TheStore() const {
    return NetDevice::Current().store;
}

bool ShopManager::IsInitialized() const {
    return initialized && TheStore() != nullptr;
}

void ShopManager::LoadIapProducsts(Callback onInitialize) {
    _initialized = std::move(onInitialize);
    initialized = false;
    storeProducts.clear();
    InitializePurchasing();
}

void ShopManager::InitializePurchasing() {
    Store* store = TheStore();
    UserDataManager* data = UserDataManager::Instance();
    if (!store || !data || !data->Products()) return OnInitializeFailed("no store or no products");
    std::vector<std::string> ids;
    for (const QVProductData& product : data->Products()->Products)
        if (product.Currency == QVConstants::Currency::iap) ids.push_back(product.ProductId);
    const Ref<ShopManager> self(this);
    Store::Listener listener;
    listener.onInitialized = [self](std::vector<StoreProduct> products) {
        if (ShopManager* shop = self.Get()) shop->OnInitialized(std::move(products));
    };
    listener.onInitializeFailed = [self](std::string reason) {
        if (ShopManager* shop = self.Get()) shop->OnInitializeFailed(reason);
    };
    listener.onPurchase = [self](StorePurchase purchase) {
        if (ShopManager* shop = self.Get()) shop->ProcessPurchase(std::move(purchase));
    };
    listener.onPurchaseFailed = [self](std::string productId, std::string reason) {
        if (ShopManager* shop = self.Get()) shop->OnPurchaseFailed(productId, reason);
    };
    store->Initialize(std::move(ids), std::move(listener));
}

void ShopManager::OnInitialized(std::vector<StoreProduct> products) {
    initialized = true;
    storeProducts = std::move(products);
    BindQVProductsData();
}

void ShopManager::OnInitializeFailed(const std::string& reason) {
    Log::Info("The store did not start: {}", reason);
    Invoke(_initialized);
}

void ShopManager::BindQVProductsData() {
    std::string symbol;
    UserDataManager* data = UserDataManager::Instance();
    for (const StoreProduct& product : storeProducts) {
        if (symbol.empty()) symbol = TryGetCurrencySymbol(product.currencyCode);
        QVProductData* held = data && data->Products() ? data->Products()->Find(product.id) : nullptr;
        if (!held) continue;
        // Shown as the player's culture writes it; the server is told the price with a point.
        std::string shown = FormatPrice(product.price);
        std::replace(shown.begin(), shown.end(), '.', QVConstants::DecimalSeparator());
        held->SetIapData(symbol, std::move(shown));
    }
    Invoke(_initialized);
}

const StoreProduct* ShopManager::FindStoreProduct(const std::string& productId) const {
    for (const StoreProduct& product : storeProducts)
        if (product.id == productId) return &product;
    return nullptr;
}

void ShopManager::BuyItemWithId(const std::string& productId) {
    UserDataManager* data = UserDataManager::Instance();
    if (!IsInitialized() || !data || !data->Products() || !data->Products()->Find(productId)) return;
    // Answers carry no id: a second purchase could be settled by the first one's answer, so it waits until the
    // first is granted, and the player hears that something is on its way.
    if (IsPending()) {
        Log::Info("A paid purchase still waits for the server; {} is not started", productId);
        NotificationCenter::Post(this, NotifType::ShowAlertPopup, NetTexts::UnknownErrorAlert());
        return;
    }
    const StoreProduct* product = FindStoreProduct(productId);
    // An earlier product that was never paid is forgotten either way, so that it cannot claim another's payment.
    _attemptedPurchase = false;
    if (!product) {
        _lastPurchasedProduct.reset();
        return HoldNextWaiting();
    }
    _lastPurchasedProduct = *product;
    NotificationCenter::Post(this, NotifType::ShowMainLoadingLayout);
    After(*this, 0.3s, [this] { BuyProduct(); });
}

void ShopManager::BuyProduct() {
    if (!IsInitialized()) return;
    // A payment the store reported meanwhile is held now and goes to the server first.
    if (IsPending()) return NotificationCenter::Post(this, NotifType::HideMainLoadingLayout);
    if (_lastPurchasedProduct && _lastPurchasedProduct->available) {
        _attemptedPurchase = true;
        _purchaseSuccessful = false;
        handedOff = false;
        paidPurchase.reset();
        if (NetworkManager* watch = NetworkManager::Instance()) watch->DisconnectForShop = true;
        TheStore()->Buy(_lastPurchasedProduct->id);
        return;
    }
    _attemptedPurchase = false;
    _lastPurchasedProduct.reset();
    NotificationCenter::Post(this, NotifType::HideMainLoadingLayout);
}

void ShopManager::ProcessPurchase(StorePurchase purchase) {
    if (!paidPurchase || !SamePurchase(*paidPurchase, purchase)) {
        const bool reportedAgain = std::any_of(waiting.begin(), waiting.end(),
                                               [&](const StorePurchase& w) { return SamePurchase(w, purchase); });
        if (reportedAgain) return;
        // Another payment than the one held stays with the store until its own turn.
        if (paidPurchase || (_lastPurchasedProduct && _lastPurchasedProduct->id != purchase.productId)) {
            waiting.push_back(std::move(purchase));
            return;
        }
        Hold(std::move(purchase));
    }
    // The store's sheet is done with: a loss of the socket from now on is a real one.
    EndShopDisconnect();
    const WSAPI* ws = WSAPI::Instance();
    if (ws && ws->LoggedIn) HandOff();
}

void ShopManager::Hold(StorePurchase purchase) {
    if (!_lastPurchasedProduct || _lastPurchasedProduct->id != purchase.productId) {
        const StoreProduct* product = FindStoreProduct(purchase.productId);
        _lastPurchasedProduct = product ? *product : StoreProduct{purchase.productId, 0, "", true};
    }
    _attemptedPurchase = true;
    _purchaseSuccessful = true;
    handedOff = false;
    paidPurchase = std::move(purchase);
}

void ShopManager::HoldNextWaiting() {
    if (_lastPurchasedProduct || waiting.empty()) return;
    StorePurchase next = std::move(waiting.front());
    waiting.pop_front();
    Hold(std::move(next));
    HandOff();
}

void ShopManager::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    Log::Debug("Purchase FAILED");
    Log::Info("The store's purchase of {} failed: {}", productId, reason);
    NotificationCenter::Post(this, NotifType::HideMainLoadingLayout);
    EndShopDisconnect();
    // Nothing was paid: the product is forgotten, so that a later report of another payment is not left aside.
    if (paidPurchase) return;
    _lastPurchasedProduct.reset();
    _attemptedPurchase = false;
    HoldNextWaiting();
}

void ShopManager::CheckForPurchaseComplete(const Notification&) {
    if (!IsPending() || !paidPurchase) return;
    EndShopDisconnect();
    HandOff();
}

void ShopManager::HandOff() {
    WSAPI* ws = WSAPI::Instance();
    if (!IsPending() || !paidPurchase || handedOff || !ws || !ws->LoggedIn) return;
    // An earlier receipt's answer may still come on this socket, and answers carry no id: this one goes once that has
    // come, or on the next connection.
    if (ws->ReceiptAnswersDue() > 0) return;
    const NetDevice& device = NetDevice::Current();
    const StoreProduct& product = *_lastPurchasedProduct;
    std::string store = device.ios ? "ios" : "android";
    std::string receipt = paidPurchase->receipt;
    std::string transaction;
    if (device.android) {
        const AndroidReceipt read = ReadAndroidReceipt(paidPurchase->receipt);
        receipt = read.purchaseToken;
        transaction = read.orderId;
    } else if (device.ios) {
        transaction = paidPurchase->transactionId;
    }
    ws->Purchase(product.id, store, receipt, transaction, product.currencyCode, FormatPrice(product.price));
    handedOff = true;
    if (device.adverts && (device.android || device.ios))
        device.adverts->ReportPurchase(device.android ? paidPurchase->receipt : transaction, product.price,
                                       product.currencyCode);
    if (device.attribution)
        device.attribution->TrackPurchase(device.purchaseEventId, transaction, product.price, product.currencyCode);
    if (device.social) device.social->LogPurchase(product.price, product.currencyCode, {{"productId", product.id}});
}

void ShopManager::PurchasedSuccessfully(const Notification& notification) {
    // Only the answer to this purchase's own hand-off completes it.
    const std::string* productId = std::any_cast<std::string>(&notification.Data);
    if (!handedOff || !_lastPurchasedProduct || !productId || *productId != _lastPurchasedProduct->id) return;
    NotificationCenter::Post(this, NotifType::HideMainLoadingLayout);
    ConfirmAndClear();
}

void ShopManager::PurchaseFailed(const Notification& notification) {
    // Only the answer to the held purchase's own hand-off settles it.
    if (!handedOff) return;
    handedOff = false;
    NotificationCenter::Post(this, NotifType::HideMainLoadingLayout);
    const std::string* error = std::any_cast<std::string>(&notification.Data);
    if (error && IsFinalError(*error)) return ConfirmAndClear();
    NotificationCenter::Post(this, NotifType::ShowAlertPopup, NetTexts::UnknownErrorAlert());
}

void ShopManager::ConfirmAndClear() {
    if (paidPurchase)
        if (Store* store = TheStore()) store->Confirm(*paidPurchase);
    paidPurchase.reset();
    _lastPurchasedProduct.reset();
    _attemptedPurchase = false;
    _purchaseSuccessful = false;
    handedOff = false;
    HoldNextWaiting();
}

void ShopManager::EndShopDisconnect() {
    NetworkManager* watch = NetworkManager::Instance();
    if (!watch || !watch->DisconnectForShop) return;
    watch->DisconnectForShop = false;
    const WSAPI* ws = WSAPI::Instance();
    // The socket went while the store's sheet was up and the loss was kept quiet: say it now.
    if (ws && !ws->isConnected && !watch->IsActive()) watch->ReportOffline();
}

}  // namespace qv
