/*
 * Stores the account's id and token as JSON and reads them back, with a missing text kept as null
 * throughout.
 */
#include "model/Credentials.h"

#include <nlohmann/json.hpp>

#include "model/JsonRead.h"

namespace qv {
namespace {

Json TextOrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(nullptr);
}

// `Has` is false for null as well as for an absent key, so both read as missing, while "" stays a
// present, empty text.
std::optional<std::string> ReadText(const JsonReader& reader, std::string_view key) {
    if (!reader.Has(key)) return std::nullopt;
    return reader.String(key);
}

}  // namespace

Json Credentials::ToJson() const {
    return Json{{"UId", TextOrNull(UId)}, {"Token", TextOrNull(Token)}};
}

Credentials Credentials::FromJson(const Json& json) {
    const JsonReader reader(json);
    Credentials credentials;
    credentials.UId = ReadText(reader, "UId");
    credentials.Token = ReadText(reader, "Token");
    return credentials;
}

}  // namespace qv
