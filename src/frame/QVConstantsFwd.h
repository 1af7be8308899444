#pragma once

// The frame names a few shared enumerations without pulling in all of them.
namespace qv {
/// Defined with the field's segments.
enum class LineType;
}  // namespace qv

namespace qv::QVConstants {
enum class NotifType;
enum class EmojiType;
}  // namespace qv::QVConstants
