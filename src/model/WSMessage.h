#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace qv {

/// A message from the game server: the answer to a command, or an event that the server pushes.
class WSMessage {
public:
    /// The command answered; empty for an event.
    std::string Reply;
    std::string Name;
    /// Empty when the command succeeded.
    std::string Error;
    /// Never null; JSON null when the message has no data.
    std::shared_ptr<const Json> Data;

    /// Refuses a message that is no JSON object, or whose envelope keys are not texts.
    explicit WSMessage(Json message);
    /// The same from a received text.
    static WSMessage Parse(std::string_view text);

    bool HasError() const { return !Error.empty(); }
    bool IsEvent() const { return Reply.empty(); }
};

}  // namespace qv
