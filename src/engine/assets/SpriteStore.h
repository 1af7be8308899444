#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Textures.h"

namespace qv {

/// The baked sprites by name ("<group>/<name>"), read from an index of their PNG files. A group is packed into atlases
/// when one of its sprites is first wanted, or when it is loaded on purpose, and stays until released. Main thread
/// only.
class SpriteStore {
public:
    /// The store of the baked assets, `<exe>/../assets/sprites`.
    static SpriteStore& Instance();

    /// Reads `folder`/index.json; the files it names are relative to `folder`. A missing or broken index is logged.
    explicit SpriteStore(std::filesystem::path folder);
    ~SpriteStore();
    SpriteStore(const SpriteStore&) = delete;
    SpriteStore& operator=(const SpriteStore&) = delete;

    /// The sprite, loading its group if need be. An unknown name is logged once and gives a magenta placeholder.
    const Sprite* Find(std::string_view name);
    bool Contains(std::string_view name) const;

    /// Packs a group now. False when no sprite of the index is in it.
    bool LoadGroup(std::string_view group);
    /// Packs a group in a later frame, then calls `done` with the result.
    void LoadGroupLater(std::string group, std::function<void(bool)> done);
    /// Frees a group's atlases; its sprites load again when next wanted. False when it was not loaded.
    bool ReleaseGroup(std::string_view group);
    bool IsLoaded(std::string_view group) const;

    /// Names asked for that the index lacks, for the tour to fail on.
    const std::vector<std::string>& MissingNames() const;
    /// Atlas textures alive, for tests and figures.
    int AtlasCount() const;

    /// A sprite of its own texture, for a picture made or downloaded at run time. Release its texture when done.
    static Sprite FromImage(Image image, std::string name);

private:
    struct State;
    void Pack(std::string_view group);

    std::shared_ptr<State> state;
};

}  // namespace qv
