#pragma once

namespace qv {

/// What `--version` prints and what the game tells the server it runs.
inline constexpr const char* AppVersion = "1.0.0";

}  // namespace qv
