#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::server::Crypto {

/// AES-128 in ECB mode without padding: the input must be whole 16-byte blocks, the key 16 bytes.
std::optional<std::vector<uint8_t>> EncryptBlocks(std::string_view plain, std::string_view key);
/// "7,200,0" to its bytes; nothing when a part is not a number from 0 to 255.
std::optional<std::vector<uint8_t>> ParseByteList(std::string_view text);
/// SHA-256 in lower-case hex: how tokens and receipts are kept.
std::string Hash(std::string_view text);
/// Letters and digits from the system's cryptographic source.
std::string RandomToken(size_t length);
/// Compares without leaking, by its time, where two texts first differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace qv::server::Crypto
