#pragma once

#include <nlohmann/json_fwd.hpp>

namespace qv {

/// Keeps its keys in order, which matters on the wire. The full <nlohmann/json.hpp> adds seconds to a unit: include it
/// only in the few sources that must.
using Json = nlohmann::ordered_json;

}  // namespace qv
