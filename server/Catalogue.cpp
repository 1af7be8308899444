/*
 * Loads the static game data from JSON files and hands it out in two forms: parsed lists for the
 * game code and ready response bodies for catalogue GETs. The constructor does the loading and
 * checking and throws on the first problem, so the list accessors can index the sets without
 * testing. No method changes the data afterwards, and the references and pointers given out point
 * into the Catalogue and end with it. Answer finds the set for a path, picks the language and
 * completes picture addresses, while Picture turns a path into a file on disk.
 */
#include "server/Catalogue.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace qv::server {
namespace {

Json ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("the catalogue lacks " + file.string());
    try {
        return Json::parse(in);
    } catch (const Json::exception& error) {
        // The library's message describes the error but not the file, so the path goes in front of
        // it.
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

// Set name, file, key of its list; the set name is also the path of its GET.
struct SetFile {
    const char* name;
    const char* listKey;
    // Key in the params under which the set's "v" is published. It is spelled out because it does
    // not follow from the name: "leagues" goes with "leaderboard_version".
    const char* versionParam;
};
// A new row is enough to have a list loaded, versioned and served. group_params is handled apart
// because it holds an object of groups instead of a list.
constexpr SetFile SetFiles[] = {
    {"arenas", "arenas", "arena_version"},
    {"items", "items", "items_version"},
    {"skill_levels", "skill_levels", "skill_level_version"},
    {"products", "products", "products_version"},
    {"leagues", "leagues", "leaderboard_version"},
    {"boxes", "boxes", "boxes_version"},
    {"db_rewards", "db_rewards", "db_rewards_version"},
};

// Scans from the front, so the first of two entries with the same id wins. The pointer leads into
// `list`, and null means that no entry has the id.
const Json* FindById(const Json& list, int id) {
    for (const Json& entry : list)
        if (entry.value("id", -1) == id) return &entry;
    return nullptr;
}

}  // namespace

Catalogue::Catalogue(const std::filesystem::path& folder) : folder(folder) {
    for (const SetFile& set : SetFiles) {
        Json file = ReadFile(folder / (std::string(set.name) + ".json"));
        // contains() is false when the top level is not an object, so the index after it is
        // reached only where it is valid.
        if (!file.contains(set.listKey) || !file[set.listKey].is_array())
            throw std::runtime_error(fmt::format("{}.json has no list \"{}\"", set.name, set.listKey));
        sets[set.name] = std::move(file);
    }
    sets["group_params"] = ReadFile(folder / "group_params.json");
    // Answer falls back to the group "none" when the asked one is absent or unknown, so it has to
    // exist before the first request.
    if (!sets["group_params"].contains("groups") || !sets["group_params"]["groups"].contains("none"))
        throw std::runtime_error("group_params.json has no group \"none\"");
    // Versions written in params.json itself are overwritten by the loop that follows; a set
    // without "v" is published as version 0.
    params = std::make_unique<Json>(ReadFile(folder / "params.json"));
    // The versions come from the sets themselves so that they cannot drift apart.
    for (const SetFile& set : SetFiles) (*params)[set.versionParam] = sets[set.name].value("v", 0);
    (*params)["group_params_version"] = sets["group_params"].value("v", 0);
    rules = std::make_unique<Json>(ReadFile(folder / "rules.json"));
    announcements = std::make_unique<Json>(ReadFile(folder / "announcements.json"));
    missions = std::make_unique<Json>(ReadFile(folder / "missions.json"));
    // Game reads the bet of the first arena to decide on the video promotion, which needs at least
    // one entry.
    if (Arenas().empty()) throw std::runtime_error("arenas.json holds no arena");
}

Catalogue::~Catalogue() = default;

// A const map has no operator[], hence find(). The result is used unchecked because the
// constructor has filled this key; the other list accessors rely on the same.
const Json& Catalogue::Arenas() const {
    return sets.find("arenas")->second["arenas"];
}
const Json& Catalogue::Items() const {
    return sets.find("items")->second["items"];
}
const Json& Catalogue::Boxes() const {
    return sets.find("boxes")->second["boxes"];
}
const Json& Catalogue::Products() const {
    return sets.find("products")->second["products"];
}
const Json& Catalogue::Leagues() const {
    return sets.find("leagues")->second["leagues"];
}
const Json& Catalogue::DailyRewards() const {
    return sets.find("db_rewards")->second["db_rewards"];
}
// A player's missions refer to these templates by position, so reordering the list changes what a
// held mission means.
const Json& Catalogue::MissionTemplates() const {
    return (*missions)["missions"];
}

const Json* Catalogue::Arena(int id) const {
    return FindById(Arenas(), id);
}
const Json* Catalogue::Item(int id) const {
    return FindById(Items(), id);
}
const Json* Catalogue::Box(int id) const {
    return FindById(Boxes(), id);
}
const Json* Catalogue::League(int id) const {
    return FindById(Leagues(), id);
}

const Json* Catalogue::Product(std::string_view productId) const {
    for (const Json& product : Products())
        if (product.value("product_id", "") == productId) return &product;
    return nullptr;
}

// Skill and level must both match, so a level past the last row of a skill gives null.
const Json* Catalogue::SkillLevel(std::string_view skill, int level) const {
    for (const Json& row : sets.find("skill_levels")->second["skill_levels"])
        if (row.value("skill_type", "") == skill && row.value("level", -1) == level) return &row;
    return nullptr;
}

// The threshold is inclusive: with arenas at 0, 100 and 300 trophies, a best of 100 unlocks the
// items of the first two. An arena without "unlock_trophy" counts as 0, and an id listed by two
// arenas appears twice.
std::vector<int> Catalogue::UnlockedItems(int bestTrophy) const {
    std::vector<int> ids;
    for (const Json& arena : Arenas())
        if (arena.value("unlock_trophy", 0.0) <= bestTrophy)
            for (const Json& id : arena["unlock_items"]) ids.push_back(id.get<int>());
    return ids;
}

Json Catalogue::Localize(const Json& value, std::string_view locale) {
    if (value.is_object()) {
        // Only an object with exactly these two members is a text to choose from. One that has
        // "en", "tr" and a third member is walked like any other object and keeps them all.
        if (value.size() == 2 && value.contains("en") && value.contains("tr"))
            return value[locale.starts_with("tr") ? "tr" : "en"];
        Json out = Json::object();
        for (const auto& [key, member] : value.items()) out[key] = Localize(member, locale);
        return out;
    }
    if (value.is_array()) {
        Json out = Json::array();
        for (const Json& member : value) out.push_back(Localize(member, locale));
        return out;
    }
    return value;
}

std::optional<std::string> Catalogue::Answer(std::string_view path, const std::map<std::string, std::string>& query,
                                             std::string_view host) const {
    const auto locale = [&] {
        const auto found = query.find("locale");
        return found == query.end() ? std::string("en_US") : found->second;
    };
    // Params go out as they are, without the "d" wrapper and without a choice of language.
    if (path == "params") return params->dump();
    if (path == "group_params") {
        const Json& groups = sets.find("group_params")->second["groups"];
        const auto asked = query.find("group");
        const std::string group = asked != query.end() && groups.contains(asked->second) ? asked->second : "none";
        return Json{{"d", {{"v", sets.find("group_params")->second.value("v", 0)}, {"group_params", groups[group]}}}}
            .dump();
    }
    const auto set = sets.find(path);
    if (set == sets.end()) return std::nullopt;
    // Does not stay null: group_params, the one key in `sets` without a row in SetFiles, has been
    // answered above.
    const SetFile* file = nullptr;
    for (const SetFile& candidate : SetFiles)
        if (path == candidate.name) file = &candidate;
    // Localize builds a new value, so the picture addresses written below do not touch the shared
    // data.
    Json list = Localize(set->second[file->listKey], locale());
    if (path == "products")
        for (Json& product : list) {
            // "undefined" marks a product without a picture, and a full address is kept. A
            // relative one such as "promo/starter.png" gets the request's host, and its path has
            // the form that Picture accepts.
            const std::string picture = product.value("img_url", "undefined");
            if (picture != "undefined" && !picture.starts_with("http"))
                product["img_url"] = fmt::format("http://{}/{}", host, picture);
        }
    return Json{{"d", {{"v", set->second.value("v", 0)}, {file->listKey, std::move(list)}}}}.dump();
}

std::optional<std::filesystem::path> Catalogue::Picture(std::string_view path) const {
    // Only plain names under promo/: nothing may climb out of the catalogue.
    if (!path.starts_with("promo/")) return std::nullopt;
    const std::string_view name = path.substr(6);
    // The permitted characters include no slash, so subfolders are out of reach, and the test for
    // a leading dot rules out "..". Capitals are refused as well: "promo/Starter.png" gives
    // nothing.
    if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-.") != std::string_view::npos ||
        name.starts_with('.'))
        return std::nullopt;
    const std::filesystem::path file = folder / "promo" / std::string(name);
    if (!std::filesystem::is_regular_file(file)) return std::nullopt;
    return file;
}

}  // namespace qv::server
