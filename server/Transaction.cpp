/*
 * Opens a database transaction on construction and rolls it back on destruction unless Commit went
 * through.
 */
#include "server/Transaction.h"

#include "server/Database.h"
#include "server/ServerLog.h"

namespace qv::server {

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
    // Reached after COMMIT succeeded; if Exec throws, the destructor still rolls back.
    open = false;
}

}  // namespace qv::server
