/*
 * Keeps the login answer's fields as text and converts the server time only on request, so a
 * malformed timestamp is refused there and not at construction.
 */
#include "model/LoginInfo.h"

#include <charconv>
#include <cmath>

#include "model/JsonRead.h"

namespace qv {

LoginInfo::LoginInfo(const Json& json) {
    const JsonReader data(json);
    UId = data.String("uid");
    SessionKey = data.String("sk");
    ServerTimestamp = data.String("timestamp");
}

double LoginInfo::ServerTimestampSec() const {
    // Wire numbers are read without the device's locale.
    double seconds = 0;
    const char* end = ServerTimestamp.data() + ServerTimestamp.size();
    const auto [stop, error] = std::from_chars(ServerTimestamp.data(), end, seconds);
    // Parsing stops at the first unusable character, so "12.5x" yields 12.5 but fails the `stop`
    // test. "inf" parses in full and is caught by the finite test; an empty text sets `error`.
    if (error != std::errc() || stop != end || !std::isfinite(seconds))
        throw RecordError("\"timestamp\" is not a number of seconds");
    return seconds;
}

}  // namespace qv
