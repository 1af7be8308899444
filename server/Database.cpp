/*
 * Owns one SQLite connection and turns its error codes into exceptions. Statements made by Prepare
 * use the same handle, so they must not outlive the Database.
 */
#include "server/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <stdexcept>

namespace qv::server {

Database::Database(const std::filesystem::path& file) {
    const int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        // SQLite usually gives a handle even when opening fails. The message is copied before the
        // close, which is needed here because the destructor does not run after a throwing
        // constructor.
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        sqlite3_close(db);
        throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), message));
    }
    sqlite3_busy_timeout(db, 5000);
    // A kill at any moment must keep every answered change: the journal is synced at each commit.
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=FULL");
}

Database::~Database() {
    sqlite3_close(db);
}

void Database::Exec(std::string_view sql) {
    char* message = nullptr;
    const int code = sqlite3_exec(db, std::string(sql).c_str(), nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
        const std::string text = message ? message : sqlite3_errstr(code);
        sqlite3_free(message);
        throw std::runtime_error(fmt::format("sql: {}", text));
    }
}

}  // namespace qv::server
