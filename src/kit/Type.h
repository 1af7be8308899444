#pragma once

#include "engine/text/TextStyle.h"
#include "kit/Palette.h"

namespace qv::kit {

/// What a line of text is for; each role has one weight, size and treatment.
enum class TextRole { Hero, Title, Heading, Button, Value, Body, Caption, Tag };

/// Sizes in screen pixels of the 1080-wide screen.
namespace size {
inline constexpr float Hero = 120;
inline constexpr float Title = 72;
inline constexpr float Heading = 48;
inline constexpr float Button = 46;
inline constexpr float Value = 40;
inline constexpr float Body = 32;
inline constexpr float Caption = 28;
/// Nothing is drawn smaller.
inline constexpr float Tag = 26;
}  // namespace size

/// The screen's own distances.
namespace space {
inline constexpr float Margin = 28;
inline constexpr float Gap = 30;
inline constexpr float Padding = 36;
inline constexpr float ListGap = 22;
/// The least a finger is given, even where the art is smaller.
inline constexpr float Touch = 96;
}  // namespace space

/// The style of `role` in `color`. Black and ExtraBold text gets the dark outline and the hard shadow below it;
/// titles, headings, buttons and tags are upper case.
TextStyle Style(TextRole role, Color color = palette::Text, Color outline = palette::Ink);

}  // namespace qv::kit
