/*
 * Wraps one SQLite prepared statement: the constructor compiles it, Bind fills its parameters,
 * Step moves through the rows and Text and Int read the current one. Failed calls to prepare, bind
 * or step become exceptions through CheckSqlite.
 */
#include "server/Statement.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <stdexcept>

namespace qv::server {

void CheckSqlite(sqlite3* db, int code, std::string_view what) {
    // ROW and DONE are how a step succeeds. With no connection to ask, the message comes from the
    // code alone.
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
        throw std::runtime_error(fmt::format("{}: {}", what, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)));
}

Statement::Statement(sqlite3* db, std::string_view sql) : db(db) {
    CheckSqlite(db, sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr), "prepare");
}

Statement::~Statement() {
    sqlite3_finalize(statement);
}

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go before Step.
    // Parameters count from 1, columns from 0.
    CheckSqlite(db, sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT),
                "bind");
    return *this;
}

Statement& Statement::Bind(int index, int64_t number) {
    CheckSqlite(db, sqlite3_bind_int64(statement, index, number), "bind");
    return *this;
}

bool Statement::Step() {
    const int code = sqlite3_step(statement);
    CheckSqlite(db, code, "step");
    return code == SQLITE_ROW;
}

std::string Statement::Text(int column) const {
    // The text is fetched before its length, as the fetch may convert the value. NULL comes back
    // as an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

int64_t Statement::Int(int column) const {
    return sqlite3_column_int64(statement, column);
}

}  // namespace qv::server
