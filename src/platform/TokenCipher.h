#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace qv {

/// AES-128 in ECB mode without padding: the cipher of the login token, whose key the game server shares.
class TokenCipher {
public:
    /// Nothing unless `key` is 16 printable ASCII characters.
    static std::optional<TokenCipher> FromKey(std::string_view key);

    /// As many bytes as `plain`; nothing when `plain` is empty or not a whole number of 16-byte blocks.
    std::optional<std::vector<std::uint8_t>> Encrypt(std::span<const std::uint8_t> plain) const;
    std::optional<std::vector<std::uint8_t>> Encrypt(std::string_view plain) const {
        return Encrypt(std::span(reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size()));
    }

private:
    explicit TokenCipher(std::string_view key);

    std::array<std::uint8_t, 16> key;
};

}  // namespace qv
