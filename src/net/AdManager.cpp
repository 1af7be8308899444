/*
 * Passes requests for rewarded videos to the device's advert service and the service's events back
 * to the subscribed callbacks. Init connects the two; after that a screen subscribes, asks for a
 * video and unsubscribes when done. If no video is ready, showAfterLoad links the request to the
 * later load event. Without a service the requests do nothing.
 */
#include "net/AdManager.h"

#include "engine/core/Log.h"
#include "net/NetDevice.h"

namespace qv {

Adverts* AdManager::Service() const {
    return NetDevice::Current().adverts;
}

void AdManager::Init() {
    Adverts* service = Service();
    if (!service) return;
    // The handlers hold a Ref rather than this, so an event that comes after the manager has gone
    // is dropped.
    const Ref<AdManager> self(this);
    Adverts::Handlers handlers;
    handlers.onReady = [self](std::string network, double ecpm) {
        if (AdManager* ads = self.Get()) ads->DidRewardedVideoLoad(network, ecpm);
    };
    handlers.onDismissed = [self] {
        if (AdManager* ads = self.Get()) ads->DidDismissRewardedVideo();
    };
    handlers.onCompleted = [self] {
        if (AdManager* ads = self.Get()) ads->DidCompleteRewardedVideo();
    };
    handlers.onFailedToShow = [self] {
        if (AdManager* ads = self.Get()) ads->DidFailToShowRewardedVideo();
    };
    service->Start(Config, std::move(handlers));
}

void AdManager::LoadVideo() {
    if (Adverts* service = Service()) service->Load();
}

void AdManager::ShowVideo(const std::string& placement) {
    Adverts* service = Service();
    if (!service) return;
    if (service->IsReady()) {
        showAfterLoad = false;
        service->Show(placement);
        return;
    }
    // Set before Load, so that a load event raised during that call already finds it. The video is
    // not shown from here: OnRewardedVideoLoaded runs, and its subscriber has to call ShowVideo
    // again, which clears the flag.
    showAfterLoad = true;
    service->Load();
}

void AdManager::SubscribeToRewarded(Callback onShown, Callback onDismissed, Callback onLoaded) {
    OnVideoShown = std::move(onShown);
    OnVideoDismissed = std::move(onDismissed);
    OnRewardedVideoLoaded = std::move(onLoaded);
}

void AdManager::UnSubscribeAll() {
    OnVideoShown = {};
    OnVideoDismissed = {};
    OnRewardedVideoLoaded = {};
    showAfterLoad = false;
}

// More than a query: each call also asks the service to load.
bool AdManager::IsVideoReady() {
    Adverts* service = Service();
    if (!service) return false;
    service->Load();
    return service->IsReady();
}

void AdManager::DidRewardedVideoLoad(const std::string& network, double ecpm) {
    Log::Debug("Rewarded video loaded from {} at {}", network, ecpm);
    // Loads begun by LoadVideo or IsVideoReady stay unreported unless a ShowVideo call is waiting.
    if (OnRewardedVideoLoaded && showAfterLoad) OnRewardedVideoLoaded();
}

void AdManager::DidDismissRewardedVideo() {
    Invoke(OnVideoDismissed);
}

void AdManager::DidCompleteRewardedVideo() {
    Invoke(OnVideoShown);
}

// Reported as a dismissal, so a waiting screen gets an end to its wait but no reward callback.
void AdManager::DidFailToShowRewardedVideo() {
    Invoke(OnVideoDismissed);
}

}  // namespace qv
