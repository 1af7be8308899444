#include "model/WSMessage.h"

#include <nlohmann/json.hpp>

#include "model/JsonRead.h"

namespace qv {

WSMessage WSMessage::Parse(std::string_view text) {
    return WSMessage(Json::parse(text, nullptr, false));
}

WSMessage::WSMessage(const Json& message) {
    // A text that does not parse arrives here as a discarded value, which is no object either.
    const JsonReader envelope(message, "message");
    Reply = envelope.String("r");
    Name = envelope.String("n");
    Error = envelope.String("e");
    Data = std::make_shared<const Json>(envelope.Has("d") ? envelope.Required("d") : Json());
}

}  // namespace qv
