#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace qv {

/// The application's own secret key, kept in a file that only the user may read.
namespace KeyStorage {

inline constexpr std::size_t KeySize = 32;

/// The key in `file`, made at the first call. A file with other permissions is narrowed to 0600; one of the wrong
/// size is set aside and a new key made, so what it protected reads as missing. Throws std::runtime_error when no
/// key can be kept there.
std::vector<std::uint8_t> LoadOrCreate(const std::filesystem::path& file);

}  // namespace KeyStorage
}  // namespace qv
