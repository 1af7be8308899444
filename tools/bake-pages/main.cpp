// Packs the baked sprites into pages for each window size the game bakes them for, so that the game loads them
// ready rather than packing them while the player waits.  quorvex-bake-pages SPRITES_DIR STAMP
#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/SpritePages.h"
#include "engine/assets/SpriteStore.h"
#include "engine/render/Display.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: quorvex-bake-pages SPRITES_DIR STAMP\n");
        return 2;
    }
    const std::filesystem::path sprites = argv[1];
    for (const float scale : qv::BakedScales) {
        qv::Display::SetPixelScale(scale);
        const auto folder = *qv::BakedPagesFolder(sprites, scale);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        if (!qv::SpriteStore(sprites).Bake(folder)) return 1;
    }
    std::ofstream(argv[2]) << "baked\n";
    return 0;
}
