#include "engine/ui/Utf8.h"

namespace qv::Utf8 {
namespace {

bool Continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the valid sequence at `at`, with its code point, or 0 when broken.
std::size_t Sequence(std::string_view text, std::size_t at, char32_t& point) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length;
    char32_t min;
    if (lead < 0x80) return point = lead, 1;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, min = 0x80, point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, min = 0x800, point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, min = 0x10000, point = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!Continuation(byte)) return 0;
        point = point << 6 | (byte & 0x3F);
    }
    // Over-long forms, surrogates and points past Unicode are not characters.
    if (point < min || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::string Typable(std::string_view text) {
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        char32_t point = 0;
        const std::size_t length = Sequence(text, at, point);
        if (length == 0) {
            ++at;
            continue;
        }
        if (point >= 0x20 && point != 0x7F && !(point >= 0x80 && point < 0xA0) && point != 0x2028 && point != 0x2029)
            kept.append(text.substr(at, length));
        at += length;
    }
    return kept;
}

std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char byte : text) count += !Continuation(byte);
    return count;
}

std::string_view Prefix(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (; at < text.size(); ++at)
        if (!Continuation(static_cast<unsigned char>(text[at])) && count-- == 0) break;
    return text.substr(0, at);
}

void PopBack(std::string& text) {
    while (!text.empty() && Continuation(static_cast<unsigned char>(text.back()))) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace qv::Utf8
