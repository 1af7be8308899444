#include "engine/text/Fonts.h"

namespace qv::Fonts {

void SetFolder(const std::filesystem::path&) {}
void SetRasterScale(float) {}
void Reset() {}
bool HasGlyph(FontWeight, char32_t) {
    return false;
}

}  // namespace qv::Fonts
