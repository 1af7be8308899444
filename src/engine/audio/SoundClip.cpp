#include "engine/audio/SoundClip.h"

namespace qv {

std::shared_ptr<SoundClip> SoundClip::Load(std::string_view) {
    return nullptr;
}
std::shared_ptr<SoundClip> SoundClip::LoadFile(const std::filesystem::path&) {
    return nullptr;
}
void SoundClip::LoadLater(std::string, std::function<void(std::shared_ptr<SoundClip>)> done) {
    done(nullptr);
}
SoundClip::SoundClip(std::string name, unsigned buffer, float seconds)
    : name(std::move(name)), buffer(buffer), seconds(seconds) {}
SoundClip::~SoundClip() = default;

}  // namespace qv
