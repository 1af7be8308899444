#pragma once

#include <optional>
#include <vector>

#include "engine/core/Clock.h"
#include "platform/Adverts.h"

namespace qv {

/// What the UI draws while a pretend advert plays: a card that the player may close before its time is up.
struct AdvertCardHooks {
    /// The card appears for `length`; `close` ends it early, without the reward.
    std::function<void(const std::string& placement, Seconds length, Callback close)> show;
    /// The card goes, whether its time ran out or it was closed.
    Callback hide;
};

/// Adverts on the desktop: a video "loads" in `loadTime` and "plays" as a card for `length`, timed by the game's
/// clock. Tracking is on only when an advertising identifier is given.
class DesktopAdverts final : public Adverts {
public:
    explicit DesktopAdverts(std::string advertisingId = {}, Seconds loadTime = 0.5s, Seconds length = 5s);

    void SetCardHooks(AdvertCardHooks hooks) { cardHooks = std::move(hooks); }
    bool IsCardShowing() const { return cardEndsAtMs.has_value(); }
    Seconds CardTimeLeft() const;
    /// What the card's close button does.
    void CloseCard();

    void Start(const AdvertConfig& config, Handlers handlers) override;
    void Load() override;
    bool IsReady() const override { return ready; }
    void Show(std::string placement) override;
    void ReportPurchase(std::string receipt, double price, std::string currencyCode) override;
    void RequestAdvertisingId(std::function<void(AdvertisingId)> onAnswer) override;
    void Poll() override;

private:
    void EndCard(const Callback& event);

    std::string advertisingId;
    Seconds loadTime, length;
    AdvertCardHooks cardHooks;
    Handlers handlers;
    std::optional<double> readyAtMs;
    std::optional<double> cardEndsAtMs;
    bool ready = false;
    /// Events for the next `Poll`, so that none runs inside the call that caused it.
    std::vector<Callback> due;
};

}  // namespace qv
