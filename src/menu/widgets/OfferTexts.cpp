/*
 * Turns a shop offer's raw data into the text shown for it: title, remaining time, and the price
 * now and before its discount. The functions keep no state. A price goes from ReadPrice as a plain
 * number, through OldPrice if there is a discount, to FormatPrice, which alone applies the
 * player's decimal separator.
 */
#include "menu/widgets/OfferTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "frame/QVConstants.h"
#include "frame/QVLocalizationManager.h"
#include "kit/Texts.h"

namespace qv::offer {

std::string ProductTitle(std::string_view title) {
    std::string text = kit::Localized(title);
    return text == QVLocalizationManager::MissingTextString ? std::string(title) : text;
}

std::string TimeLeft(double endsAt, TimeParts parts) {
    const double d = endsAt - QVConstants::GetEpochTimeSec();
    // An offer that has ended shows no time at all.
    if (d <= 0) return {};
    auto unit = [](const char* key, long long value) { return kit::Localized(key, {std::to_string(value)}); };
    if (parts == TimeParts::Leading) {
        const long long s = std::llrint(d);
        // The seconds left within the last day: 93784 seconds give one day and 7384 here, shown as
        // 1 day and 2 hours.
        const long long r = std::llrint(std::fmod(d, 86400.0));
        const std::string prefix = s >= 86400 ? unit("days_short", s / 86400) + " " : "";
        if (r >= 3600) return prefix + unit("hours_short", r / 3600) + " ";
        return prefix + unit("mins_short", (r % 3600) / 60);
    }
    // Cuts to whole seconds, so 59.9 seconds leave every part zero and the text empty.
    const auto total = static_cast<long long>(d);
    const long long days = total / 86400, hours = total % 86400 / 3600, minutes = total % 3600 / 60;
    std::string text;
    if (days > 0) text += unit("days_short", days) + " ";
    if (hours > 0) text += unit("hours_short", hours) + " ";
    if (minutes > 0) text += unit("mins_short", minutes);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::optional<double> ReadPrice(std::string_view text) {
    std::string cost(text);
    for (char& c : cost)
        if (c == ',') c = '.';
    const auto first = cost.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    char* end = nullptr;
    // Reads the leading number and ignores what follows, so "4,99 USD" gives 4.99, while text that
    // starts with a currency sign gives nothing.
    const double price = std::strtod(cost.c_str() + first, &end);
    if (end == cost.c_str() + first) return std::nullopt;
    return price;
}

std::string FormatPrice(double price) {
    char text[32];
    // Two decimals guarantee a point, which stops the trimming of zeros: "100.00" ends as "100",
    // not "1".
    std::snprintf(text, sizeof text, "%.2f", std::round(price * 100) / 100);
    std::string shown = text;
    while (shown.back() == '0') shown.pop_back();
    if (shown.back() == '.') shown.pop_back();
    std::replace(shown.begin(), shown.end(), '.', QVConstants::DecimalSeparator());
    return shown;
}

std::optional<double> OldPrice(double price, int discount) {
    if (discount < 0 || discount >= 100) return std::nullopt;
    // A price of 7.5 after 25 percent off was 10.
    return price / (1 - discount / 100.0);
}

}  // namespace qv::offer
