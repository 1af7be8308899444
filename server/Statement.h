#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace qv::server {

/// Throws with SQLite's message unless `code` is a success.
void CheckSqlite(sqlite3* db, int code, std::string_view what);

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

}  // namespace qv::server
