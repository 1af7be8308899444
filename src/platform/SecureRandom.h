#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qv {

/// Bytes from the system's cryptographic generator, for keys, nonces and identifiers. Never seeded, never repeated:
/// the game's own chance is engine/core/Random.h.
std::vector<std::uint8_t> RandomBytes(std::size_t count);

/// `count` random bytes as lower-case hexadecimal.
std::string RandomHex(std::size_t count);

}  // namespace qv
