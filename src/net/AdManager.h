#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "frame/QVSingleton.h"
#include "platform/Adverts.h"

namespace qv {

/// The rewarded videos: starts the advert service once, loads and shows videos, and hands the service's events to
/// the one screen that waits for a video. Main thread only.
class AdManager : public QVSingleton<AdManager> {
public:
    Callback OnVideoShown;
    Callback OnVideoDismissed;
    Callback OnRewardedVideoLoaded;
    bool showAfterLoad = false;

    /// The service's identifiers, from the settings; set before `Init`.
    static inline AdvertConfig Config;

    void Init();
    void LoadVideo();
    /// Shows a ready video; otherwise asks for one and waits for it.
    void ShowVideo(const std::string& placement);
    void SubscribeToRewarded(Callback onShown, Callback onDismissed, Callback onLoaded);
    void UnSubscribeAll();
    bool IsVideoReady();

    void DidRewardedVideoLoad(const std::string& network, double ecpm);
    void DidDismissRewardedVideo();
    void DidCompleteRewardedVideo();
    void DidFailToShowRewardedVideo();

private:
    Adverts* Service() const;
};

}  // namespace qv
