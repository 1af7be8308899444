/*
 * Opens accounts over HTTP form requests in two steps. The first hands out a random id and token
 * and keeps only a hash of the token. Later requests must send both back, along with the token
 * enciphered under the token key, before a device is looked up or a player is made. For a new
 * device the pending id becomes the player's uid. Changes to the store are committed before the
 * answer that reports them.
 */
#include "server/Game.h"

#include "server/Crypto.h"
#include "server/GameContext.h"
#include "server/ServerLog.h"

namespace qv::server {
namespace {

// An absent field reads as an empty string, so callers treat missing and empty alike.
std::string Field(const std::map<std::string, std::string>& form, const char* name) {
    const auto found = form.find(name);
    return found == form.end() ? std::string() : found->second;
}

// Invalid UTF-8 inside a value is replaced in the output; with the default handler `dump` would
// throw instead of answering.
HttpAnswer JsonAnswer(const Json& body, int status = 200) {
    return {status, body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

}  // namespace

HttpAnswer Game::PreRegister() {
    const std::string uid = Crypto::RandomToken(24);
    const std::string token = Crypto::RandomToken(32);
    Transaction transaction(store->Db());
    // The client shows only the first 16 characters again, so those are what is kept.
    store->AddPending(uid, Crypto::Hash(token.substr(0, 16)), Now());
    transaction.Commit();
    return JsonAnswer({{"uid", uid}, {"token", token}});
}

bool Game::ValidPreRegistration(const std::map<std::string, std::string>& form) {
    // Only the token's first 16 characters count: those are what the client enciphers.
    const std::string token = Field(form, "token").substr(0, 16);
    const std::optional<std::string> kept = store->PendingTokenHash(Field(form, "id"));
    // `substr` may return fewer than 16 characters, so a short or missing token is refused here,
    // before it reaches the cipher. An id without a pending row fails the same way.
    if (!kept || token.size() != 16 || !Crypto::SameSecret(*kept, Crypto::Hash(token))) return false;
    const auto expected = Crypto::EncryptBlocks(token, tokenKey);
    const auto sent = Crypto::ParseByteList(Field(form, "enc_token"));
    if (expected && sent && *expected == *sent) return true;
    // The usual cause is a client built with another key than QUORVEX_TOKEN_KEY.
    ServerLog::Warning("a pre-registration's enciphered token does not match the token key");
    return false;
}

HttpAnswer Game::CheckDevice(const std::map<std::string, std::string>& form) {
    Transaction transaction(store->Db());
    if (!ValidPreRegistration(form)) return JsonAnswer({{"error", "invalid_token"}}, 403);
    const std::optional<std::string> known = store->FindByDevice(Field(form, "device_id"));
    // The pending row is left in place, so the client can go on to Register with the same id and
    // token.
    if (!known) return JsonAnswer({{"status", "new_device"}, {"data", "undefined"}});
    const std::string token = NewToken(*known);
    transaction.Commit();
    return JsonAnswer({{"status", "existing_device"}, {"data", {{"uid", *known}, {"token", token}}}});
}

HttpAnswer Game::Register(const std::map<std::string, std::string>& form) {
    Transaction transaction(store->Db());
    if (!ValidPreRegistration(form)) return JsonAnswer({{"error", "invalid_token"}}, 403);
    const std::string uid = Field(form, "id");
    const std::string device = Field(form, "device_id");
    // A known device gets its existing uid with a new token; the pending uid is dropped and no
    // second player is made.
    if (const std::optional<std::string> known = store->FindByDevice(device)) {
        const std::string token = NewToken(*known);
        store->DropPending(uid);
        transaction.Commit();
        return JsonAnswer({{"error", "already_have_account"}, {"data", {{"uid", *known}, {"token", token}}}});
    }
    const std::optional<std::string> nickname = CleanNickname(Field(form, "name"), catalogue.Rules()["nickname"]);
    // This returns before DropPending, so another name can be tried with the same id and token.
    if (!nickname) return JsonAnswer({{"error", "invalid_nickname"}, {"data", "undefined"}});
    Player player = MakePlayer(uid, *nickname);
    player.deviceId = device;
    player.country = Field(form, "country");
    // Any locale other than tr_TR, a missing one included, is stored as en_US.
    player.locale = Field(form, "locale") == "tr_TR" ? "tr_TR" : "en_US";
    store->Save(player);
    store->DropPending(uid);
    const std::string token = NewToken(uid);
    transaction.Commit();
    ServerLog::Info("registered {}", uid);
    return JsonAnswer({{"error", ""}, {"data", {{"uid", uid}, {"token", token}}}});
}

}  // namespace qv::server
