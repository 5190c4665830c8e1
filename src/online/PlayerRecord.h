#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "platform/net/DatabaseObject.h"

namespace platform::net {
class ServiceClient;
struct ServiceError;
} // namespace platform::net

namespace online {

class SignInScreen;

// The step after a successful account call: reports the connection, loads the registration counter,
// applies the app-version gate, loads the player's own record, completes its Profile with defaults,
// saves it, takes back the values the service owns, marks the player signed in and plays the fortress
// transition into the lobby choice. Each answer acts only in online mode and in the sign-in generation
// that asked.
class PlayerRecord {
  public:
    explicit PlayerRecord(SignInScreen& screen);

    // The profile keys the service keeps itself and overwrites at every load and save.
    static constexpr const char* kServiceKeys[] = {"UserId", "Rating", "Won", "Lost", "RegisterId"};

    void MainServerConnect(platform::net::ServiceClient& client);
    void LoadPlayerRecord();
    void GoToTvrdjava();
    void UpgradeVorlikNow();

    // Completes the record's Profile in place by the defaults (a key that is absent or of the wrong type
    // counts as missing; a stored 0 stays); true when a registration number was taken for it.
    // `registered` is the counter's NextRegisterId as read.
    static bool CompleteProfile(nlohmann::json& record, const std::string& userId, int registered,
                                int installedVersion);
    // The counter's minimum app version as a number, when it holds one.
    static std::optional<double> MinimumVersion(const nlohmann::json& counter);

  private:
    void takeRegistrationNumber(const std::string& userId, const std::string& when);
    void recordLoaded(int generation, platform::net::DatabaseObject record);
    void reloadServiceKeys(int generation);
    void signedIn(int generation);
    void fail(int generation, const platform::net::ServiceError& e);

    SignInScreen& screen_;
};

} // namespace online
