#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frame/QVSingleton.h"

namespace qv {

struct LocalizationItem;

/// The language table that every text a player reads comes from: English, or Turkish on Turkish devices.
/// Filled once at start-up on the main thread and only read afterwards, so plain lookups are safe on any thread.
class QVLocalizationManager : public QVSingleton<QVLocalizationManager> {
public:
    /// The answer for every key that the table lacks, so that a forgotten key shows on screen.
    static constexpr std::string_view MissingTextString = "missing";

    /// Chooses the table by the device's language and loads it from the baked texts.
    void WakeUp(std::string_view systemLanguage);
    /// Takes the table from a document in place of the baked one. A document that does not parse leaves an empty
    /// table, which answers "missing" to everything.
    void Load(std::string_view document);

    /// The text of a plain entry; list entries are not found here.
    std::string GetLocalizedValue(std::string_view key) const;
    /// The same with {0}, {1}, ... taken by the values in order. Values are put in as they are, never read as
    /// placeholders themselves; a placeholder without a value stays, values without one are ignored.
    std::string GetLocalizedValue(std::string_view key, const std::vector<std::string>& values) const;
    /// One line of a list entry, chosen uniformly with `qv::Random` (so main thread only); an empty list gives an
    /// empty text, which shows nothing.
    std::string GetLocalizedValueFromList(std::string_view key) const;

    bool IsReady() const { return isReady; }
    /// "en-US" or "tr-TR": the culture of casing and number formats.
    std::string_view GetCurrentCulture() const;
    /// "en_US" or "tr_TR", as the player store and the server spell it.
    std::string_view GetLocale() const;

    /// Casing by the rules of the player's culture: in Turkish "i" becomes "İ" and "I" becomes "ı".
    std::string UpperCase(std::string_view text) const;
    std::string LowerCase(std::string_view text) const;

    /// Turkish by name ("Turkish") or by code ("tr", "tr_TR", "tr-TR.UTF-8"), in any letter case.
    static bool IsTurkish(std::string_view systemLanguage);

private:
    void Fill(std::vector<LocalizationItem> items);

    // Transparent lookups, so that a key in a string_view needs no copy.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    template <class Value>
    using Table = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

    bool turkish = false;
    bool isReady = false;
    Table<std::string> localizedText;
    Table<std::vector<std::string>> localizedTextList;
};

}  // namespace qv
