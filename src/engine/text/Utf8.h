#pragma once

#include <string>
#include <string_view>

namespace qv {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Decodes UTF-8; each broken, overlong or surrogate sequence gives one U+FFFD and decoding goes on after it.
std::u32string DecodeUtf8(std::string_view text);

std::string EncodeUtf8(std::u32string_view text);

}  // namespace qv
