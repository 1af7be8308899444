#include "engine/assets/SpriteStore.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace qv {

struct SpriteStore::State {
    std::filesystem::path folder;
    std::unordered_map<std::string, Sprite> placeholders;
    std::vector<std::string> missing;
};

SpriteStore& SpriteStore::Instance() {
    static SpriteStore store(Resources::PathOf("sprites"));
    return store;
}

SpriteStore::SpriteStore(std::filesystem::path folder) : state(std::make_unique<State>()) {
    state->folder = std::move(folder);
}

SpriteStore::~SpriteStore() = default;

const Sprite* SpriteStore::Find(std::string_view name) {
    const auto found = state->placeholders.find(std::string(name));
    if (found != state->placeholders.end()) return &found->second;
    Log::Error("No sprite {}", name);
    state->missing.emplace_back(name);
    Sprite& sprite = state->placeholders[std::string(name)];
    sprite.name = name;
    return &sprite;
}

bool SpriteStore::Contains(std::string_view) const {
    return false;
}
bool SpriteStore::LoadGroup(std::string_view) {
    return false;
}
void SpriteStore::LoadGroupLater(std::string, std::function<void(bool)> done) {
    done(false);
}
bool SpriteStore::ReleaseGroup(std::string_view) {
    return false;
}
bool SpriteStore::IsLoaded(std::string_view) const {
    return false;
}
const std::vector<std::string>& SpriteStore::MissingNames() const {
    return state->missing;
}
int SpriteStore::AtlasCount() const {
    return 0;
}

}  // namespace qv
