#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "server/Database.h"
#include "server/Player.h"
#include "server/Transaction.h"

namespace qv::server {

/// A row of a ranking: what a leaderboard shows of a player.
struct RankedPlayer {
    std::string uid;
    std::string nickname;
    int trophy = 0;
    int league = 1;
    int selectedBar = 1;
};

/// Players, their tokens (hashed), pending registrations, used receipts and social links, in one SQLite file.
/// Not thread-safe: the game calls it under its own lock.
class PlayerStore {
public:
    explicit PlayerStore(const std::filesystem::path& file);

    Database& Db() { return db; }

    void AddPending(const std::string& uid, const std::string& tokenHash, int64_t now);
    std::optional<std::string> PendingTokenHash(const std::string& uid);
    void DropPending(const std::string& uid);

    void AddToken(const std::string& uid, const std::string& tokenHash);
    std::optional<std::string> TokenOwner(const std::string& tokenHash);

    void Save(const Player& player);
    std::optional<Player> Load(const std::string& uid);
    std::optional<std::string> FindByDevice(const std::string& deviceId);
    std::vector<RankedPlayer> Top(int count);
    std::optional<RankedPlayer> Ranked(const std::string& uid);

    /// False when the receipt was used before.
    bool UseReceipt(const std::string& receiptHash, const std::string& uid, const std::string& productId, int64_t now);

    std::optional<std::string> LinkedAccount(const std::string& platform, const std::string& pid);
    void Link(const std::string& platform, const std::string& pid, const std::string& uid);
    void Unlink(const std::string& platform, const std::string& uid);

private:
    Database db;
};

}  // namespace qv::server
