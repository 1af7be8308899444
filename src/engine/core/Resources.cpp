/*
 * Finds asset files relative to the running program and reads them whole.
 */
#include "engine/core/Resources.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace qv::Resources {

std::string PathOf(std::string_view relative) {
    // Worked out once, on the first call: a program at /opt/game/bin/run gives /opt/game/assets,
    // whatever the working directory.
    static const auto root = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    return root / relative;
}

std::optional<std::string> LoadText(std::string_view name) {
    const std::ifstream file(PathOf(fmt::format("text/{}.json", name)), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

}  // namespace qv::Resources
