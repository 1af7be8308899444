#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv::offer {

/// A product's title: its text when the title is a text key, else the title as it is.
std::string ProductTitle(std::string_view title);

/// How much of the time left an offer shows.
enum class TimeParts {
    /// Days, then hours or else minutes: a shop card.
    Leading,
    /// Every part of days, hours and minutes that is not zero: the offer popups.
    AllNonZero,
};

/// The time from now (device clock) to `endsAt` in the player's short units; empty once it has passed, and empty
/// under a minute for `AllNonZero`.
std::string TimeLeft(double endsAt, TimeParts parts);
/// A store's price text read as a number, with either decimal mark; nothing when it is no number.
std::optional<double> ReadPrice(std::string_view text);
/// A price with at most two decimals, no trailing zeros and the decimal separator of the player's culture.
std::string FormatPrice(double price);
/// The price before a discount, shown struck through beside an offer: the price itself when nothing is taken off,
/// nothing when the discount is negative or leaves no old price (100 or more).
std::optional<double> OldPrice(double price, int discount);

}  // namespace qv::offer
