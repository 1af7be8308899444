#pragma once

#include <filesystem>
#include <string>

namespace qv::DeviceId {

/// This installation's identifier: 32 lower-case hexadecimal digits, drawn at random the first time and kept in
/// `file`, apart from the preferences, so that wiping them keeps the device known. A file that holds no identifier
/// is replaced. Throws std::runtime_error when none can be kept.
std::string LoadOrCreate(const std::filesystem::path& file);

}  // namespace qv::DeviceId
