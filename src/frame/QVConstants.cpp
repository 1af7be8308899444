/*
 * Supplies the clock, colour and number-formatting helpers behind the shared constants. Unless
 * handed a separator, the formatters ask the localization manager for the culture at each call, so
 * a language change shows at the next formatting. Amounts are shortened in two steps:
 * FormatGameCurrency picks the unit and the number of decimals, then WithDecimals cuts and trims
 * the digits.
 */
#include "frame/QVConstants.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/Clock.h"
#include "frame/QVLocalizationManager.h"

namespace qv::QVConstants {

std::string HOST = "127.0.0.1";

// Built anew at each call, so a changed HOST counts from the next call on.
std::string GetWsUrl() {
    return fmt::format("ws://{}:{}/ws", HOST, PORT);
}

double GetEpochTimeMS() {
    return Clock::LocalMs();
}

double GetEpochTimeSec() {
    return Clock::LocalMs() / 1000;
}

// No zone offset is taken off: a value from GetEpochTimeMS gives a time point that is already
// local, and converting it to local time again would count the offset twice.
std::chrono::system_clock::time_point EpochMsToDate(double ms) {
    const auto span = std::chrono::duration<double, std::milli>(ms);
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(span));
}

std::chrono::system_clock::time_point EpochSecToDate(double sec) {
    return EpochMsToDate(sec * 1000);
}

Color ToColor(std::string_view text) {
    return Color::Parse(text).value_or(Color::Black);
}

Color ToColor(std::string_view text, float alpha) {
    const std::optional<Color> color = Color::Parse(text);
    return color ? color->WithAlpha(alpha) : Color::Black;
}

Color GetRarityColor(Rarity rarity, float alpha) {
    switch (rarity) {
        case Rarity::rare: return ToColor(RARE_COLOR, alpha);
        case Rarity::epic: return ToColor(EPIC_COLOR, alpha);
        case Rarity::legendary: return ToColor(LEGENDARY_COLOR, alpha);
        case Rarity::mythic: return ToColor(MYTHICAL_COLOR, alpha);
        default: return ToColor(COMMON_COLOR, alpha);
    }
}

Color GetArenaColor(int arenaId) {
    if (arenaId == 3) return ToColor(ARENA3_COLOR);
    if (arenaId == 2) return ToColor(ARENA2_COLOR);
    return ToColor(ARENA1_COLOR);
}

namespace {

// Digits after the point are cut, not rounded, and trailing zeros dropped: 9999 is "9.99K", never "10K".
std::string WithDecimals(float value, int decimals, char decimalPoint) {
    const float scale = decimals == 1 ? 10.0f : 100.0f;
    const auto scaled = static_cast<long long>(std::trunc(value * scale));
    const long long whole = scaled / static_cast<long long>(scale);
    long long fraction = scaled % static_cast<long long>(scale);
    std::string text = std::to_string(whole);
    // Leaving here also keeps the trimming loop below from emptying the string, since some digit
    // is then not 0.
    if (fraction == 0) return text;
    // Padding keeps the digits in their place: 2050 leaves a fraction of 5, which must become 05
    // to give "2.05K".
    std::string digits = fmt::format("{:0{}}", fraction, decimals);
    while (digits.back() == '0') digits.pop_back();
    return text + decimalPoint + digits;
}

// Without a manager the answer is no, so numbers take the non-Turkish form.
bool TurkishCulture() {
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    return texts && texts->GetCurrentCulture() == "tr-TR";
}

}  // namespace

char DecimalSeparator() {
    return TurkishCulture() ? ',' : '.';
}

std::string FormatPercent(long long percent) {
    return TurkishCulture() ? "%" + std::to_string(percent) : std::to_string(percent) + "%";
}

std::string FormatGrouped(long long value) {
    const char separator = TurkishCulture() ? '.' : ',';
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Working from the right, an insertion never shifts the places still to come: 1234567 gets a
    // separator at 4, then at 1. The sign stays out until the end, or -123456 would get one right
    // after the minus.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), 1, separator);
    return value < 0 ? "-" + digits : digits;
}

std::string FormatGameCurrency(int amount) {
    return FormatGameCurrency(amount, DecimalSeparator());
}

std::string FormatGameCurrency(int amount, char decimalPoint) {
    // Negative amounts leave here too, whatever their size.
    if (amount < 1000) return std::to_string(amount);
    const char* suffix = "K";
    int divisor = 1000;
    if (amount > 999'999'999) {
        suffix = "B";
        divisor = 1'000'000'000;
    } else if (amount > 999'999) {
        suffix = "M";
        divisor = 1'000'000;
    }
    const int whole = amount / divisor;
    const float value = static_cast<float>(amount) / static_cast<float>(divisor);
    // Shows at most three digits: none after the point from 100 up, one from 10, two below. So
    // 12345 gives "12.3K" and 2147483647 gives "2.14B" with a point as separator.
    if (whole >= 100) return std::to_string(whole) + suffix;
    return WithDecimals(value, whole >= 10 ? 1 : 2, decimalPoint) + suffix;
}

}  // namespace qv::QVConstants
