#include "platform/Preferences.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "platform/Files.h"

namespace qv {
namespace {

struct SqlFailure : std::runtime_error {
    SqlFailure(const std::string& message, int code) : std::runtime_error(message), code(code) {}
    SqlFailure(sqlite3* db, int code) : SqlFailure(db ? sqlite3_errmsg(db) : sqlite3_errstr(code), code) {}
    int code;
};

class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db(db) {
        const int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        if (code != SQLITE_OK) throw SqlFailure(db, code);
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, std::string_view text) {
        Check(sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    }
    void Bind(int index, int number) { Check(sqlite3_bind_int(statement, index, number)); }

    /// True while a row is there to read.
    bool Step() {
        const int code = sqlite3_step(statement);
        if (code == SQLITE_ROW) return true;
        if (code != SQLITE_DONE) throw SqlFailure(db, code);
        return false;
    }
    void Run() {
        Step();
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    sqlite3_stmt* Get() const { return statement; }

private:
    void Check(int code) {
        if (code != SQLITE_OK) throw SqlFailure(db, code);
    }

    sqlite3* db;
    sqlite3_stmt* statement = nullptr;
};

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// A store held by another process is not unreadable: it must not be set aside.
bool IsBusy(int code) {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file(std::move(file)) {
    try {
        Open();
        Load();
    } catch (const SqlFailure& failure) {
        sqlite3_close(db);
        db = nullptr;
        std::error_code error;
        if (IsBusy(failure.code) || !std::filesystem::exists(this->file, error)) {
            throw std::runtime_error(
                fmt::format("cannot open the preferences {}: {}", this->file.string(), failure.what()));
        }
        // The journal belongs to the old file; left behind it would be played into the fresh one.
        const std::filesystem::path journal = this->file.string() + "-journal";
        setAside = Files::SetAside(this->file);
        if (std::filesystem::exists(journal, error)) std::filesystem::rename(journal, setAside->string() + "-journal");
        Log::Warning("The preferences were unreadable ({}) and are kept as {}", failure.what(), setAside->string());
        values.clear();
        try {
            Open();
        } catch (const SqlFailure& again) {
            sqlite3_close(db);
            db = nullptr;
            throw std::runtime_error(
                fmt::format("cannot create the preferences {}: {}", this->file.string(), again.what()));
        }
    }
}

Preferences::~Preferences() {
    sqlite3_close(db);
}

void Preferences::Open() {
    const int code =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) throw SqlFailure(nullptr, code);
    sqlite3_busy_timeout(db, 250);
    // FULL syncs the journal before the commit, so even a power cut keeps one whole state.
    Execute("PRAGMA synchronous = FULL");
    Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
}

void Preferences::Load() {
    Statement select(db, "SELECT key, value FROM preferences");
    while (select.Step()) {
        std::string key = ColumnText(select.Get(), 0);
        switch (sqlite3_column_type(select.Get(), 1)) {
            case SQLITE_INTEGER: values[std::move(key)] = sqlite3_column_int(select.Get(), 1); break;
            case SQLITE_TEXT: values[std::move(key)] = ColumnText(select.Get(), 1); break;
            default: throw SqlFailure(db, SQLITE_MISMATCH);
        }
    }
}

void Preferences::Execute(const char* sql) {
    char* message = nullptr;
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
        const std::string text = message ? message : sqlite3_errstr(code);
        sqlite3_free(message);
        throw SqlFailure(text, code);
    }
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    if (found == values.end() || !std::holds_alternative<std::string>(found->second)) return std::string(fallback);
    return std::get<std::string>(found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto found = values.find(key);
    if (found == values.end() || !std::holds_alternative<int>(found->second)) return fallback;
    return std::get<int>(found->second);
}

bool Preferences::HasKey(std::string_view key) const {
    return values.contains(key);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    values.insert_or_assign(std::string(key), std::string(value));
    changed.emplace(key);
}

void Preferences::SetInt(std::string_view key, int value) {
    values.insert_or_assign(std::string(key), value);
    changed.emplace(key);
}

void Preferences::DeleteKey(std::string_view key) {
    if (const auto found = values.find(key); found != values.end()) values.erase(found);
    changed.emplace(key);
}

void Preferences::DeleteAll() {
    values.clear();
    changed.clear();
    cleared = true;
}

bool Preferences::Save() {
    if (!cleared && changed.empty()) return true;
    try {
        Execute("BEGIN IMMEDIATE");
        try {
            WriteChanges();
            Execute("COMMIT");
        } catch (...) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    } catch (const SqlFailure& failure) {
        Log::Warning("The preferences could not be saved: {}", failure.what());
        return false;
    }
    changed.clear();
    cleared = false;
    return true;
}

void Preferences::WriteChanges() {
    if (cleared) Execute("DELETE FROM preferences");
    Statement upsert(db, "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)");
    Statement remove(db, "DELETE FROM preferences WHERE key = ?1");
    for (const std::string& key : changed) {
        const auto found = values.find(key);
        if (found == values.end()) {
            remove.Bind(1, key);
            remove.Run();
            continue;
        }
        upsert.Bind(1, key);
        std::visit([&](const auto& value) { upsert.Bind(2, value); }, found->second);
        upsert.Run();
    }
}

}  // namespace qv
