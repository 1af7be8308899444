#include "menu/widgets/MenuTexts.h"

namespace qv::menu {

std::string SpacedOut(std::string_view text, std::string_view gap) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        // A gap wherever the next byte starts a new character.
        if (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) != 0x80) out += gap;
    }
    return out;
}

}  // namespace qv::menu
