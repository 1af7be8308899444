#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// Authenticated encryption (AES-256-GCM) of small secrets kept at rest, such as the login credentials. The sealed
/// form is printable text, fit for the preference store.
class CredentialCipher {
public:
    /// `key` has KeyStorage::KeySize bytes.
    explicit CredentialCipher(std::span<const std::uint8_t> key);

    /// A fresh random nonce each time: sealing the same text twice gives two different results.
    std::string Seal(std::string_view plain) const;
    /// Nothing when `sealed` was not made by `Seal` with this key, or was changed since.
    std::optional<std::string> Open(std::string_view sealed) const;

private:
    std::vector<std::uint8_t> key;
};

}  // namespace qv
