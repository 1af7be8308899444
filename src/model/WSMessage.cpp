#include "model/WSMessage.h"

#include <nlohmann/json.hpp>

#include "engine/core/ParseJson.h"
#include "model/JsonRead.h"

namespace qv {

WSMessage WSMessage::Parse(std::string_view text) {
    return WSMessage(ParseJson(text));
}

WSMessage::WSMessage(Json message) {
    // A text that does not parse arrives here as a discarded value, which is no object either.
    const JsonReader envelope(message, "message");
    Reply = envelope.String("r");
    Name = envelope.String("n");
    Error = envelope.String("e");
    // Taken over, not copied: a frame's data may be large.
    Data = std::make_shared<const Json>(envelope.Has("d") ? std::move(message["d"]) : Json());
}

}  // namespace qv
