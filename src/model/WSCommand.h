#pragma once

#include <memory>
#include <string>

#include "engine/core/Json.h"

namespace qv {

/// A message to the game server: a command name and its arguments.
class WSCommand {
public:
    std::string N;
    /// Never null; an empty object for a command without arguments.
    std::shared_ptr<Json> D;

    explicit WSCommand(std::string name);
    WSCommand(std::string name, Json data);

    /// Compact, "n" first and "d" second: {"n":"my_profile","d":{}}.
    std::string ToJSON() const;
};

}  // namespace qv
