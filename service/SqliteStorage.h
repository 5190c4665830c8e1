/*
 * Declares the SQLite-backed implementation of the storage interface, which owns a single
 * connection from construction to destruction. The public methods mirror the interface, while the
 * private helpers serve opening the file and looking up accounts. All of them share that
 * connection, so a transaction begun by one method also covers the methods it calls.
 */
#pragma once

#include <string>

#include "service/Storage.h"

// Declared here so that users of this header do not need the SQLite headers.
struct sqlite3;

namespace service {

// Storage in one SQLite file in WAL mode. Every query is a prepared statement with bound values.
class SqliteStorage final : public Storage {
  public:
    // Opens (creating when missing) the database file; throws, naming the path, when it cannot, and then
    // leaves no new file behind.
    explicit SqliteStorage(const std::string& path, int busyMs = 2000);
    ~SqliteStorage() override;
    // A copy would close the same connection a second time.
    SqliteStorage(const SqliteStorage&) = delete;
    SqliteStorage& operator=(const SqliteStorage&) = delete;

    std::optional<Account> accountByName(const std::string& name) override;
    std::optional<Account> accountByEmail(const std::string& email) override;
    std::optional<Account> accountBySocialId(const std::string& socialId) override;
    bool createAccount(const Account& account) override;
    void setPasswordHash(const std::string& name, const std::string& hash) override;
    void changePassword(const std::string& name, const std::string& hash) override;
    void addSession(const std::string& tokenHash, const std::string& name, std::int64_t expires) override;
    std::optional<StoredSession> session(const std::string& tokenHash, std::int64_t now) override;
    void dropSessionsOf(const std::string& name) override;
    void dropSession(const std::string& tokenHash) override;
    void addResetToken(const std::string& tokenHash, const std::string& name, std::int64_t expires) override;
    void replaceResetToken(const std::string& tokenHash, const std::string& name,
                           std::int64_t expires) override;
    std::optional<std::string> takeResetToken(const std::string& tokenHash, std::int64_t now) override;
    std::optional<nlohmann::json> loadObject(const std::string& table, const std::string& key) override;
    void saveObject(const std::string& table, const std::string& key, const nlohmann::json& data) override;
    Standing standing(const std::string& name) override;
    std::int64_t assignRegisterId(const std::string& name, const std::string& counterTable,
                                  const std::string& counterKey) override;
    void applyMatchResult(const std::string& player0, const std::string& player1, int change0, int change1,
                          int winnerPlace) override;
    void applyComputerResult(const std::string& player, int change, int outcome, std::int64_t at) override;
    void purgeExpired(std::int64_t now) override;

  private:
    // For fixed SQL without parameters or results; a failure throws with the file's path in the
    // message.
    void exec(const char* sql);
    // Lets createSchema() add a column to an older file only when it is missing, as adding it
    // twice would be an error.
    bool hasColumn(const std::string& table, const std::string& column);
    void createSchema();
    // Shared by the three account lookups, which differ only in their WHERE clause.
    std::optional<Account> accountWhere(const char* sql, const std::string& value);

    // Kept after opening for the error messages of exec().
    std::string path_;
    // How long, in milliseconds, SQLite waits for a lock before a statement fails as busy.
    int busyMs_;
    // Owned; closed by the destructor, or by the constructor itself when opening fails.
    sqlite3* db_ = nullptr;
};

} // namespace service
