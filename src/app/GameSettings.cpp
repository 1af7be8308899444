/*
 * Reads the settings file into a GameSettings and refuses what it does not recognise. Load opens
 * and parses the file and hands the JSON to Read, which checks an object's member names before it
 * takes values from it. Absent members leave the defaults in place; the first fault ends the
 * reading with an exception, to which Load adds the file's name.
 */
#include "app/GameSettings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <stdexcept>

namespace qv {
namespace {

/// A misspelt member would otherwise be dropped without a word.
void OnlyKnown(const Json& object, std::span<const std::string_view> known, std::string_view where) {
    if (!object.is_object()) throw std::runtime_error(fmt::format("the settings' {} is not an object", where));
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            throw std::runtime_error(fmt::format("the settings' {} has an unknown member \"{}\"", where, key));
        }
    }
}

/// `target` keeps its value when `key` is absent.
void ReadText(const Json& object, const char* key, std::string_view where, std::string& target) {
    // The test comes first because indexing a const object needs the key to exist. A member that
    // is present but null is no text, so it throws.
    if (!object.contains(key)) return;
    if (!object[key].is_string()) throw std::runtime_error(fmt::format("the settings' {}.{} is no text", where, key));
    target = object[key].get<std::string>();
}

}  // namespace

GameSettings GameSettings::Read(const Json& settings) {
    constexpr std::array<std::string_view, 6> Top{"advertising_id", "social",      "store",
                                                  "adverts",        "attribution", "store_pages"};
    OnlyKnown(settings, Top, "top level");
    GameSettings read;
    // The device's members sit at the top level, so it gets the whole object and not a section of
    // its own.
    read.device.Read(settings);
    if (settings.contains("adverts")) {
        const Json& adverts = settings["adverts"];
        constexpr std::array<std::string_view, 3> Known{"app_id", "rewarded_zone_id", "interstitial_zone_id"};
        OnlyKnown(adverts, Known, "adverts");
        ReadText(adverts, "app_id", "adverts", read.adverts.appId);
        ReadText(adverts, "rewarded_zone_id", "adverts", read.adverts.rewardedZoneId);
        ReadText(adverts, "interstitial_zone_id", "adverts", read.adverts.interstitialZoneId);
    }
    if (settings.contains("attribution")) {
        const Json& attribution = settings["attribution"];
        constexpr std::array<std::string_view, 1> Known{"purchase_event_id"};
        OnlyKnown(attribution, Known, "attribution");
        ReadText(attribution, "purchase_event_id", "attribution", read.purchaseEventId);
    }
    if (settings.contains("store_pages")) {
        const Json& pages = settings["store_pages"];
        constexpr std::array<std::string_view, 2> Known{"android", "ios"};
        OnlyKnown(pages, Known, "store_pages");
        ReadText(pages, "android", "store_pages", read.androidStoreUrl);
        ReadText(pages, "ios", "store_pages", read.iosStoreUrl);
    }
    return read;
}

GameSettings GameSettings::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // On Linux a directory can open as a stream without an error and fail only when read, so it is
    // tested for by itself.
    if (!in || std::filesystem::is_directory(file)) {
        throw std::runtime_error(fmt::format("cannot read the settings file {}", file.string()));
    }
    try {
        return Read(Json::parse(in));
    } catch (const Json::exception& error) {
        throw std::runtime_error(fmt::format("the settings file {} is not JSON: {}", file.string(), error.what()));
    } catch (const std::runtime_error& error) {
        // A fault found by Read gets the file's name in front, as in "game.json: the settings'
        // adverts.app_id is no text".
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace qv
