#pragma once

#include <string>

#include "engine/core/Json.h"

namespace qv {

/// The data of a successful login answer.
class LoginInfo {
public:
    std::string UId;
    /// Never written to the log.
    std::string SessionKey;
    /// The server's clock at login, in epoch seconds as decimal text.
    std::string ServerTimestamp;

    LoginInfo() = default;
    explicit LoginInfo(const Json& json);

    /// `ServerTimestamp` as a number; refuses a text that is none.
    double ServerTimestampSec() const;
};

}  // namespace qv
