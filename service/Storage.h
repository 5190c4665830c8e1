#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace service {

struct Account {
    std::string name;
    std::string email;
    std::string passwordHash; // argon2id string; empty for social-only accounts
    std::string socialId;     // empty unless made by social sign-in
};

// What the service itself keeps about a player, whatever clients save.
struct Standing {
    int rating = 1000;
    int won = 0;
    int lost = 0;
    std::int64_t registerId = 0;       // 0: none yet
    std::int64_t computerReportAt = 0; // service clock seconds of the last booked computer match; 0: none
};

// A live session as stored: whose it is and when it ends.
struct StoredSession {
    std::string name;
    std::int64_t expires = 0;
};

// The service's persistent state. One implementation keeps it in a SQLite file; a server database can
// take its place behind this interface. Used from the service's logic thread only. Every call throws
// std::runtime_error when the store fails (locked, full, broken); nothing is then half written.
class Storage {
  public:
    virtual ~Storage() = default;

    virtual std::optional<Account> accountByName(const std::string& name) = 0;
    virtual std::optional<Account> accountByEmail(const std::string& email) = 0;
    virtual std::optional<Account> accountBySocialId(const std::string& socialId) = 0;
    // False when the name (or social id) is taken.
    virtual bool createAccount(const Account& account) = 0;
    virtual void setPasswordHash(const std::string& name, const std::string& hash) = 0;
    // Sets the hash and drops every stored session of the account, in one transaction.
    virtual void changePassword(const std::string& name, const std::string& hash) = 0;

    virtual void addSession(const std::string& tokenHash, const std::string& name, std::int64_t expires) = 0;
    // The account and stored expiry of a live session.
    virtual std::optional<StoredSession> session(const std::string& tokenHash, std::int64_t now) = 0;
    virtual void dropSessionsOf(const std::string& name) = 0;
    virtual void dropSession(const std::string& tokenHash) = 0;

    virtual void addResetToken(const std::string& tokenHash, const std::string& name,
                               std::int64_t expires) = 0;
    // Stores a reset token as the account's only live one (an older code stops working).
    virtual void replaceResetToken(const std::string& tokenHash, const std::string& name,
                                   std::int64_t expires) = 0;
    // Takes a reset token once: the account name, and the token is gone.
    virtual std::optional<std::string> takeResetToken(const std::string& tokenHash, std::int64_t now) = 0;

    virtual std::optional<nlohmann::json> loadObject(const std::string& table, const std::string& key) = 0;
    virtual void saveObject(const std::string& table, const std::string& key, const nlohmann::json& data) = 0;

    virtual Standing standing(const std::string& name) = 0;
    // The player's registration number, taken from the counter object on first use (one transaction).
    virtual std::int64_t assignRegisterId(const std::string& name, const std::string& counterTable,
                                          const std::string& counterKey) = 0;
    // Adds the rating changes and counts the result for both players at once.
    virtual void applyMatchResult(const std::string& player0, const std::string& player1, int change0,
                                  int change1, int winnerPlace) = 0;
    // Adds the rating change of a match against a computer opponent, counts it as won (outcome 1), lost
    // (-1) or neither (0), and remembers when (service clock seconds), in one transaction.
    virtual void applyComputerResult(const std::string& player, int change, int outcome, std::int64_t at) = 0;
    virtual void purgeExpired(std::int64_t now) = 0;
};

} // namespace service
