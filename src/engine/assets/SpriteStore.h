#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Textures.h"

namespace qv {

class SpriteStore;
struct SpritePages;

/// A hold on a sprite group: the group stays packed while any lease of it lives, and its atlases are freed when the
/// last one ends. Backgrounds and an arena's art are leased by what shows them, so they go when it goes. Moves, never
/// copies; an empty lease holds nothing.
class SpriteLease {
public:
    SpriteLease() = default;
    ~SpriteLease() { Release(); }
    SpriteLease(SpriteLease&& other) noexcept;
    SpriteLease& operator=(SpriteLease&& other) noexcept;
    SpriteLease(const SpriteLease&) = delete;
    SpriteLease& operator=(const SpriteLease&) = delete;

    /// Ends the hold now; the group goes if this was its last lease.
    void Release();
    bool Holds() const { return !group.empty(); }
    const std::string& Group() const { return group; }

private:
    friend class SpriteStore;
    struct SpritePages;
    struct Owner;
    SpriteLease(std::weak_ptr<Owner> owner, std::string group) : owner(std::move(owner)), group(std::move(group)) {}

    std::weak_ptr<Owner> owner;
    std::string group;
};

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
    /// The same without loading its group, for art that shows only while leased: it draws as the placeholder until
    /// its group is loaded.
    const Sprite* FindUnloaded(std::string_view name);
    bool Contains(std::string_view name) const;

    /// Packs a group now. False when no sprite of the index is in it.
    bool LoadGroup(std::string_view group);
    /// Packs a group in a later frame, then calls `done` with the result.
    void LoadGroupLater(std::string group, std::function<void(bool)> done);
    /// Frees a group's atlases; its sprites load again when next wanted. False when it was not loaded, or is leased.
    bool ReleaseGroup(std::string_view group);
    /// Packs a group now and holds it until the lease ends. An unknown group is logged and gives an empty lease.
    SpriteLease Lease(std::string_view group);
    /// Leases alive of a group.
    int LeaseCount(std::string_view group) const;
    bool IsLoaded(std::string_view group) const;

    /// Names asked for that the index lacks, for the tour to fail on.
    const std::vector<std::string>& MissingNames() const;
    /// Atlas textures alive, for tests and figures.
    int AtlasCount() const;
    /// A sprite's picture as its atlas holds it, read again from its file: atlases may keep their pixels only in the
    /// window. None for an unknown name or an unreadable file.
    std::optional<Image> Pixels(std::string_view name) const;

    /// Packs every group for the window's pixels as they are now and writes the pages into `folder`, for the game to
    /// load ready. False, logged, when one could not be written.
    bool Bake(const std::filesystem::path& folder) const;

    /// A sprite of its own texture, for a picture made or downloaded at run time. Release its texture when done.
    static Sprite FromImage(Image image, std::string name);

private:
    friend class SpriteLease;
    struct State;
    void Pack(std::string_view group);
    SpritePages PackAnew(const std::string& group) const;
    void Unpack(std::string_view group);

    std::shared_ptr<State> state;
    /// What a lease reaches the store through; it goes with the store, so a lease that outlives it does nothing.
    std::shared_ptr<SpriteLease::Owner> owner;
};

}  // namespace qv
