#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace qv {

/// The game's key-value store of strings and integers, in an SQLite file. Changes stay in memory until `Save`, which
/// stores them all in one transaction, so a crash at any moment leaves the state of the last finished `Save`. Main
/// thread only.
class Preferences {
public:
    /// Opens or creates the store at `file`. A file that cannot be read as a store is never overwritten: it is renamed
    /// aside (see `SetAsidePath`) and a fresh store begun. Throws std::runtime_error when no store can be made there.
    explicit Preferences(std::filesystem::path file);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    /// `fallback` also when the key holds an integer.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// `fallback` also when the key holds a string.
    int GetInt(std::string_view key, int fallback = 0) const;
    bool HasKey(std::string_view key) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Stores every change since the last save. On failure it logs a warning, returns false and keeps the changes for
    /// the next try.
    bool Save();

    /// Where the unreadable file found at opening went, if there was one.
    const std::optional<std::filesystem::path>& SetAsidePath() const { return setAside; }

private:
    using Value = std::variant<std::string, int>;

    void Open();
    void Load();
    void Execute(const char* sql);
    void WriteChanges();

    std::filesystem::path file;
    sqlite3* db = nullptr;
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string, std::less<>> changed;
    bool cleared = false;
    std::optional<std::filesystem::path> setAside;
};

}  // namespace qv
