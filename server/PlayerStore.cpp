/*
 * Keeps players, login tokens, pending registrations, used receipts and social links in an SQLite
 * file. A player is stored whole as JSON, with a few values copied into columns so that they can
 * be searched and sorted. Tokens and receipts are looked up by hashes the caller has already made.
 * Nothing here opens a transaction, so callers that need several steps to hold together wrap them
 * in one, as registration does.
 */
#include "server/PlayerStore.h"

#include <nlohmann/json.hpp>

namespace qv::server {

PlayerStore::PlayerStore(const std::filesystem::path& file) : db(file) {
    // Runs on every start, and `IF NOT EXISTS` leaves present tables as they are, so editing a
    // column here does not alter an existing file. The inserts below name no columns and depend on
    // this order and number of them.
    db.Exec(R"(
        CREATE TABLE IF NOT EXISTS players (uid TEXT PRIMARY KEY, device_id TEXT, nickname TEXT, trophy INTEGER,
            league INTEGER, selected_bar INTEGER, state TEXT NOT NULL);
        CREATE INDEX IF NOT EXISTS players_by_trophy ON players (trophy DESC);
        CREATE INDEX IF NOT EXISTS players_by_device ON players (device_id);
        CREATE TABLE IF NOT EXISTS tokens (hash TEXT PRIMARY KEY, uid TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS pending (uid TEXT PRIMARY KEY, token_hash TEXT NOT NULL, created_at INTEGER);
        CREATE TABLE IF NOT EXISTS receipts (hash TEXT PRIMARY KEY, uid TEXT, product_id TEXT, used_at INTEGER);
        CREATE TABLE IF NOT EXISTS social (platform TEXT, pid TEXT, uid TEXT NOT NULL, PRIMARY KEY (platform, pid));
    )");
}

void PlayerStore::AddPending(const std::string& uid, const std::string& tokenHash, int64_t now) {
    // A pre-registration that nobody used within a day is dropped.
    db.Prepare("DELETE FROM pending WHERE created_at < ?").Bind(1, now - 86400).Run();
    // A second call with the same uid replaces the earlier hash and restarts its day. The cutoff
    // above is strict: at 200000, rows created before 113600 go and one created at 113600 stays.
    db.Prepare("INSERT OR REPLACE INTO pending VALUES (?, ?, ?)").Bind(1, uid).Bind(2, tokenHash).Bind(3, now).Run();
}

std::optional<std::string> PlayerStore::PendingTokenHash(const std::string& uid) {
    Statement query = db.Prepare("SELECT token_hash FROM pending WHERE uid = ?");
    query.Bind(1, uid);
    // No row means the id was never handed out or its row has been removed; the caller cannot tell
    // which.
    if (!query.Step()) return std::nullopt;
    return query.Text(0);
}

void PlayerStore::DropPending(const std::string& uid) {
    db.Prepare("DELETE FROM pending WHERE uid = ?").Bind(1, uid).Run();
}

void PlayerStore::AddToken(const std::string& uid, const std::string& tokenHash) {
    // One uid may own several tokens, as only the hash is unique. A plain INSERT is used, so a
    // repeated hash does not silently pass to another player.
    db.Prepare("INSERT INTO tokens VALUES (?, ?)").Bind(1, tokenHash).Bind(2, uid).Run();
}

// Expects the hash as given to AddToken, not the token itself.
std::optional<std::string> PlayerStore::TokenOwner(const std::string& tokenHash) {
    Statement query = db.Prepare("SELECT uid FROM tokens WHERE hash = ?");
    query.Bind(1, tokenHash);
    if (!query.Step()) return std::nullopt;
    return query.Text(0);
}

void PlayerStore::Save(const Player& player) {
    // Replaces the whole row, so the columns and the JSON are always written from the same player.
    // Changing a column on its own would not reach Load and would be overwritten by the next Save.
    db.Prepare("INSERT OR REPLACE INTO players VALUES (?, ?, ?, ?, ?, ?, ?)")
        .Bind(1, player.uid)
        .Bind(2, player.deviceId)
        .Bind(3, player.nickname)
        .Bind(4, player.trophy)
        .Bind(5, player.league.league)
        .Bind(6, player.selectedBar)
        .Bind(7, ToJson(player).dump())
        .Run();
}

std::optional<Player> PlayerStore::Load(const std::string& uid) {
    Statement query = db.Prepare("SELECT state FROM players WHERE uid = ?");
    query.Bind(1, uid);
    if (!query.Step()) return std::nullopt;
    // Only the JSON is read back. A damaged state throws here, so it is not mistaken for an
    // unknown player.
    return PlayerFromJson(Json::parse(query.Text(0)));
}

std::optional<std::string> PlayerStore::FindByDevice(const std::string& deviceId) {
    // Without this, a request that sends no device id would match a player stored with an empty
    // one.
    if (deviceId.empty()) return std::nullopt;
    Statement query = db.Prepare("SELECT uid FROM players WHERE device_id = ? LIMIT 1");
    query.Bind(1, deviceId);
    if (!query.Step()) return std::nullopt;
    return query.Text(0);
}

std::vector<RankedPlayer> PlayerStore::Top(int count) {
    // Equal trophies are ordered by uid, so the ranking does not shuffle between calls. In SQLite
    // a negative count would lift the limit.
    Statement query =
        db.Prepare("SELECT uid, nickname, trophy, league, selected_bar FROM players ORDER BY trophy DESC, uid LIMIT ?");
    query.Bind(1, count);
    std::vector<RankedPlayer> rows;
    // The indexes follow the order of the SELECT list, here and in Ranked; a column added in the
    // middle shifts those after it.
    while (query.Step())
        rows.push_back({query.Text(0), query.Text(1), static_cast<int>(query.Int(2)), static_cast<int>(query.Int(3)),
                        static_cast<int>(query.Int(4))});
    return rows;
}

// Reads only the copied columns, so showing one player's ranking data does not need the JSON
// parsed.
std::optional<RankedPlayer> PlayerStore::Ranked(const std::string& uid) {
    Statement query = db.Prepare("SELECT uid, nickname, trophy, league, selected_bar FROM players WHERE uid = ?");
    query.Bind(1, uid);
    if (!query.Step()) return std::nullopt;
    return RankedPlayer{query.Text(0), query.Text(1), static_cast<int>(query.Int(2)), static_cast<int>(query.Int(3)),
                        static_cast<int>(query.Int(4))};
}

bool PlayerStore::UseReceipt(const std::string& receiptHash, const std::string& uid, const std::string& productId,
                             int64_t now) {
    Statement known = db.Prepare("SELECT 1 FROM receipts WHERE hash = ?");
    known.Bind(1, receiptHash);
    // A known hash returns false and changes nothing. The uid and product are stored with the
    // receipt but play no part in the check.
    if (known.Step()) return false;
    db.Prepare("INSERT INTO receipts VALUES (?, ?, ?, ?)")
        .Bind(1, receiptHash)
        .Bind(2, uid)
        .Bind(3, productId)
        .Bind(4, now)
        .Run();
    return true;
}

// Finds which player a platform account belongs to; the pair of platform and pid has at most one
// owner.
std::optional<std::string> PlayerStore::LinkedAccount(const std::string& platform, const std::string& pid) {
    Statement query = db.Prepare("SELECT uid FROM social WHERE platform = ? AND pid = ?");
    query.Bind(1, platform).Bind(2, pid);
    if (!query.Step()) return std::nullopt;
    return query.Text(0);
}

void PlayerStore::Link(const std::string& platform, const std::string& pid, const std::string& uid) {
    // Linking an account that already has an owner moves it to the new uid. The player's own
    // `social` list is separate and is not touched here.
    db.Prepare("INSERT OR REPLACE INTO social VALUES (?, ?, ?)").Bind(1, platform).Bind(2, pid).Bind(3, uid).Run();
}

void PlayerStore::Unlink(const std::string& platform, const std::string& uid) {
    // Goes by uid, not pid, so every account of that platform linked to the player is removed.
    db.Prepare("DELETE FROM social WHERE platform = ? AND uid = ?").Bind(1, platform).Bind(2, uid).Run();
}

}  // namespace qv::server
