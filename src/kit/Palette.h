/*
 * Holds the shared colours as compile-time constants, usable in other constants such as the table
 * in `RarityColor`. Code elsewhere also compares against them by value, so a changed number can
 * alter which sprite is chosen as well as a shade.
 */
#pragma once

#include "engine/core/Color.h"

/// The game's colours, by what they are for. Layouts take colours from here, never as numbers of their own.
namespace qv::kit::palette {

inline constexpr Color Ink = Color::Hex(0x0F0B25);
inline constexpr Color Night = Color::Hex(0x180C34);
inline constexpr Color Plum = Color::Hex(0x220D56);
inline constexpr Color PanelTop = Color::Hex(0x3B2791);
inline constexpr Color RimLight = Color::Hex(0x95A5FC);
inline constexpr Color Abyss = Color::Hex(0x080516);

inline constexpr Color Text = Color::White;
inline constexpr Color TextSecondary = Color::Hex(0xA7A0C7);
inline constexpr Color TextDisabled = Color::Hex(0x8B82AE);
inline constexpr Color RewardLight = Color::Hex(0xFFFBD6);
inline constexpr Color Reward = Color::Hex(0xFFD83D);
inline constexpr Color RewardDeep = Color::Hex(0xFF9A14);
inline constexpr Color Positive = Color::Hex(0x44EE7C);
inline constexpr Color Negative = Color::Hex(0xD1555F);

// `Me` has the same value as `Ice` below. Progress fills are matched by value, so both get the
// cyan sprite for as long as the two stay equal.
inline constexpr Color Me = Color::Hex(0x08D9FF);
inline constexpr Color Opponent = Color::Hex(0xFF4F9A);

inline constexpr Color Nebula = Color::Hex(0xAE36C7);
inline constexpr Color Ice = Color::Hex(0x08D9FF);
inline constexpr Color IceFloor = Color::Hex(0xB9D9FF);
inline constexpr Color IceText = Color::Hex(0x10246B);
inline constexpr Color Lava = Color::Hex(0xEB2949);

// One colour for each `Rarity`; `RarityColor` lists them in the enum's order.
inline constexpr Color Common = Color::Hex(0x73742A);
inline constexpr Color Rare = Color::Hex(0x355CCC);
inline constexpr Color Epic = Color::Hex(0xFFA800);
inline constexpr Color Legendary = Color::Hex(0xFE4E00);
inline constexpr Color Mythical = Color::Hex(0xFE00E3);

/// Behind every popup.
inline constexpr Color Scrim = Color::Hex(0x080516, 0.84f);

}  // namespace qv::kit::palette
