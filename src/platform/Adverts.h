#pragma once

#include <functional>
#include <string>

#include "engine/core/Callback.h"

namespace qv {

/// The identifiers of the advert service, from the settings.
struct AdvertConfig {
    std::string appId;
    std::string rewardedZoneId;
    std::string interstitialZoneId;
};

struct AdvertisingId {
    std::string id;
    bool trackingEnabled = false;
    /// Empty unless the request failed.
    std::string error;
};

/// The rewarded-video advert service. Its events come on the main thread, from `Poll`.
class Adverts {
public:
    struct Handlers {
        std::function<void(std::string network, double ecpm)> onReady;
        /// Closed before the end: no reward.
        Callback onDismissed;
        /// Watched to the end: the reward is due.
        Callback onCompleted;
        Callback onFailedToShow;
    };

    virtual ~Adverts() = default;

    virtual void Start(const AdvertConfig& config, Handlers handlers) = 0;
    /// `onReady` follows once a video has loaded.
    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    /// Shows the loaded video; `onFailedToShow` when none is ready.
    virtual void Show(std::string placement) = 0;
    /// Tells the service of a store purchase.
    virtual void ReportPurchase(std::string receipt, double price, std::string currencyCode) = 0;
    /// Answers in a later `Poll`.
    virtual void RequestAdvertisingId(std::function<void(AdvertisingId)> onAnswer) = 0;

    /// Once a frame on the main thread.
    virtual void Poll() = 0;
};

}  // namespace qv
