#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace qv::server {

/// One prepared statement; reset when it goes.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, int64_t number);
    /// Steps once: true while it has a row.
    bool Step();
    void Run() {
        while (Step()) {
        }
    }
    std::string Text(int column) const;
    int64_t Int(int column) const;

private:
    sqlite3* db;
    sqlite3_stmt* statement = nullptr;
};

/// An SQLite file, written through to the disk at every commit.
class Database {
public:
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void Exec(std::string_view sql);
    Statement Prepare(std::string_view sql) { return Statement(db, sql); }

private:
    sqlite3* db = nullptr;
};

/// Rolls back unless committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& database;
    bool open = true;
};

}  // namespace qv::server
