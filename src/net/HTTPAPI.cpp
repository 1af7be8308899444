/*
 * Sends the game server's HTTP requests and turns each answer into a typed value or an error text.
 * Every endpoint names a path and a parser, which the header's templates wrap into a Reader;
 * Request then sends the call, checks the answer, runs the Reader and hands the value over.
 * Catalogue endpoints build their record from the body, while the credential steps hand on the
 * JSON object itself. The pending handler keeps no pointer to this object, only the callbacks it
 * was given.
 */
#include "net/HTTPAPI.h"

#include <nlohmann/json.hpp>

#include <exception>

#include "engine/core/Dispatcher.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/ParseJson.h"
#include "model/ArenasData.h"
#include "model/BoxPosibilities.h"
#include "model/DailyBonusRewards.h"
#include "model/GroupParams.h"
#include "model/LeaguesData.h"
#include "model/ProductsData.h"
#include "model/QVAllItemsData.h"
#include "model/QVParams.h"
#include "model/SkillLevelsData.h"
#include "model/UserDataManager.h"
#include "net/NetDevice.h"
#include "platform/Http.h"

namespace qv {
namespace {

// The parser for the record endpoints: T's constructor does the reading, and what it throws
// becomes the failure text in Request.
template <class T>
T ReadAs(const Json& json) {
    return T(json);
}

// The parser for the credential steps. It checks only that the body is an object; which keys it
// holds is for the caller to examine.
Json AsObject(const Json& json) {
    if (!json.is_object()) throw std::runtime_error("the answer is not a JSON object");
    return json;
}

// The store's locale, put in as it is: it is one of two fixed texts.
std::string LocaleQuery(const char* path) {
    // Without a store the locale is left empty, which gives "arenas?locale=" for the arenas.
    const UserDataManager* store = UserDataManager::Instance();
    return fmt::format("{}?locale={}", path, store ? store->Locale : std::string());
}

}  // namespace

std::string HTTPAPI::GetURL(const std::string& path) {
    // The test looks at four letters only, so a path on the game server must not begin with them.
    if (path.starts_with("http")) return path;
    return NetDevice::Current().HttpBase() + path;
}

// The bytes 1, 200, 0 give "1,200,0"; no bytes give an empty text.
std::string HTTPAPI::BytesText(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    for (const std::uint8_t b : bytes) {
        if (!text.empty()) text += ',';
        text += std::to_string(b);
    }
    return text;
}

// Null fields select a GET, while an empty list is still a POST, as PreRegister needs. The list is
// used only during this call, so callers may pass a local or a temporary.
void HTTPAPI::Request(const std::string& path, const Fields* fields, Reader reader, FailureHandler onFailure) {
    // Holds its own copy of onFailure, because it outlives this call inside the answer handler or
    // the posted task.
    const auto fail = [onFailure](const std::string& error) {
        Log::Debug("Handler Error: {}", error);
        Invoke(onFailure, error);
    };
    Http* http = NetDevice::Current().http;
    if (!http) {
        // Still on a later frame, as every answer is.
        Dispatcher::Post([fail] { fail("no HTTP client"); });
        return;
    }
    auto done = [fail, reader = std::move(reader)](HttpResponse response) {
        // An error without a text is named by its status: 404 gives "HTTP 404".
        if (!response.ok)
            return fail(response.error.empty() ? fmt::format("HTTP {}", response.status) : response.error);
        const Json json = ParseJson(response.body);
        // The size only: a body may be anything, credentials included.
        if (json.is_discarded())
            return fail(fmt::format("an answer of {} bytes that is not JSON, or nests too deep", response.body.size()));
        // Declared outside the try so that it can run after it.
        Callback deliver;
        try {
            deliver = reader(json);
        } catch (const std::exception& error) {
            // Wider than RecordError, since AsObject throws a runtime_error and a parser may throw
            // other standard exceptions.
            return fail(error.what());
        }
        // An exception from the caller's own callback leaves this handler as it is; onFailure does
        // not run on top of onSuccess.
        deliver();
    };
    if (fields)
        http->PostForm(GetURL(path), *fields, std::move(done));
    else
        http->Get(GetURL(path), std::move(done));
}

void HTTPAPI::Params(SuccessHandler<QVParams> onSuccess, FailureHandler onFailure) {
    // The type is spelled out here and in the other endpoints because it cannot be deduced from a
    // plain function passed as a std::function.
    Get<QVParams>("params", ReadAs<QVParams>, std::move(onSuccess), std::move(onFailure));
}
void HTTPAPI::SkillLevels(SuccessHandler<SkillLevelsData> onSuccess, FailureHandler onFailure) {
    Get<SkillLevelsData>("skill_levels", ReadAs<SkillLevelsData>, std::move(onSuccess), std::move(onFailure));
}
void HTTPAPI::Arenas(SuccessHandler<ArenasData> onSuccess, FailureHandler onFailure) {
    Get<ArenasData>(LocaleQuery("arenas"), ReadAs<ArenasData>, std::move(onSuccess), std::move(onFailure));
}
// Inside this class the bare name GroupParams means this method, so the record needs its qv::
// prefix. BoxPosibilities is in the same position.
void HTTPAPI::GroupParams(QVConstants::TestGroups group, SuccessHandler<qv::GroupParams> onSuccess,
                          FailureHandler onFailure) {
    Get<qv::GroupParams>("group_params?group=" + std::string(EnumName(group)), ReadAs<qv::GroupParams>,
                         std::move(onSuccess), std::move(onFailure));
}
void HTTPAPI::DBRewards(SuccessHandler<DailyBonusRewards> onSuccess, FailureHandler onFailure) {
    Get<DailyBonusRewards>("db_rewards", ReadAs<DailyBonusRewards>, std::move(onSuccess), std::move(onFailure));
}
void HTTPAPI::BoxPosibilities(SuccessHandler<qv::BoxPosibilities> onSuccess, FailureHandler onFailure) {
    Get<qv::BoxPosibilities>("boxes", ReadAs<qv::BoxPosibilities>, std::move(onSuccess), std::move(onFailure));
}
void HTTPAPI::Products(SuccessHandler<ProductsData> onSuccess, FailureHandler onFailure) {
    Get<ProductsData>("products", ReadAs<ProductsData>, std::move(onSuccess), std::move(onFailure));
}
void HTTPAPI::Leagues(SuccessHandler<LeaguesData> onSuccess, FailureHandler onFailure) {
    Get<LeaguesData>(LocaleQuery("leagues"), ReadAs<LeaguesData>, std::move(onSuccess), std::move(onFailure));
}
void HTTPAPI::Items(SuccessHandler<QVAllItemsData> onSuccess, FailureHandler onFailure) {
    Get<QVAllItemsData>(LocaleQuery("items"), ReadAs<QVAllItemsData>, std::move(onSuccess), std::move(onFailure));
}

void HTTPAPI::PreRegister(SuccessHandler<Json> onSuccess, FailureHandler onFailure) {
    Post<Json>("pre_register", {}, AsObject, std::move(onSuccess), std::move(onFailure));
}

void HTTPAPI::Register(const std::string& id, const std::string& nickname, const std::string& token,
                       const std::vector<std::uint8_t>& encToken, const std::string& deviceId, const std::string& idfa,
                       const std::string& country, const std::string& locale, SuccessHandler<Json> onSuccess,
                       FailureHandler onFailure) {
    // The pairs are the form's field names and values; enc_token travels as the decimal list from
    // BytesText, not as raw bytes.
    const Fields fields{{"id", id},
                        {"name", nickname},
                        {"token", token},
                        {"enc_token", BytesText(encToken)},
                        {"device_id", deviceId},
                        {"idfa", idfa},
                        {"country", country},
                        {"locale", locale}};
    Post<Json>("register", fields, AsObject, std::move(onSuccess), std::move(onFailure));
}

// Sends the fields of Register without the name, country and locale.
void HTTPAPI::CheckDevice(const std::string& id, const std::string& token, const std::vector<std::uint8_t>& encToken,
                          const std::string& deviceId, const std::string& idfa, SuccessHandler<Json> onSuccess,
                          FailureHandler onFailure) {
    const Fields fields{
        {"id", id}, {"token", token}, {"enc_token", BytesText(encToken)}, {"device_id", deviceId}, {"idfa", idfa}};
    Post<Json>("check_device", fields, AsObject, std::move(onSuccess), std::move(onFailure));
}

}  // namespace qv
