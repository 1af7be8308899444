/*
 * Plays pretend adverts by comparing deadlines with the clock. Load sets the time at which Poll
 * marks an advert ready, Show uses that advert up and sets the card's end, and the card goes
 * through CloseCard or when Poll finds its time over. Handlers are reached through a queue that
 * Poll empties, so nothing is reported unless Poll keeps being called.
 */
#include "platform/DesktopAdverts.h"

#include <algorithm>

#include "engine/core/Guarded.h"

namespace qv {
namespace {

double Ms(Seconds span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

}  // namespace

DesktopAdverts::DesktopAdverts(std::string advertisingId, Seconds loadTime, Seconds length)
    : advertisingId(std::move(advertisingId)), loadTime(loadTime), length(length) {}

void DesktopAdverts::Start(const AdvertConfig& config, Handlers newHandlers) {
    handlers = std::move(newHandlers);
    Log::Info("Pretend adverts started for application {} (rewarded zone {})", config.appId, config.rewardedZoneId);
}

void DesktopAdverts::Load() {
    // One advert is held at a time, so a call while one is loading or ready changes nothing. A
    // showing card does not stop the next from loading.
    if (ready || readyAtMs) return;
    readyAtMs = Clock::UnixMs() + Ms(loadTime);
}

void DesktopAdverts::Show(std::string placement) {
    // A refusal leaves ready alone: an advert loaded behind a showing card can still be shown
    // later.
    if (!ready || IsCardShowing()) {
        due.push_back([this] { Invoke(handlers.onFailedToShow); });
        return;
    }
    ready = false;
    cardEndsAtMs = Clock::UnixMs() + Ms(length);
    if (cardHooks.show) {
        Guarded("The advert card", [&] { cardHooks.show(placement, length, [this] { CloseCard(); }); });
    }
}

Seconds DesktopAdverts::CardTimeLeft() const {
    if (!cardEndsAtMs) return Seconds(0);
    const Seconds left = std::chrono::duration<double, std::milli>(*cardEndsAtMs - Clock::UnixMs());
    return std::max(Seconds(0), left);
}

void DesktopAdverts::CloseCard() {
    if (IsCardShowing()) EndCard(handlers.onDismissed);
}

void DesktopAdverts::EndCard(const Callback& event) {
    // Cleared before the hook runs, so a hook that calls CloseCard finds no card to end twice.
    cardEndsAtMs.reset();
    if (cardHooks.hide) Guarded("The advert card", cardHooks.hide);
    due.push_back([event] { Invoke(event); });
}

void DesktopAdverts::ReportPurchase(std::string receipt, double price, std::string currencyCode) {
    Log::Info("Pretend adverts told of a purchase of {} {} ({} bytes of receipt)", price, currencyCode, receipt.size());
}

void DesktopAdverts::RequestAdvertisingId(std::function<void(AdvertisingId)> onAnswer) {
    due.push_back([this, onAnswer = std::move(onAnswer)] {
        Invoke(onAnswer, AdvertisingId{advertisingId, !advertisingId.empty(), ""});
    });
}

void DesktopAdverts::Poll() {
    const double now = Clock::UnixMs();
    if (readyAtMs && now >= *readyAtMs) {
        readyAtMs.reset();
        ready = true;
        due.push_back([this] { Invoke(handlers.onReady, std::string("desktop"), 0.0); });
    }
    if (cardEndsAtMs && now >= *cardEndsAtMs) EndCard(handlers.onCompleted);
    // The queue is emptied before its events run, so what a handler adds by calling Show waits for
    // the next Poll.
    for (const Callback& event : std::exchange(due, {})) Guarded("An advert handler", event);
}

}  // namespace qv
