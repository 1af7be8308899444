#pragma once

#include <optional>
#include <string>

#include "engine/core/Json.h"

namespace qv {

/// The user id and token of this device's account. A missing one is not an empty one: an empty token still counts
/// as present.
class Credentials {
public:
    std::optional<std::string> UId;
    std::optional<std::string> Token;

    Credentials() = default;
    Credentials(std::string uid, std::string token) : UId(std::move(uid)), Token(std::move(token)) {}

    /// {"UId": text or null, "Token": text or null}.
    Json ToJson() const;
    /// The form of `ToJson`; refuses (`RecordError`) anything else, a value of another type included.
    static Credentials FromJson(const Json& json);

    bool operator==(const Credentials&) const = default;
};

}  // namespace qv
