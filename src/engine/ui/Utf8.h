#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// UTF-8 as typed and pasted into fields: what the keyboard and the clipboard hand over may be broken.
namespace qv::Utf8 {

/// The valid characters of `text` that belong on one line: broken sequences and control characters (line breaks
/// and tabs among them) are left out.
std::string Typable(std::string_view text);

/// Characters, not bytes, of valid UTF-8.
std::size_t Length(std::string_view text);

/// The first `count` characters of valid UTF-8.
std::string_view Prefix(std::string_view text, std::size_t count);

/// Drops the last character of valid UTF-8, if any.
void PopBack(std::string& text);

}  // namespace qv::Utf8
