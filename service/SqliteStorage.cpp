/*
 * Keeps accounts, sessions, reset tokens, JSON objects and player standings in the tables of one
 * SQLite file. The constructor opens the file and brings its schema up to date, after which each
 * method prepares its own statements on the shared connection. Methods that must change several
 * rows together open a Transaction and may call the single-statement methods inside it.
 * Transactions do not nest, so a method that opens one must not be called from another that has
 * one open. SQLite errors surface as exceptions.
 */
#include "service/SqliteStorage.h"

#include <filesystem>
#include <stdexcept>

#include <sqlite3.h>

#include "service/SqlStatement.h"

namespace service {

namespace {

void check(sqlite3* db, int rc, const char* what) {
    if (rc != SQLITE_OK)
        throw std::runtime_error(std::string(what) + " failed: " + sqlite3_errmsg(db));
}

// Runs a group of statements as one transaction, rolled back when anything throws. A BEGIN or COMMIT
// that fails throws, so nothing is reported as stored that was not.
class Transaction {
  public:
    // IMMEDIATE takes the write lock at once, so a busy database fails here, after the busy
    // time-out, and not halfway through the group.
    explicit Transaction(sqlite3* db) : db_(db) {
        check(db_, sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), "BEGIN");
    }
    ~Transaction() {
        // SQLite rolls back by itself on some errors, such as a full disk. Autocommit is then on
        // again and a second ROLLBACK would have nothing to end.
        if (!done_ && !sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void commit() {
        check(db_, sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr), "COMMIT");
        // Set only after COMMIT succeeded, so a failed one still reaches the rollback in the
        // destructor.
        done_ = true;
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

  private:
    sqlite3* db_;
    bool done_ = false;
};

} // namespace

SqliteStorage::SqliteStorage(const std::string& path, int busyMs) : path_(path), busyMs_(busyMs) {
    std::error_code ec;
    // Asked before opening, because opening creates a missing file and the clean-up below must
    // spare one that was already there.
    const bool existed = std::filesystem::exists(path, ec);
    try {
        if (sqlite3_open_v2(path.c_str(), &db_,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK)
            throw std::runtime_error(db_ ? sqlite3_errmsg(db_) : "out of memory");
        createSchema();
    } catch (const std::exception& e) {
        // The destructor does not run when a constructor throws, and SQLite usually hands out a
        // handle even for a failed open. It is closed before the files are removed.
        sqlite3_close(db_);
        db_ = nullptr;
        if (!existed)
            for (const char* suffix : {"", "-wal", "-shm", "-journal"})
                std::filesystem::remove(path + suffix, ec);
        throw std::runtime_error("cannot open the database " + path + ": " + e.what());
    }
}

// Runs on every open, so each step must leave an up-to-date file as it is. A new column needs both
// a place here and a check like the one for computer_report_at, since CREATE TABLE IF NOT EXISTS
// does not alter an existing table.
void SqliteStorage::createSchema() {
    // Comes first so that the statements below already wait for a lock instead of failing at once.
    sqlite3_busy_timeout(db_, busyMs_);
    exec("PRAGMA journal_mode=WAL");
    // In WAL mode this keeps the file consistent through a power cut, though the latest commits
    // may be lost.
    exec("PRAGMA synchronous=NORMAL");
    exec("PRAGMA foreign_keys=ON");
    exec("CREATE TABLE IF NOT EXISTS accounts (name TEXT PRIMARY KEY, email TEXT NOT NULL, password_hash "
         "TEXT NOT "
         "NULL, social_id TEXT UNIQUE)");
    exec("CREATE INDEX IF NOT EXISTS accounts_email ON accounts(email)");
    exec("CREATE TABLE IF NOT EXISTS sessions (token_hash TEXT PRIMARY KEY, name TEXT NOT NULL, expires "
         "INTEGER NOT "
         "NULL)");
    exec("CREATE TABLE IF NOT EXISTS reset_tokens (token_hash TEXT PRIMARY KEY, name TEXT NOT NULL, expires "
         "INTEGER "
         "NOT NULL)");
    exec("CREATE TABLE IF NOT EXISTS objects (tbl TEXT NOT NULL, key TEXT NOT NULL, data TEXT NOT NULL, "
         "PRIMARY "
         "KEY (tbl, key))");
    exec("CREATE TABLE IF NOT EXISTS standings (name TEXT PRIMARY KEY, rating INTEGER NOT NULL DEFAULT 1000, "
         "won "
         "INTEGER NOT NULL DEFAULT 0, lost INTEGER NOT NULL DEFAULT 0, register_id INTEGER NOT NULL DEFAULT "
         "0)");
    // Files made before computer matches were booked lack the time of the last one.
    if (!hasColumn("standings", "computer_report_at"))
        exec("ALTER TABLE standings ADD COLUMN computer_report_at INTEGER NOT NULL DEFAULT 0");
    // A file that cannot be written (read-only folder, full disk) fails here rather than at the first
    // sign-in.
    exec("BEGIN IMMEDIATE; COMMIT");
}

SqliteStorage::~SqliteStorage() {
    sqlite3_close(db_);
}

bool SqliteStorage::hasColumn(const std::string& table, const std::string& column) {
    SqlStatement st(db_, "SELECT 1 FROM pragma_table_info(?1) WHERE name = ?2");
    st.bind(1, table).bind(2, column);
    return st.step();
}

void SqliteStorage::exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        // The message belongs to SQLite, so it is copied before being freed.
        const std::string msg = err ? err : "unknown";
        sqlite3_free(err);
        throw std::runtime_error("SQL failed on " + path_ + ": " + msg);
    }
}

// The query must take one parameter and select name, email, password hash and social id in that
// order, because the columns are read by position. Only the first row counts.
std::optional<Account> SqliteStorage::accountWhere(const char* sql, const std::string& value) {
    SqlStatement st(db_, sql);
    st.bind(1, value);
    if (!st.step())
        return std::nullopt;
    return Account{st.text(0), st.text(1), st.text(2), st.isNull(3) ? std::string() : st.text(3)};
}

std::optional<Account> SqliteStorage::accountByName(const std::string& name) {
    return accountWhere("SELECT name, email, password_hash, social_id FROM accounts WHERE name = ?1", name);
}

std::optional<Account> SqliteStorage::accountByEmail(const std::string& email) {
    return accountWhere(
        "SELECT name, email, password_hash, social_id FROM accounts WHERE email = ?1 COLLATE NOCASE "
        "ORDER BY rowid LIMIT 1",
        email);
}

std::optional<Account> SqliteStorage::accountBySocialId(const std::string& socialId) {
    return accountWhere("SELECT name, email, password_hash, social_id FROM accounts WHERE social_id = ?1",
                        socialId);
}

bool SqliteStorage::createAccount(const Account& account) {
    Transaction tx(db_);
    SqlStatement st(
        db_, "INSERT OR IGNORE INTO accounts (name, email, password_hash, social_id) VALUES (?1, ?2, ?3, "
             "NULLIF(?4, ''))");
    st.bind(1, account.name).bind(2, account.email).bind(3, account.passwordHash).bind(4, account.socialId);
    st.step();
    // Zero rows means the name or social id was taken. This must be read before the next insert
    // replaces the count, and returning here rolls the transaction back.
    if (sqlite3_changes(db_) == 0)
        return false;
    SqlStatement s2(db_, "INSERT OR IGNORE INTO standings (name) VALUES (?1)");
    s2.bind(1, account.name);
    s2.step();
    tx.commit();
    return true;
}

// An unknown name updates no row and raises no error.
void SqliteStorage::setPasswordHash(const std::string& name, const std::string& hash) {
    SqlStatement st(db_, "UPDATE accounts SET password_hash = ?2 WHERE name = ?1");
    st.bind(1, name).bind(2, hash);
    st.step();
}

void SqliteStorage::changePassword(const std::string& name, const std::string& hash) {
    // If dropping the sessions fails, the new hash is rolled back too, so old sessions never
    // survive a changed password.
    Transaction tx(db_);
    setPasswordHash(name, hash);
    dropSessionsOf(name);
    tx.commit();
}

void SqliteStorage::addSession(const std::string& tokenHash, const std::string& name, std::int64_t expires) {
    SqlStatement st(db_, "INSERT OR REPLACE INTO sessions (token_hash, name, expires) VALUES (?1, ?2, ?3)");
    st.bind(1, tokenHash).bind(2, name).bind(3, expires);
    st.step();
}

std::optional<StoredSession> SqliteStorage::session(const std::string& tokenHash, std::int64_t now) {
    // The expiry second itself no longer counts: with expires 100 a session is found at 99 but not
    // at 100.
    SqlStatement st(db_, "SELECT name, expires FROM sessions WHERE token_hash = ?1 AND expires > ?2");
    st.bind(1, tokenHash).bind(2, now);
    if (!st.step())
        return std::nullopt;
    return StoredSession{st.text(0), st.integer(1)};
}

void SqliteStorage::dropSessionsOf(const std::string& name) {
    SqlStatement st(db_, "DELETE FROM sessions WHERE name = ?1");
    st.bind(1, name);
    st.step();
}

void SqliteStorage::dropSession(const std::string& tokenHash) {
    SqlStatement st(db_, "DELETE FROM sessions WHERE token_hash = ?1");
    st.bind(1, tokenHash);
    st.step();
}

void SqliteStorage::addResetToken(const std::string& tokenHash, const std::string& name,
                                  std::int64_t expires) {
    SqlStatement st(db_,
                    "INSERT OR REPLACE INTO reset_tokens (token_hash, name, expires) VALUES (?1, ?2, ?3)");
    st.bind(1, tokenHash).bind(2, name).bind(3, expires);
    st.step();
}

void SqliteStorage::replaceResetToken(const std::string& tokenHash, const std::string& name,
                                      std::int64_t expires) {
    // Old tokens go and the new one arrives together, so a failure leaves the previous token
    // usable.
    Transaction tx(db_);
    SqlStatement del(db_, "DELETE FROM reset_tokens WHERE name = ?1");
    del.bind(1, name);
    del.step();
    addResetToken(tokenHash, name, expires);
    tx.commit();
}

std::optional<std::string> SqliteStorage::takeResetToken(const std::string& tokenHash, std::int64_t now) {
    Transaction tx(db_);
    SqlStatement st(db_, "SELECT name FROM reset_tokens WHERE token_hash = ?1 AND expires > ?2");
    st.bind(1, tokenHash).bind(2, now);
    std::optional<std::string> name;
    if (st.step())
        name = st.text(0);
    // Deletes without looking at the expiry, so presenting an expired token removes it as well,
    // although no name is returned.
    SqlStatement del(db_, "DELETE FROM reset_tokens WHERE token_hash = ?1");
    del.bind(1, tokenHash);
    del.step();
    tx.commit();
    return name;
}

// Nullopt means there is no such row; text that does not parse, or is not a JSON object, yields an
// empty object instead. The false passed to parse() turns off its exceptions.
std::optional<nlohmann::json> SqliteStorage::loadObject(const std::string& table, const std::string& key) {
    SqlStatement st(db_, "SELECT data FROM objects WHERE tbl = ?1 AND key = ?2");
    st.bind(1, table).bind(2, key);
    if (!st.step())
        return std::nullopt;
    auto j = nlohmann::json::parse(st.text(0), nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return nlohmann::json::object();
    return j;
}

void SqliteStorage::saveObject(const std::string& table, const std::string& key, const nlohmann::json& data) {
    SqlStatement st(db_, "INSERT OR REPLACE INTO objects (tbl, key, data) VALUES (?1, ?2, ?3)");
    // The replace handler swaps invalid UTF-8 for the replacement character, where dump() would
    // otherwise throw.
    st.bind(1, table).bind(2, key).bind(3,
                                        data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    st.step();
}

Standing SqliteStorage::standing(const std::string& name) {
    SqlStatement st(
        db_, "SELECT rating, won, lost, register_id, computer_report_at FROM standings WHERE name = ?1");
    st.bind(1, name);
    // A player without a row gets the defaults of Standing, such as rating 1000, and no row is
    // created.
    Standing s;
    if (st.step()) {
        s.rating = static_cast<int>(st.integer(0));
        s.won = static_cast<int>(st.integer(1));
        s.lost = static_cast<int>(st.integer(2));
        s.registerId = st.integer(3);
        s.computerReportAt = st.integer(4);
    }
    return s;
}

std::int64_t SqliteStorage::assignRegisterId(const std::string& name, const std::string& counterTable,
                                             const std::string& counterKey) {
    // The counter and the player's row change in one transaction, so a failure cannot use up a
    // number without assigning it.
    Transaction tx(db_);
    SqlStatement ins(db_, "INSERT OR IGNORE INTO standings (name) VALUES (?1)");
    ins.bind(1, name);
    ins.step();
    SqlStatement cur(db_, "SELECT register_id FROM standings WHERE name = ?1");
    cur.bind(1, name);
    // Zero is the column default and means no number yet; a player who has one keeps it and the
    // counter stays put.
    if (cur.step() && cur.integer(0) > 0) {
        const auto id = cur.integer(0);
        tx.commit();
        return id;
    }
    nlohmann::json counter = loadObject(counterTable, counterKey).value_or(nlohmann::json::object());
    std::int64_t next = 1;
    if (const auto it = counter.find("NextRegisterId"); it != counter.end() && it->is_number())
        next = std::max<std::int64_t>(1, it->get<std::int64_t>());
    counter["NextRegisterId"] = next + 1;
    saveObject(counterTable, counterKey, counter);
    SqlStatement up(db_, "UPDATE standings SET register_id = ?2 WHERE name = ?1");
    up.bind(1, name).bind(2, next);
    up.step();
    tx.commit();
    return next;
}

void SqliteStorage::applyMatchResult(const std::string& player0, const std::string& player1, int change0,
                                     int change1, int winnerPlace) {
    Transaction tx(db_);
    const std::string* names[2] = {&player0, &player1};
    const int changes[2] = {change0, change1};
    for (int p = 0; p < 2; ++p) {
        // Makes sure there is a row, since the UPDATE below would silently match nothing for a new
        // player.
        SqlStatement ins(db_, "INSERT OR IGNORE INTO standings (name) VALUES (?1)");
        ins.bind(1, *names[p]);
        ins.step();
        SqlStatement up(
            db_, "UPDATE standings SET rating = rating + ?2, won = won + ?3, lost = lost + ?4 WHERE name "
                 "= ?1");
        // Any other place counts as undecided: ratings still move, but neither won nor lost does.
        // With changes 12 and -12 and winner 0, two new players end at 1012 with one win and 988
        // with one loss.
        const bool decided = winnerPlace == 0 || winnerPlace == 1;
        up.bind(1, *names[p])
            .bind(2, std::int64_t{changes[p]})
            .bind(3, std::int64_t{decided && winnerPlace == p ? 1 : 0})
            .bind(4, std::int64_t{decided && winnerPlace != p ? 1 : 0});
        up.step();
    }
    tx.commit();
}

void SqliteStorage::applyComputerResult(const std::string& player, int change, int outcome, std::int64_t at) {
    Transaction tx(db_);
    SqlStatement ins(db_, "INSERT OR IGNORE INTO standings (name) VALUES (?1)");
    ins.bind(1, player);
    ins.step();
    // The time is overwritten on every call, also for outcome 0, where the rating change applies
    // but neither counter moves.
    SqlStatement up(db_, "UPDATE standings SET rating = rating + ?2, won = won + ?3, lost = lost + ?4, "
                         "computer_report_at = ?5 WHERE name = ?1");
    up.bind(1, player)
        .bind(2, std::int64_t{change})
        .bind(3, std::int64_t{outcome > 0 ? 1 : 0})
        .bind(4, std::int64_t{outcome < 0 ? 1 : 0})
        .bind(5, at);
    up.step();
    tx.commit();
}

// Uses the exact opposite of the expires > now test in session() and takeResetToken(), so it
// removes only rows they already ignore. The two deletes are separate and commit one by one.
void SqliteStorage::purgeExpired(std::int64_t now) {
    SqlStatement a(db_, "DELETE FROM sessions WHERE expires <= ?1");
    a.bind(1, now);
    a.step();
    SqlStatement b(db_, "DELETE FROM reset_tokens WHERE expires <= ?1");
    b.bind(1, now);
    b.step();
}

} // namespace service
