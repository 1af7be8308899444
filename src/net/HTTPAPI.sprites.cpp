/*
 * Fetches pictures by address and keeps each decoded one in a map, so later calls for that address
 * need no download. The map owns the sprites, and callers receive bare pointers into it.
 */
#include "net/HTTPAPI.h"

#include "engine/assets/SpriteStore.h"
#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "net/NetDevice.h"
#include "platform/Http.h"

namespace qv {

void HTTPAPI::DownloadSprite(const std::string& address, std::function<void(const Sprite*)> onComplete) {
    // A cached picture reaches onComplete before this method returns, so the caller must be ready
    // for it at once.
    if (const auto found = _downloadedSprites.find(address); found != _downloadedSprites.end()) {
        Invoke(onComplete, found->second.get());
        return;
    }
    Http* http = NetDevice::Current().http;
    if (!http) return;
    // The answer may come after the service has gone; the Ref lets the handler notice that and
    // stop.
    const Ref<HTTPAPI> self(this);
    http->DownloadImage(address, [self, address, onComplete = std::move(onComplete)](HttpResponse response) {
        HTTPAPI* api = self.Get();
        if (!response.ok || !api) return;
        // A download of the same address that finished first may be on screen already: it stays, and this one is
        // dropped undecoded.
        if (const auto found = api->_downloadedSprites.find(address); found != api->_downloadedSprites.end()) {
            Invoke(onComplete, static_cast<const Sprite*>(found->second.get()));
            return;
        }
        std::optional<Image> image = DecodeImage(response.body, MaxPictureSide);
        // Here the callback does run, with null. Nothing is cached, so the next call for this
        // address downloads again.
        if (!image) {
            Log::Warning("A downloaded picture of {} bytes cannot be used", response.body.size());
            Invoke(onComplete, static_cast<const Sprite*>(nullptr));
            return;
        }
        auto sprite = std::make_shared<Sprite>(SpriteStore::FromImage(std::move(*image), address));
        api->_downloadedSprites.emplace(address, sprite);
        Invoke(onComplete, static_cast<const Sprite*>(sprite.get()));
    });
}

}  // namespace qv
