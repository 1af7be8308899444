/*
 * Declares a scope guard that ties a database transaction to the life of a local object.
 */
#pragma once

namespace qv::server {

class Database;

/// Rolls back unless committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    // Held by reference, so the database must outlive the transaction.
    Database& database;
    bool open = true;
};

}  // namespace qv::server
