#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Small files of the device layer that must never be seen half written.
namespace qv::Files {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Replaces `file` by way of a synced temporary beside it, so that a crash leaves the old text or the new one. `mode`
/// is the new file's permission bits. Throws std::runtime_error when it fails.
void WriteAtomically(const std::filesystem::path& file, std::string_view text, unsigned mode = 0644);

/// Renames `file` to a free name "<file>.unreadable-<n>" and gives that name. Throws when it cannot.
std::filesystem::path SetAside(const std::filesystem::path& file);

}  // namespace qv::Files
