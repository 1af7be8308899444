#include "server/Database.h"

#include <sqlite3.h>

#include <stdexcept>

#include "server/ServerLog.h"

namespace qv::server {
namespace {

void Check(sqlite3* db, int code, std::string_view what) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
        throw std::runtime_error(fmt::format("{}: {}", what, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)));
}

}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : db(db) {
    Check(db, sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr), "prepare");
}

Statement::~Statement() {
    sqlite3_finalize(statement);
}

Statement& Statement::Bind(int index, std::string_view text) {
    Check(db, sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT),
          "bind");
    return *this;
}

Statement& Statement::Bind(int index, int64_t number) {
    Check(db, sqlite3_bind_int64(statement, index, number), "bind");
    return *this;
}

bool Statement::Step() {
    const int code = sqlite3_step(statement);
    Check(db, code, "step");
    return code == SQLITE_ROW;
}

std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

int64_t Statement::Int(int column) const {
    return sqlite3_column_int64(statement, column);
}

Database::Database(const std::filesystem::path& file) {
    const int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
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

Transaction::Transaction(Database& database) : database(database) {
    database.Exec("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (!open) return;
    try {
        database.Exec("ROLLBACK");
    } catch (const std::exception& error) {
        ServerLog::Error("rollback failed: {}", error.what());
    }
}

void Transaction::Commit() {
    database.Exec("COMMIT");
    open = false;
}

}  // namespace qv::server
