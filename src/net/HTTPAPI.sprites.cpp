#include "net/HTTPAPI.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/SpriteStore.h"
#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "net/NetDevice.h"
#include "platform/Http.h"

namespace qv {
namespace {

// The image reader takes files only, so the bytes pass through one that lives for the decoding alone.
std::optional<Image> DecodeImage(const std::string& bytes) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path file = fs::temp_directory_path(error) /
                          fmt::format("quorvex-picture-{}-{}", static_cast<const void*>(&bytes), bytes.size());
    if (error) return std::nullopt;
    {
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return std::nullopt;
    }
    std::optional<Image> image = ReadImage(file);
    fs::remove(file, error);
    return image;
}

}  // namespace

void HTTPAPI::DownloadSprite(const std::string& address, std::function<void(const Sprite*)> onComplete) {
    if (const auto found = _downloadedSprites.find(address); found != _downloadedSprites.end()) {
        Invoke(onComplete, found->second.get());
        return;
    }
    Http* http = NetDevice::Current().http;
    if (!http) return;
    const Ref<HTTPAPI> self(this);
    http->DownloadImage(address, [self, address, onComplete = std::move(onComplete)](HttpResponse response) {
        HTTPAPI* api = self.Get();
        if (!response.ok || !api) return;
        std::optional<Image> image = DecodeImage(response.body);
        if (!image || image->width <= 0 || image->height <= 0) {
            Log::Warning("A downloaded picture of {} bytes cannot be read", response.body.size());
            Invoke(onComplete, static_cast<const Sprite*>(nullptr));
            return;
        }
        auto sprite = std::make_shared<Sprite>(SpriteStore::FromImage(std::move(*image), address));
        api->_downloadedSprites[address] = sprite;
        Invoke(onComplete, static_cast<const Sprite*>(sprite.get()));
    });
}

}  // namespace qv
