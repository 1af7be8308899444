/*
 * Seals a text with OpenSSL into one buffer, the nonce, then the encrypted bytes, then the tag,
 * and writes that as Base64. Opening decodes the text, cuts it at the same offsets and returns the
 * plain text only if the tag fits. Text that does not decode or verify gives an empty result,
 * while a failed allocation of the cipher or a failed sealing throws.
 */
#include "platform/CredentialCipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "platform/KeyStorage.h"
#include "platform/SecureRandom.h"

namespace qv {
namespace {

// OpenSSL's default nonce length for GCM, so no call sets it. Changing this or the tag size makes
// texts sealed earlier unreadable.
constexpr int NonceSize = 12;
constexpr int TagSize = 16;

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Context MakeContext() {
    Context context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) throw std::runtime_error("out of memory for a cipher");
    return context;
}

std::string Base64(std::span<const std::uint8_t> bytes) {
    // Four characters for each three bytes begun: 33 bytes give 44. The encoder also writes a
    // closing zero, which lands on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int size =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(size));
    return text;
}

std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    const int size = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                     static_cast<int>(text.size()));
    if (size < 0) return std::nullopt;
    // The decoder counts the padding as bytes.
    std::size_t padding = 0;
    while (padding < 2 && text[text.size() - 1 - padding] == '=') ++padding;
    // "QQ==" decodes to a size of 3 with a padding of 2, which leaves 1 byte.
    bytes.resize(static_cast<std::size_t>(size) - padding);
    return bytes;
}

}  // namespace

CredentialCipher::CredentialCipher(std::span<const std::uint8_t> key) : key(key.begin(), key.end()) {
    // OpenSSL gets the key as a bare pointer and reads 32 bytes from it, so the length has to be
    // checked here.
    if (key.size() != KeyStorage::KeySize) throw std::invalid_argument("a credential key has 32 bytes");
}

std::string CredentialCipher::Seal(std::string_view plain) const {
    std::vector<std::uint8_t> sealed = RandomBytes(NonceSize);
    // Growing keeps the nonce in front; a text of 5 bytes makes 12 + 5 + 16 = 33.
    sealed.resize(NonceSize + plain.size() + TagSize);
    const Context context = MakeContext();
    int size = 0;
    // The order matters: the tag exists only after the final step. Each call runs only if the one
    // before it succeeded.
    bool ok =
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), sealed.data()) == 1 &&
        EVP_EncryptUpdate(context.get(), sealed.data() + NonceSize, &size,
                          reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size())) == 1 &&
        EVP_EncryptFinal_ex(context.get(), sealed.data() + NonceSize + size, &size) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TagSize, sealed.data() + NonceSize + plain.size()) ==
            1;
    if (!ok) throw std::runtime_error("sealing failed");
    return Base64(sealed);
}

std::optional<std::string> CredentialCipher::Open(std::string_view sealed) const {
    const std::optional<std::vector<std::uint8_t>> bytes = FromBase64(sealed);
    // Anything under 28 bytes cannot hold a nonce and a tag, and would make the unsigned
    // subtraction below wrap around.
    if (!bytes || bytes->size() < NonceSize + TagSize) return std::nullopt;
    const std::size_t size = bytes->size() - NonceSize - TagSize;
    std::string plain(size, '\0');
    // A copy, because the control call takes a pointer to non-const data.
    std::vector<std::uint8_t> tag(bytes->end() - TagSize, bytes->end());
    const Context context = MakeContext();
    int written = 0;
    // The tag must be set before the final step, which compares it. Until then `plain` holds
    // unverified bytes, so it is returned only when all steps succeed.
    const bool ok =
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), bytes->data()) == 1 &&
        EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &written,
                          bytes->data() + NonceSize, static_cast<int>(size)) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) == 1 &&
        EVP_DecryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(plain.data()) + written, &written) == 1;
    if (!ok) return std::nullopt;
    return plain;
}

}  // namespace qv
