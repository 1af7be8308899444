/*
 * Wraps a few OpenSSL calls and parses byte lists, in free functions that share no state.
 * EncryptBlocks and ParseByteList answer unusable input with nullopt, while Hash and RandomToken
 * throw when the library fails. Login tokens pass through three of them: RandomToken makes one,
 * Hash gives the form that is stored, and SameSecret compares the owner found with the uid sent.
 */
#include "server/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <memory>
#include <stdexcept>

namespace qv::server::Crypto {

std::optional<std::vector<uint8_t>> EncryptBlocks(std::string_view plain, std::string_view key) {
    if (key.size() != 16 || plain.empty() || plain.size() % 16 != 0) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // EVP_EncryptUpdate may ask for up to a block more room than its input; the spare part is cut
    // off at the end.
    std::vector<uint8_t> out(plain.size() + 16);
    int written = 0;
    int tail = 0;
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    // The chain stops at the first failure, so a null context is not used. Padding is switched off
    // after the init, which sets up the cipher.
    if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, keyBytes, nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1 ||
        EVP_EncryptUpdate(context.get(), out.data(), &written, reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), out.data() + written, &tail) != 1)
        return std::nullopt;
    out.resize(static_cast<size_t>(written + tail));
    return out;
}

// An empty text gives an empty list, not nullopt.
std::optional<std::vector<uint8_t>> ParseByteList(std::string_view text) {
    std::vector<uint8_t> bytes;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        unsigned value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first character that is no digit, so the test of `end` refuses
        // "7x"; 256 fails the range test.
        if (error != std::errc{} || end != part.data() + part.size() || part.empty() || value > 255)
            return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(value));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
        // Without this a trailing comma, as in "7,", would end the loop and pass.
        if (text.empty()) return std::nullopt;
    }
    return bytes;
}

std::string Hash(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned i = 0; i < length; ++i) {
        // High half first: the byte 0xAF becomes "af".
        out += Hex[digest[i] >> 4];
        out += Hex[digest[i] & 15];
    }
    return out;
}

std::string RandomToken(size_t length) {
    static constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string out;
    while (out.size() < length) {
        unsigned char bytes[64];
        if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes");
        // 62 * 4 = 248: bytes above that are dropped so that every letter is equally likely.
        for (unsigned char b : bytes)
            if (b < 248 && out.size() < length) out += Alphabet[b % 62];
    }
    return out;
}

bool SameSecret(std::string_view a, std::string_view b) {
    // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace qv::server::Crypto
