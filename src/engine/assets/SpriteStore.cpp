/*
 * Keeps the sprites named by a JSON index and loads their pictures one group at a time into atlas
 * textures. Finding a sprite loads its group on demand, a lease keeps a group loaded until the
 * last one is released, and Pack and Unpack do the actual loading and freeing. Both change the
 * Sprite objects in place, so a pointer from Find stays valid and shows the placeholder whenever
 * its group is not loaded. Pack prefers pages baked for the current pixel scale and otherwise
 * decodes and packs the picture files.
 */
#include "engine/assets/SpriteStore.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <utility>

#include "engine/assets/SpritePages.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Display.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Workers.h"

namespace qv {
namespace {

struct Entry {
    Sprite sprite;
    std::string file;
    std::string group;
};

// A group's names are filled once from the index, while `loaded` and `atlases` change together in
// Pack and Unpack. `leases` counts the leases not yet released; ReleaseGroup refuses to free the
// group while it is above zero.
struct Group {
    bool loaded = false;
    int leases = 0;
    std::vector<std::string> names;
    std::vector<TextureId> atlases;
};

// Made once, at first use, and shared by all sprites without a picture. It belongs to no group's
// atlases, so freeing a group leaves it alone.
TextureId PlaceholderTexture() {
    static const TextureId texture = [] {
        Image image(4, 4);
        for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
            image.pixels[i] = image.pixels[i + 2] = image.pixels[i + 3] = 0xff;
        }
        return Textures::Create(std::move(image));
    }();
    return texture;
}

/// The picture of a sprite, averaged down to the window's pixels when it is far finer than the window shows it.
std::optional<Image> ReadPicture(const std::filesystem::path& folder, const Entry& entry) {
    auto image = ReadImage(folder / entry.file);
    // An unreadable or empty picture is logged and left out, and its sprite keeps the placeholder.
    // The test also protects the division by the width below.
    if (!image || image->width == 0 || image->height == 0) {
        Log::Error("The sprite {} has no picture {}", entry.sprite.name, entry.file);
        return std::nullopt;
    }
    // Window pixels per picture pixel. A sprite 100 wide at a pixel scale of 0.5 with a picture
    // 200 wide gives 0.25, so the picture is shrunk to 50. The same factor serves the height, and
    // rounding up keeps a thin picture from vanishing.
    const float fineness = Display::PixelScale() * entry.sprite.size.x / float(image->width);
    if (fineness < 0.75f) {
        return Shrunk(*image, int(std::ceil(image->width * fineness)), int(std::ceil(image->height * fineness)));
    }
    return image;
}

/// Decoding the files is most of a group's load: a few threads share it, and the order stays that of `entries`.
std::vector<std::pair<Entry*, std::optional<Image>>> ReadPictures(const std::filesystem::path& folder,
                                                                  const std::vector<Entry*>& entries) {
    std::vector<std::pair<Entry*, std::optional<Image>>> pictures;
    // All slots exist before the workers start, so the vector does not grow under them and each
    // job writes only to its own slot.
    for (Entry* entry : entries) pictures.emplace_back(entry, std::nullopt);
    RunOnWorkers(pictures.size(), [&](std::size_t i) { pictures[i].second = ReadPicture(folder, *pictures[i].first); });
    return pictures;
}

}  // namespace

struct SpriteStore::State {
    std::filesystem::path folder;
    // A map keeps its elements in place when others are added, which the sprite pointers handed
    // out by Find depend on. The transparent comparison lets the lookups take a string_view
    // without building a string.
    std::map<std::string, Entry, std::less<>> entries;
    std::map<std::string, Group, std::less<>> groups;
    std::map<std::string, Sprite, std::less<>> placeholders;
    std::vector<std::string> missing;

    void ReadIndex() {
        const auto path = folder / "index.json";
        std::ifstream file(path);
        if (!file) return Log::Error("No sprite index at {}", path.string());
        // Parsing without exceptions turns broken text into a discarded value, which is not an
        // array, so the next check catches it too.
        const Json index = Json::parse(file, nullptr, false);
        if (!index.is_array()) return Log::Error("The sprite index {} is broken", path.string());
        // A broken entry costs only its own sprite.
        for (const auto& item : index) {
            try {
                Add(item);
            } catch (const std::exception& failure) {
                Log::Error("A sprite of {} is broken: {}", path.string(), failure.what());
            }
        }
    }

    // Everything that can throw on bad JSON is read before the group and entry lists are touched,
    // so a broken item leaves nothing half added.
    void Add(const Json& item) {
        Entry entry;
        entry.sprite.name = item.at("name").get<std::string>();
        entry.file = item.at("file").get<std::string>();
        const auto slash = entry.sprite.name.find('/');
        // Without a group of its own, a sprite belongs to the part of its name before the first
        // slash: "skins/bar_1" goes to "skins".
        entry.group = item.value("group", slash == std::string::npos ? "" : entry.sprite.name.substr(0, slash));
        entry.sprite.size = {item.at("width").get<float>(), item.at("height").get<float>()};
        if (const auto border = item.find("border"); border != item.end() && border->size() == 4) {
            entry.sprite.border = {(*border)[0], (*border)[1], (*border)[2], (*border)[3]};
        }
        if (const auto pivot = item.find("pivot"); pivot != item.end() && pivot->size() == 2) {
            entry.sprite.pivot = {(*pivot)[0], (*pivot)[1]};
        }
        entry.sprite.texture = PlaceholderTexture();
        groups[entry.group].names.push_back(entry.sprite.name);
        std::string name = entry.sprite.name;
        entries[std::move(name)] = std::move(entry);
    }
};

SpriteStore& SpriteStore::Instance() {
    static SpriteStore store(Resources::PathOf("sprites"));
    return store;
}

struct SpriteLease::Owner {
    SpriteStore* store;
};

// The group name is exchanged rather than just moved, because an empty name is what marks a lease
// as holding nothing. The source then releases nothing when it goes.
SpriteLease::SpriteLease(SpriteLease&& other) noexcept
    : owner(std::move(other.owner)), group(std::exchange(other.group, {})) {}

SpriteLease& SpriteLease::operator=(SpriteLease&& other) noexcept {
    if (this != &other) {
        // The group held so far is given back first, or its count would never drop.
        Release();
        owner = std::move(other.owner);
        group = std::exchange(other.group, {});
    }
    return *this;
}

// Clearing the name at the end makes a second call do nothing. The weak owner lets a lease outlive
// its store: once the store is gone there is no count to lower, and the lock simply fails.
void SpriteLease::Release() {
    if (group.empty()) return;
    if (const auto alive = owner.lock()) {
        const auto found = alive->store->state->groups.find(group);
        if (found != alive->store->state->groups.end() && --found->second.leases == 0) alive->store->Unpack(group);
    }
    group.clear();
    owner.reset();
}

SpriteStore::SpriteStore(std::filesystem::path folder)
    : state(std::make_shared<State>()), owner(std::make_shared<SpriteLease::Owner>(SpriteLease::Owner{this})) {
    state->folder = std::move(folder);
    state->ReadIndex();
}

SpriteStore::~SpriteStore() {
    for (auto& [name, group] : state->groups) {
        for (const TextureId atlas : group.atlases) Textures::Release(atlas);
    }
}

// The result is never null. The first call for a group may take long, since it reads and packs the
// whole group before returning.
const Sprite* SpriteStore::Find(std::string_view name) {
    if (const auto found = state->entries.find(name); found != state->entries.end()) {
        if (!IsLoaded(found->second.group)) LoadGroup(found->second.group);
        return &found->second.sprite;
    }
    // A name asked for in vain before gets its placeholder again, so it is logged and listed as
    // missing only once.
    if (const auto found = state->placeholders.find(name); found != state->placeholders.end()) return &found->second;
    Log::Error("No sprite {}", name);
    state->missing.emplace_back(name);
    Sprite& placeholder = state->placeholders[std::string(name)];
    placeholder = {PlaceholderTexture(), {0, 0, 1, 1}, {100, 100}, {}, {0.5f, 0.5f}, std::string(name)};
    return &placeholder;
}

// Gives a known sprite without loading its group, so it may still show the placeholder; the same
// pointer shows the picture once the group is loaded. An unknown name goes through Find for its
// placeholder and log entry.
const Sprite* SpriteStore::FindUnloaded(std::string_view name) {
    if (const auto found = state->entries.find(name); found != state->entries.end()) return &found->second.sprite;
    return Find(name);
}

bool SpriteStore::Contains(std::string_view name) const {
    return state->entries.contains(name);
}

bool SpriteStore::IsLoaded(std::string_view group) const {
    const auto found = state->groups.find(group);
    return found != state->groups.end() && found->second.loaded;
}

// True means that the group exists and has been packed, not that each of its pictures could be
// read.
bool SpriteStore::LoadGroup(std::string_view group) {
    const auto found = state->groups.find(group);
    if (found == state->groups.end()) {
        Log::Error("No sprite group {}", group);
        return false;
    }
    if (!found->second.loaded) Pack(group);
    return true;
}

void SpriteStore::LoadGroupLater(std::string group, std::function<void(bool)> done) {
    Dispatcher::Post([alive = std::weak_ptr<State>(state), this, group = std::move(group), done = std::move(done)] {
        // The store may be destroyed before the posted call runs, so this test must precede any
        // use of `this`. In that case `done` is not called.
        if (alive.expired()) return;
        const bool loaded = LoadGroup(group);
        if (done) done(loaded);
    });
}

// An unknown group gives an empty lease, whose release does nothing. A group already loaded is
// only counted once more.
SpriteLease SpriteStore::Lease(std::string_view name) {
    const auto found = state->groups.find(name);
    if (found == state->groups.end()) {
        Log::Error("No sprite group {} to lease", name);
        return {};
    }
    ++found->second.leases;
    if (!found->second.loaded) Pack(name);
    return SpriteLease(owner, std::string(name));
}

int SpriteStore::LeaseCount(std::string_view name) const {
    const auto found = state->groups.find(name);
    return found == state->groups.end() ? 0 : found->second.leases;
}

// Frees a group that was loaded without a lease, for example by Find. It refuses while a lease is
// held, so leased sprites keep their pictures.
bool SpriteStore::ReleaseGroup(std::string_view name) {
    const auto found = state->groups.find(name);
    if (found == state->groups.end() || !found->second.loaded || found->second.leases > 0) return false;
    Unpack(name);
    return true;
}

void SpriteStore::Unpack(std::string_view name) {
    const auto found = state->groups.find(name);
    if (found == state->groups.end() || !found->second.loaded) return;
    Group& group = found->second;
    for (const TextureId atlas : group.atlases) Textures::Release(atlas);
    group.atlases.clear();
    group.loaded = false;
    // The sprites are reset in place because callers may still hold pointers to them. Both texture
    // and uv must go back, as the old uv describes a spot on a page that was just released.
    for (const auto& sprite : group.names) {
        Entry& entry = state->entries.find(sprite)->second;
        entry.sprite.texture = PlaceholderTexture();
        entry.sprite.uv = {0, 0, 1, 1};
    }
    Log::Debug("Sprite group {} freed", name);
}

// The group must exist and not be loaded yet, which the callers check: the new textures are added
// to its list, so packing twice would hold them twice.
void SpriteStore::Pack(std::string_view name) {
    Group& group = state->groups.find(name)->second;
    group.loaded = true;
    const std::string groupName(name);
    std::optional<SpritePages> pages;
    // Pages baked for the window's pixels are the same as those packed here, but ready.
    if (const auto baked = BakedPagesFolder(state->folder, Display::PixelScale())) {
        pages = ReadBakedPages(*baked, groupName);
        // A count that differs from the index means that the baked pages do not match the current
        // sprites, so they are dropped and the group is packed from its files.
        if (pages && pages->places.size() != group.names.size()) pages.reset();
    }
    const bool ready = pages.has_value();
    if (!pages) pages = PackAnew(groupName);
    // Textures and sizes run parallel to the pages, so a place's page number indexes both.
    std::vector<TextureId> textures;
    std::vector<std::pair<int, int>> sizes;
    std::string shown;
    for (auto& page : pages->pages) {
        // Read before the image is moved into its texture, since the white spot and the uv below
        // need the size. On a 256x512 page the spot is the middle of the 8-pixel block, at (4/256,
        // 4/512).
        const int width = page.image.width, height = page.image.height;
        sizes.emplace_back(width, height);
        shown += fmt::format(" {}x{}", width, height);
        textures.push_back(Textures::Create(std::move(page.image)));
        // The white block is the first piece of a shared page.
        if (page.shared)
            Textures::SetWhiteSpot(textures.back(), Vec2(WhiteBlockSize / 2.0f) / Vec2(float(width), float(height)));
    }
    for (const auto& place : pages->places) {
        const auto found = state->entries.find(place.name);
        // Baked pages may name a sprite that is not in the index or now belongs to another group;
        // such a place is skipped.
        if (found == state->entries.end() || found->second.group != groupName) continue;
        const auto [width, height] = sizes[place.page];
        const PixelRect& r = place.rect;
        found->second.sprite.texture = textures[place.page];
        // Pixels become fractions of the page: x = 256 and width = 64 on a page 512 wide give 0.5
        // and 0.125.
        found->second.sprite.uv = {float(r.x) / width, float(r.y) / height, float(r.width) / width,
                                   float(r.height) / height};
    }
    // From here on the group owns the textures, until Unpack or the store's destructor releases
    // them.
    group.atlases.insert(group.atlases.end(), textures.begin(), textures.end());
    Log::Debug("Sprite group {} {}:{}", name, ready ? "loaded ready" : "packed", shown);
}

// Works from the picture files alone and changes neither the sprites nor the loaded flag, so Bake
// can use it for groups that are not loaded. Pictures that cannot be read are left out of the
// result.
SpritePages SpriteStore::PackAnew(const std::string& name) const {
    std::vector<Entry*> entries;
    for (const auto& sprite : state->groups.find(name)->second.names)
        entries.push_back(&state->entries.find(sprite)->second);
    std::vector<std::pair<std::string, Image>> pictures;
    for (auto& [entry, image] : ReadPictures(state->folder, entries))
        if (image) pictures.emplace_back(entry->sprite.name, std::move(*image));
    return PackPictures(std::move(pictures));
}

bool SpriteStore::Bake(const std::filesystem::path& folder) const {
    bool written = true;
    // The write stands before `&& written` so that it still runs after an earlier failure; the
    // other way round, one bad group would stop the rest from being baked.
    for (const auto& [name, group] : state->groups) written = WriteBakedPages(PackAnew(name), folder, name) && written;
    return written;
}

// Decodes the file again on each call, whether or not the group is loaded, and shrinks it by the
// same rule as the packed picture.
std::optional<Image> SpriteStore::Pixels(std::string_view name) const {
    const auto found = state->entries.find(name);
    if (found == state->entries.end()) return std::nullopt;
    return ReadPicture(state->folder, found->second);
}

const std::vector<std::string>& SpriteStore::MissingNames() const {
    return state->missing;
}

int SpriteStore::AtlasCount() const {
    int count = 0;
    for (const auto& [name, group] : state->groups) count += int(group.atlases.size());
    return count;
}

// The size is taken before the image is moved into its texture. The texture joins no group, so
// neither Unpack nor the store's destructor releases it.
Sprite SpriteStore::FromImage(Image image, std::string name) {
    const Vec2 size{float(image.width), float(image.height)};
    return {Textures::Create(std::move(image)), {0, 0, 1, 1}, size, {}, {0.5f, 0.5f}, std::move(name)};
}

}  // namespace qv
