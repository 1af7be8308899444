// One downloaded picture, any bytes, through the decoding and the sprite making that a download does.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/assets/SpriteStore.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Textures.h"
#include "net/HTTPAPI.h"
#include "tests/fuzz/FuzzStage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qv::fuzz::Stage::Get();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::optional<qv::Image> image = qv::DecodeImage(bytes, qv::HTTPAPI::MaxPictureSide);
    if (!image) return 0;
    if (image->width > qv::HTTPAPI::MaxPictureSide || image->height > qv::HTTPAPI::MaxPictureSide) __builtin_trap();
    const qv::Sprite sprite = qv::SpriteStore::FromImage(std::move(*image), "picture");
    // The game keeps its pictures for the run; here each would be a texture more, until the run ran out of memory.
    qv::Textures::Release(sprite.texture);
    qv::Textures::TakeReleased();
    return 0;
}
