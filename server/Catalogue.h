#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/Json.h"

namespace qv::server {

/// The static game data, read once from the JSON files of one folder. Titles there are {"en": …, "tr": …}.
class Catalogue {
public:
    /// Throws with the file's name when a file is missing or not valid JSON.
    explicit Catalogue(const std::filesystem::path& folder);
    ~Catalogue();

    /// The body of the answer to a catalogue GET (path without the leading "/", query apart), or nothing when
    /// there is no such set. `host` is the request's host, for the addresses of the promotion pictures.
    std::optional<std::string> Answer(std::string_view path, const std::map<std::string, std::string>& query,
                                      std::string_view host) const;
    /// The file of a promotion picture ("promo/starter.png"), or nothing.
    std::optional<std::filesystem::path> Picture(std::string_view path) const;

    const Json& Rules() const { return *rules; }
    const Json& Params() const { return *params; }
    const Json& Arenas() const;
    const Json& Items() const;
    const Json& Boxes() const;
    const Json& Products() const;
    const Json& Leagues() const;
    const Json& DailyRewards() const;
    const Json& MissionTemplates() const;
    const Json& Announcements() const { return *announcements; }

    const Json* Arena(int id) const;
    const Json* Item(int id) const;
    const Json* Box(int id) const;
    const Json* Product(std::string_view productId) const;
    const Json* League(int id) const;
    const Json* SkillLevel(std::string_view skill, int level) const;
    /// Items unlocked by every arena whose trophies are at most `bestTrophy`.
    std::vector<int> UnlockedItems(int bestTrophy) const;

    /// Picks the text of `locale` ("tr_TR" gives Turkish, anything else English) in every {"en", "tr"} object.
    static Json Localize(const Json& value, std::string_view locale);

private:
    std::filesystem::path folder;
    std::map<std::string, Json, std::less<>> sets;
    std::unique_ptr<Json> rules, params, announcements, missions;
};

}  // namespace qv::server
