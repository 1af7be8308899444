#pragma once

#include <filesystem>
#include <string_view>

#include "server/Statement.h"

struct sqlite3;

namespace qv::server {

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

}  // namespace qv::server
