#pragma once

#include <filesystem>

#include "engine/core/Resources.h"
#include "engine/text/Fonts.h"

namespace qv {

/// The baked fonts when the build has them, else the system's copies of the same files.
inline void UseTestFonts() {
    const std::filesystem::path baked = Resources::PathOf("fonts");
    if (std::filesystem::exists(baked / "LeagueSpartan-Bold.otf")) {
        Fonts::SetFolders({baked});
    } else {
        Fonts::SetFolders({"/usr/share/fonts/opentype/league-spartan", "/usr/share/fonts/truetype/dejavu"});
    }
    Fonts::SetRasterScale(1);
}

}  // namespace qv
