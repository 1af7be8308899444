/*
 * Pairs a command's name with its JSON arguments and writes both as one text.
 */
#include "model/WSCommand.h"

#include <nlohmann/json.hpp>

namespace qv {

WSCommand::WSCommand(std::string name) : WSCommand(std::move(name), Json::object()) {}

// Copies of a command share one D, so a change made through one shows in the others.
WSCommand::WSCommand(std::string name, Json data) : N(std::move(name)), D(std::make_shared<Json>(std::move(data))) {}

std::string WSCommand::ToJSON() const {
    Json json;
    json["n"] = N;
    json["d"] = *D;
    return json.dump();
}

}  // namespace qv
