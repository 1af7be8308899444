/*
 * Draws bytes from OpenSSL's `RAND_bytes` and turns a failure into an exception, so a caller never
 * goes on with a half-filled buffer.
 */
#include "platform/SecureRandom.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace qv {

std::vector<std::uint8_t> RandomBytes(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("the system's random generator failed");
    }
    return bytes;
}

std::string RandomHex(std::size_t count) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : RandomBytes(count)) {
        // The high half comes first: 0x3f becomes "3f", two characters for each byte.
        text += Digits[byte >> 4];
        text += Digits[byte & 15];
    }
    return text;
}

}  // namespace qv
