#include "engine/assets/SpriteStore.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <utility>

#include "engine/core/Dispatcher.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Display.h"
#include "engine/render/ImageFile.h"
#include "engine/render/ShelfPacker.h"
#include "engine/render/Workers.h"

namespace qv {
namespace {

constexpr int MaxAtlasSize = 2048;
/// Edge pixels are repeated this far around each sprite, so that filtering never reads a neighbour.
constexpr int Extrude = 2;

/// Every atlas keeps a white square for plain fills, so that they join the draw call of its sprites.
constexpr int WhiteSize = 4 + 2 * Extrude;

Image WhiteBlock() {
    Image image(WhiteSize - 2 * Extrude, WhiteSize - 2 * Extrude);
    std::fill(image.pixels.begin(), image.pixels.end(), 0xff);
    return image;
}

struct Entry {
    Sprite sprite;
    std::string file;
    std::string group;
};

struct Group {
    bool loaded = false;
    int leases = 0;
    std::vector<std::string> names;
    std::vector<TextureId> atlases;
};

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

void Blit(Image& atlas, const Image& image, int x, int y) {
    const std::size_t rowBytes = std::size_t(image.width) * 4;
    for (int row = -Extrude; row < image.height + Extrude; ++row) {
        const std::uint8_t* source = image.Row(std::clamp(row, 0, image.height - 1));
        std::uint8_t* target = atlas.Row(y + row) + std::ptrdiff_t(x) * 4;
        std::memcpy(target, source, rowBytes);
        for (int k = 1; k <= Extrude; ++k) {
            std::memcpy(target - k * 4, source, 4);
            std::memcpy(target + rowBytes + (k - 1) * 4, source + rowBytes - 4, 4);
        }
    }
}

/// The picture of a sprite, averaged down to the window's pixels when it is far finer than the window shows it.
std::optional<Image> ReadPicture(const std::filesystem::path& folder, const Entry& entry) {
    auto image = ReadImage(folder / entry.file);
    if (!image || image->width == 0 || image->height == 0) {
        Log::Error("The sprite {} has no picture {}", entry.sprite.name, entry.file);
        return std::nullopt;
    }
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
    for (Entry* entry : entries) pictures.emplace_back(entry, std::nullopt);
    RunOnWorkers(pictures.size(), [&](std::size_t i) { pictures[i].second = ReadPicture(folder, *pictures[i].first); });
    return pictures;
}

/// Whether the pictures, in their packing order, all go on one `width` by `height` page beside its white block.
bool FitOnePage(const std::vector<std::pair<Entry*, Image>>& pictures, int width, int height) {
    ShelfPacker packer(width, height);
    if (!packer.Insert(WhiteSize, WhiteSize)) return false;
    return std::ranges::all_of(pictures, [&](const auto& picture) {
        return packer.Insert(picture.second.width + 2 * Extrude, picture.second.height + 2 * Extrude).has_value();
    });
}

/// The first page for a group: the smallest, in steps of 256 pixels and at most twice as tall as wide, that holds
/// all of it, so that a screen drawn from one group is one draw call and little of the page lies empty. A group too
/// big for the largest starts on a largest square, and what does not fit goes on more pages of that side.
std::pair<int, int> FirstPageFor(const std::vector<std::pair<Entry*, Image>>& pictures, std::size_t area) {
    constexpr int Step = 256;
    std::vector<std::pair<int, int>> sizes;
    for (int width = Step; width <= MaxAtlasSize; width += Step)
        for (int height = width; height <= 2 * width; height += Step)
            if (std::size_t(width) * height >= area) sizes.emplace_back(width, height);
    // The smallest first, and of two as large the squarer.
    std::ranges::sort(sizes, {}, [](const auto& size) {
        return std::pair(std::size_t(size.first) * size.second, size.second - size.first);
    });
    for (const auto& [width, height] : sizes)
        if (FitOnePage(pictures, width, height)) return {width, height};
    return {MaxAtlasSize, MaxAtlasSize};
}

}  // namespace

struct SpriteStore::State {
    std::filesystem::path folder;
    std::map<std::string, Entry, std::less<>> entries;
    std::map<std::string, Group, std::less<>> groups;
    std::map<std::string, Sprite, std::less<>> placeholders;
    std::vector<std::string> missing;

    void ReadIndex() {
        const auto path = folder / "index.json";
        std::ifstream file(path);
        if (!file) return Log::Error("No sprite index at {}", path.string());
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

    void Add(const Json& item) {
        Entry entry;
        entry.sprite.name = item.at("name").get<std::string>();
        entry.file = item.at("file").get<std::string>();
        const auto slash = entry.sprite.name.find('/');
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

SpriteLease::SpriteLease(SpriteLease&& other) noexcept
    : owner(std::move(other.owner)), group(std::exchange(other.group, {})) {}

SpriteLease& SpriteLease::operator=(SpriteLease&& other) noexcept {
    if (this != &other) {
        Release();
        owner = std::move(other.owner);
        group = std::exchange(other.group, {});
    }
    return *this;
}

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

const Sprite* SpriteStore::Find(std::string_view name) {
    if (const auto found = state->entries.find(name); found != state->entries.end()) {
        if (!IsLoaded(found->second.group)) LoadGroup(found->second.group);
        return &found->second.sprite;
    }
    if (const auto found = state->placeholders.find(name); found != state->placeholders.end()) return &found->second;
    Log::Error("No sprite {}", name);
    state->missing.emplace_back(name);
    Sprite& placeholder = state->placeholders[std::string(name)];
    placeholder = {PlaceholderTexture(), {0, 0, 1, 1}, {100, 100}, {}, {0.5f, 0.5f}, std::string(name)};
    return &placeholder;
}

bool SpriteStore::Contains(std::string_view name) const {
    return state->entries.contains(name);
}

bool SpriteStore::IsLoaded(std::string_view group) const {
    const auto found = state->groups.find(group);
    return found != state->groups.end() && found->second.loaded;
}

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
        if (alive.expired()) return;
        const bool loaded = LoadGroup(group);
        if (done) done(loaded);
    });
}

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
    for (const auto& sprite : group.names) {
        Entry& entry = state->entries.find(sprite)->second;
        entry.sprite.texture = PlaceholderTexture();
        entry.sprite.uv = {0, 0, 1, 1};
    }
}

void SpriteStore::Pack(std::string_view name) {
    Group& group = state->groups.find(name)->second;
    group.loaded = true;
    std::vector<Entry*> entries;
    for (const auto& sprite : group.names) entries.push_back(&state->entries.find(sprite)->second);
    std::vector<std::pair<Entry*, Image>> pictures;
    std::size_t area = 0;
    for (auto& [entry, image] : ReadPictures(state->folder, entries)) {
        if (!image) continue;
        area += std::size_t(image->width + 2 * Extrude) * (image->height + 2 * Extrude);
        pictures.emplace_back(entry, std::move(*image));
    }
    // Tall pieces first fill the rows best.
    std::sort(pictures.begin(), pictures.end(),
              [](const auto& p, const auto& q) { return p.second.height > q.second.height; });
    const auto [side, firstHeight] = FirstPageFor(pictures, area);
    std::vector<std::pair<Image, ShelfPacker>> atlases;
    std::vector<std::pair<Entry*, std::size_t>> placed;
    for (auto& [entry, image] : pictures) {
        const int w = image.width + 2 * Extrude, h = image.height + 2 * Extrude;
        std::optional<PixelRect> spot;
        std::size_t page = 0;
        for (; page < atlases.size() && !spot; ++page) spot = atlases[page].second.Insert(w, h);
        if (!spot) {
            if (w > MaxAtlasSize || h > MaxAtlasSize) {
                // Too big to share: it gets a texture of its own.
                entry->sprite.texture = Textures::Create(std::move(image));
                entry->sprite.uv = {0, 0, 1, 1};
                group.atlases.push_back(entry->sprite.texture);
                continue;
            }
            // Only the first page is sized for the whole group; what spills over goes on square pages.
            const int width = std::max(side, w + WhiteSize);
            const int height = std::max(atlases.empty() ? firstHeight : side, h);
            atlases.emplace_back(Image(width, height), ShelfPacker(width, height));
            auto& [atlas, packer] = atlases.back();
            const PixelRect white = *packer.Insert(WhiteSize, WhiteSize);
            Blit(atlas, WhiteBlock(), white.x + Extrude, white.y + Extrude);
            spot = packer.Insert(w, h);
            page = atlases.size();
        }
        Image& atlas = atlases[page - 1].first;
        Blit(atlas, image, spot->x + Extrude, spot->y + Extrude);
        entry->sprite.uv = {float(spot->x + Extrude) / atlas.width, float(spot->y + Extrude) / atlas.height,
                            float(image.width) / atlas.width, float(image.height) / atlas.height};
        placed.emplace_back(entry, page - 1);
        // Its pixels are in the atlas now: the group is not held twice while the rest is packed.
        image = Image();
    }
    std::vector<TextureId> textures;
    for (auto& [atlas, packer] : atlases) {
        // The first piece of each atlas.
        const Vec2 white = Vec2(WhiteSize / 2.0f) / Vec2(float(atlas.width), float(atlas.height));
        textures.push_back(Textures::Create(std::move(atlas)));
        Textures::SetWhiteSpot(textures.back(), white);
    }
    for (const auto& [entry, page] : placed) entry->sprite.texture = textures[page];
    group.atlases.insert(group.atlases.end(), textures.begin(), textures.end());
    std::string pages;
    for (const TextureId id : group.atlases)
        if (const Image* atlas = Textures::Find(id)) pages += fmt::format(" {}x{}", atlas->width, atlas->height);
    Log::Debug("Sprite group {} packed:{}", name, pages);
}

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

Sprite SpriteStore::FromImage(Image image, std::string name) {
    const Vec2 size{float(image.width), float(image.height)};
    return {Textures::Create(std::move(image)), {0, 0, 1, 1}, size, {}, {0.5f, 0.5f}, std::move(name)};
}

}  // namespace qv
