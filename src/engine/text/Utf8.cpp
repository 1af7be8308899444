/*
 * Converts between UTF-8 bytes and code points. Decoding does not fail: it puts a replacement
 * character where a sequence is bad and carries on with the next unread byte.
 */
#include "engine/text/Utf8.h"

namespace qv {
namespace {

/// The length of the sequence that `lead` starts and the bits it carries, or 0 for a byte that starts none.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out, as they could only start overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = SequenceLength(lead);
        if (length == 0) {
            decoded.push_back(ReplacementCharacter);
            ++i;
            continue;
        }
        // The mask strips the length marker: for three bytes, 0x7F >> 3 leaves the low four bits.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        int taken = 1;
        for (; taken < length && i + taken < text.size(); ++taken) {
            const auto next = static_cast<unsigned char>(text[i + taken]);
            // The offending byte is not consumed, so it is read again as a lead: E2 82 41 gives
            // one replacement character and then "A".
            if ((next & 0xC0) != 0x80) break;
            code = code << 6 | (next & 0x3F);
        }
        // The least code each length may carry, indexed by length. E0 80 AF would give 0x2F, below
        // 0x800, and is refused as overlong.
        static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        const bool complete = taken == length;
        const bool valid = complete && code >= Smallest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        decoded.push_back(valid ? code : ReplacementCharacter);
        i += taken;
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t code : text) {
        if (code < 0x80) {
            encoded += char(code);
        } else if (code < 0x800) {
            encoded += char(0xC0 | code >> 6);
            encoded += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            // For example, 0x20AC becomes E2 82 AC.
            encoded += char(0xE0 | code >> 12);
            encoded += char(0x80 | (code >> 6 & 0x3F));
            encoded += char(0x80 | (code & 0x3F));
        } else {
            encoded += char(0xF0 | code >> 18);
            encoded += char(0x80 | (code >> 12 & 0x3F));
            encoded += char(0x80 | (code >> 6 & 0x3F));
            encoded += char(0x80 | (code & 0x3F));
        }
    }
    return encoded;
}

}  // namespace qv
