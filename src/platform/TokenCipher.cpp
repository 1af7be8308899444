/*
 * Checks a key once, then encrypts whole 16-byte blocks through OpenSSL's EVP interface. The
 * constructor is private and reached through `FromKey`, so `Encrypt` can rely on a complete key
 * and has only the input's length to check.
 */
#include "platform/TokenCipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

namespace qv {

std::optional<TokenCipher> TokenCipher::FromKey(std::string_view key) {
    const bool printable = std::all_of(key.begin(), key.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
    if (key.size() != 16 || !printable) return std::nullopt;
    return TokenCipher(key);
}

TokenCipher::TokenCipher(std::string_view text) {
    // Fits the array because `FromKey` let through exactly 16 characters; a longer text would
    // write past its end.
    std::copy(text.begin(), text.end(), key.begin());
}

std::optional<std::vector<std::uint8_t>> TokenCipher::Encrypt(std::span<const std::uint8_t> plain) const {
    if (plain.empty() || plain.size() % 16 != 0) return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Leaves one block spare for the output. With padding off, 32 bytes in give `size` 32 and
    // `last` 0, and the resize below cuts the 48-byte buffer back to 32.
    std::vector<std::uint8_t> out(plain.size() + 16);
    int size = 0, last = 0;
    const bool ok =
        context && EVP_EncryptInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, key.data(), nullptr) == 1 &&
        EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1 &&
        EVP_EncryptUpdate(context.get(), out.data(), &size, plain.data(), static_cast<int>(plain.size())) == 1 &&
        EVP_EncryptFinal_ex(context.get(), out.data() + size, &last) == 1;
    if (!ok) return std::nullopt;
    out.resize(static_cast<std::size_t>(size + last));
    return out;
}

}  // namespace qv
