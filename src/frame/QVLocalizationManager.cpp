/*
 * Loads one of two text tables by the device's language and answers lookups by key. WakeUp picks
 * the language and passes the document to Load, which parses it for Fill. Fill replaces both maps,
 * one of plain texts and one of lists, and sets the ready flag even for an empty table. The
 * language flag also picks culture, locale and casing, so a document given straight to Load leaves
 * those as they were.
 */
#include "frame/QVLocalizationManager.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cctype>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/text/TextLayout.h"
#include "frame/LocalizationData.h"

namespace qv {
namespace {

// The size check comes first because std::equal reads as many characters of b as a has.
bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The index of a "{n}" that starts at `text[at]`, and its length; nothing unless n is a plain decimal.
std::optional<std::pair<std::size_t, std::size_t>> PlaceholderAt(std::string_view text, std::size_t at) {
    // The caller has already seen '{' at `at`. For "{12}" at 0, close is 3, digits is "12" and the
    // result is {12, 4}; "{}" and "{01}" give nothing.
    const auto close = text.find('}', at + 1);
    if (close == std::string_view::npos) return std::nullopt;
    const auto digits = text.substr(at + 1, close - at - 1);
    if (digits.empty() || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // from_chars stops at the first character that is no digit without reporting an error, so
    // "{1x}" is refused only by the test of end. A number too large for size_t sets error.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return std::pair{index, close - at + 1};
}

}  // namespace

void QVLocalizationManager::WakeUp(std::string_view systemLanguage) {
    turkish = IsTurkish(systemLanguage);
    SetDottedCapitalI(turkish);
    const auto name = turkish ? "lng_tr" : "lng_en";
    const auto document = Resources::LoadText(name);
    if (!document) {
        Log::Error("The text table {} is not among the baked texts", name);
        Fill({});
        return;
    }
    Load(*document);
    Log::Debug("Texts loaded: {}", name);
}

void QVLocalizationManager::Load(std::string_view document) {
    auto data = LocalizationData::Parse(document);
    if (!data) Log::Error("A text table does not parse");
    Fill(data ? std::move(data->items) : std::vector<LocalizationItem>());
}

void QVLocalizationManager::Fill(std::vector<LocalizationItem> items) {
    localizedText.clear();
    localizedTextList.clear();
    // The key is not moved out, since the warning below still prints it. Plain and list entries go
    // to separate maps, so a key used once in each is no duplicate.
    for (auto& item : items) {
        // The first of two entries with one key stays; the rest of the table still loads.
        const bool added = item.IsList() ? localizedTextList.emplace(item.key, std::move(item.values)).second
                                         : localizedText.emplace(item.key, std::move(item.value)).second;
        if (!added) Log::Warning("Text key {} appears twice", item.key);
    }
    isReady = true;
}

std::string QVLocalizationManager::GetLocalizedValue(std::string_view key) const {
    const auto found = localizedText.find(key);
    return found == localizedText.end() ? std::string(MissingTextString) : found->second;
}

std::string QVLocalizationManager::GetLocalizedValue(std::string_view key,
                                                     const std::vector<std::string>& values) const {
    const auto found = localizedText.find(key);
    if (found == localizedText.end()) return std::string(MissingTextString);
    const std::string_view text = found->second;
    std::string filled;
    filled.reserve(text.size());
    // A single pass over the stored text: with the one value "5", "{0} of {1}" becomes "5 of {1}".
    // Inserted values go straight to the result and are not scanned again.
    for (std::size_t at = 0; at < text.size();) {
        const auto placeholder = text[at] == '{' ? PlaceholderAt(text, at) : std::nullopt;
        if (placeholder && placeholder->first < values.size()) {
            filled += values[placeholder->first];
            at += placeholder->second;
        } else {
            // A '{' that starts no usable placeholder is copied alone and the scan goes on at the
            // next byte, so "{{0}" with "5" gives "{5".
            filled += text[at++];
        }
    }
    return filled;
}

std::string QVLocalizationManager::GetLocalizedValueFromList(std::string_view key) const {
    const auto found = localizedTextList.find(key);
    if (found == localizedTextList.end()) return std::string(MissingTextString);
    const auto& lines = found->second;
    // Leaves before the draw, since an empty list has no valid index.
    if (lines.empty()) return {};
    return lines[static_cast<std::size_t>(Random::Range(0, static_cast<int>(lines.size())))];
}

std::string_view QVLocalizationManager::GetCurrentCulture() const {
    return turkish ? "tr-TR" : "en-US";
}

std::string_view QVLocalizationManager::GetLocale() const {
    return turkish ? "tr_TR" : "en_US";
}

std::string QVLocalizationManager::UpperCase(std::string_view text) const {
    std::string cased;
    // Casing can change the length in bytes: "i" takes one byte in UTF-8 and the Turkish "İ" two.
    // The result is therefore built as a new string.
    icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
        .toUpper(icu::Locale(turkish ? "tr_TR" : "en_US"))
        .toUTF8String(cased);
    return cased;
}

std::string QVLocalizationManager::LowerCase(std::string_view text) const {
    std::string cased;
    icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
        .toLower(icu::Locale(turkish ? "tr_TR" : "en_US"))
        .toUTF8String(cased);
    return cased;
}

bool QVLocalizationManager::IsTurkish(std::string_view systemLanguage) {
    if (SameLetters(systemLanguage, "turkish")) return true;
    // "tr-TR.UTF-8" is cut at the first '-' to "tr". Without a separator the position is npos and
    // substr keeps the whole text, so "tru" does not match.
    const auto code = systemLanguage.substr(0, systemLanguage.find_first_of("_-.@"));
    return SameLetters(code, "tr");
}

}  // namespace qv
