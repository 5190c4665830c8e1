/*
 * Leads a connected client to the lobby through a chain of asynchronous calls: load the counter,
 * check the app version, load the player's record, complete and save it, reload it, mark the
 * player as logged in and play the transition. Each request remembers the sign-in generation, and
 * its answer is dropped when live() no longer accepts that generation. The counter and the record
 * stay in the account state, where the later steps edit and save them. A failed load ends the
 * chain through fail; a failed save does not.
 */
#include "online/PlayerRecord.h"

#include "base/AppContext.h"
#include "base/ScreenHost.h"
#include "mascot/QW_Zumbel.h"
#include "online/AccountState.h"
#include "online/OnlineContext.h"
#include "online/OnlineState.h"
#include "online/ServiceAccess.h"
#include "online/SignInFlow.h"
#include "online/SignInScreen.h"
#include "platform/Clip.h"
#include "platform/Runtime.h"
#include "platform/TextField.h"
#include "platform/UrlOpener.h"
#include "platform/Version.h"
#include "platform/net/ServiceClient.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace online {

namespace {

constexpr const char* kCounterTable = "RegisteredUsers";
constexpr const char* kCounterKey = "Default";
constexpr double kToLobbyMs = 1500;

// The local date and time as text, for the counter's record of who took the last number.
std::string localDateTime() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&t, &tm);
    // The pattern needs 19 characters and the terminator for a four-digit year, so the text fits.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

// Int rejects a number stored as a fraction, even 3.0, while Number takes both forms.
enum class Kind { Int, Number, Text };

bool missing(const nlohmann::json& profile, const char* key, Kind kind) {
    const auto it = profile.find(key);
    if (it == profile.end())
        return true;
    switch (kind) {
    case Kind::Int:
        return !it->is_number_integer();
    case Kind::Number:
        return !it->is_number();
    case Kind::Text:
        return !it->is_string();
    }
    return true;
}

int intOf(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number())
        return 0;
    const double v = it->get<double>();
    return v > -1e9 && v < 1e9 ? static_cast<int>(v) : 0;
}

} // namespace

PlayerRecord::PlayerRecord(SignInScreen& screen) : screen_(screen) {}

// No value means that the gate in MainServerConnect lets every app version through.
std::optional<double> PlayerRecord::MinimumVersion(const nlohmann::json& counter) {
    const auto it = counter.find("InstalledAppVersion");
    if (it == counter.end())
        return std::nullopt;
    if (it->is_number())
        return it->get<double>();
    if (it->is_string()) {
        const std::string& s = it->get_ref<const std::string&>();
        char* end = nullptr;
        const double v = std::strtod(s.c_str(), &end);
        // The whole string has to be a number: "105" gives 105, while "105b" gives nothing because
        // parsing stops before the end. The empty string needs its own test, since its end pointer
        // also sits on the terminator, and v == v is false only for NaN.
        if (!s.empty() && end && *end == '\0' && v == v)
            return v;
    }
    return std::nullopt;
}

void PlayerRecord::MainServerConnect(platform::net::ServiceClient& client) {
    if (!screen_.online())
        return;
    screen_.showMessage("Connected to the server as: " + client.userId(), true);
    const int gen = screen_.generation();
    client.load(
        kCounterTable, kCounterKey,
        [this, gen](platform::net::DatabaseObject counter) {
            if (!screen_.live(gen))
                return;
            auto& r = screen_.ctx();
            // Kept before the gate because recordLoaded reads the next number from this object and
            // takeRegistrationNumber saves it back.
            r.account.RegisteredUsersObject = std::move(counter);
            const auto minimum = MinimumVersion(r.account.RegisteredUsersObject.data);
            // Only a strictly lower version is stopped: with a minimum of 105, version 104 is held
            // here and 105 goes on.
            if (minimum && platform::build::kInstalledAppVersion < *minimum) {
                // The gate: this app is too old for the service. The client stays connected, the player
                // stays signed out, and only Back and the upgrade button are offered.
                screen_.showMessage("Please upgrade your app!", true);
                screen_.AllButtonsHide();
                r.app.WithPC([](mascot::QW_Zumbel& f) {
                    f.Move(-100, 50, SignInScreen::kGlideSteps);
                    f.SpecialAnimation("Click_here_right");
                });
                screen_.BackFromSignIn.setVisible(true);
                screen_.UpgradeVorlik.setVisible(true);
                screen_.wire(screen_.UpgradeVorlik, "UpgradeVorlikNow", [this] { UpgradeVorlikNow(); });
                return;
            }
            LoadPlayerRecord();
        },
        [this, gen](const platform::net::ServiceError& e) { fail(gen, e); });
}

// Hiding Back leaves the upgrade button as the last of the two controls the gate offered.
void PlayerRecord::UpgradeVorlikNow() {
    screen_.BackFromSignIn.setVisible(false);
    screen_.ctx().app.rt.urls.open(screen_.ctx().storePage);
}

void PlayerRecord::LoadPlayerRecord() {
    if (!screen_.online())
        return;
    const int gen = screen_.generation();
    screen_.ctx().service.PlayerClient().loadMyPlayerObject(
        [this, gen](platform::net::DatabaseObject record) {
            if (screen_.live(gen))
                recordLoaded(gen, std::move(record));
        },
        [this, gen](const platform::net::ServiceError& e) { fail(gen, e); });
}

// Changes the record in place and touches neither the service nor the account state; the caller
// has to advance the counter when the result is true.
bool PlayerRecord::CompleteProfile(nlohmann::json& record, const std::string& userId, int registered,
                                   int installedVersion) {
    bool taken = false;
    if (!record.is_object())
        record = nlohmann::json::object();
    auto profileIt = record.find("Profile");
    if (profileIt == record.end() || !profileIt->is_object()) {
        taken = true;
        record["Profile"] = nlohmann::json::object();
        // Written at once, so the RegisterId test below finds a number and a new profile takes
        // just one.
        record["Profile"]["RegisterId"] = registered;
    }
    auto& p = record["Profile"];
    if (missing(p, "UserId", Kind::Text))
        p["UserId"] = userId;
    if (missing(p, "InstalledAppVersion", Kind::Int))
        p["InstalledAppVersion"] = installedVersion;
    if (missing(p, "RegisterId", Kind::Int)) {
        taken = true;
        p["RegisterId"] = registered;
    }
    struct Default {
        const char* key;
        Kind kind;
        int value;
    };
    // Rating is checked as Number so that a fractional rating such as 1234.5 is kept; checked as
    // Int it would count as missing and fall back to 1000.
    static constexpr Default kBefore[] = {{"Flag", Kind::Int, 1},
                                          {"Rating", Kind::Number, 1000},
                                          {"Won", Kind::Int, 0},
                                          {"Lost", Kind::Int, 0},
                                          {"CreatedRoom", Kind::Int, 0}};
    for (const auto& d : kBefore)
        if (missing(p, d.key, d.kind))
            p[d.key] = d.value;
    // A new sign-in always starts as "initialising", whatever the record held.
    p["CurrentStatus"] = 0;
    if (missing(p, "CurrentRoomId", Kind::Int))
        p["CurrentRoomId"] = 0;
    if (missing(p, "Avatar", Kind::Int))
        p["Avatar"] = 1;
    // The keys run from Avatar1 to Avatar12 and are separate from the plain Avatar above.
    for (int n = 1; n <= 12; ++n) {
        const std::string key = "Avatar" + std::to_string(n);
        if (missing(p, key.c_str(), Kind::Int))
            p[key] = 1;
    }
    for (const char* key : {"AchievementSingle", "AchievementMulti"})
        if (missing(p, key, Kind::Int))
            p[key] = 0;
    return taken;
}

// Records that the current number is used: when the counter read 41, the player has 41 and 42 is
// saved as the next. RegisteredUsers must already hold the number that CompleteProfile handed out.
// The sign-in does not wait for this save.
void PlayerRecord::takeRegistrationNumber(const std::string& userId, const std::string& when) {
    auto& ctx = screen_.ctx();
    auto& counter = ctx.account.RegisteredUsersObject;
    // A counter that is not an object could not take the keys below, so it is replaced by an empty
    // one.
    if (!counter.data.is_object())
        counter.data = nlohmann::json::object();
    counter.data["LastUserRegisteredTime"] = when;
    counter.data["LastUserName"] = userId;
    counter.data["NextRegisterId"] = ctx.state.RegisteredUsers + 1;
    ctx.service.PlayerClient().save(counter);
}

void PlayerRecord::recordLoaded(int gen, platform::net::DatabaseObject record) {
    auto& ctx = screen_.ctx();
    auto& client = ctx.service.PlayerClient();
    const std::string when = localDateTime();
    // Read before the profile is completed, because this number becomes the RegisterId of a player
    // who has none. An unreadable counter gives 0, and the next number is then saved as 1.
    ctx.state.RegisteredUsers = intOf(ctx.account.RegisteredUsersObject.data, "NextRegisterId");
    ctx.account.PlayerObject = std::move(record);
    ctx.account.HasPlayerObject = true;
    // A reference into the account state, so the defaults filled in below are part of the record
    // that is saved.
    auto& data = ctx.account.PlayerObject.data;
    if (CompleteProfile(data, client.userId(), ctx.state.RegisteredUsers,
                        platform::build::kInstalledAppVersion))
        takeRegistrationNumber(client.userId(), when);
    // The service answers the save only after it has stored the record; the reload then brings the
    // values it keeps itself (name, rating, results, registration number).
    client.save(
        ctx.account.PlayerObject, [this, gen] { reloadServiceKeys(gen); },
        [this, gen](const platform::net::ServiceError&) { reloadServiceKeys(gen); });
}

// Runs after the save whether it succeeded or failed, so a failed save does not block the sign-in;
// a failed reload does.
void PlayerRecord::reloadServiceKeys(int gen) {
    if (!screen_.live(gen))
        return;
    screen_.ctx().service.PlayerClient().loadMyPlayerObject(
        [this, gen](platform::net::DatabaseObject fresh) {
            if (!screen_.live(gen))
                return;
            auto& profile = screen_.ctx().account.PlayerObject.data["Profile"];
            // Just the service's own keys are copied, and the rest of the profile stays as
            // completed here. A key absent from the fresh record keeps its local value, and
            // without a usable Profile the sign-in goes on with the local values alone.
            const auto theirs = fresh.data.find("Profile");
            if (theirs != fresh.data.end() && theirs->is_object())
                for (const char* key : kServiceKeys)
                    if (const auto v = theirs->find(key); v != theirs->end())
                        profile[key] = *v;
            signedIn(gen);
        },
        [this, gen](const platform::net::ServiceError& e) { fail(gen, e); });
}

void PlayerRecord::signedIn(int gen) {
    auto& ctx = screen_.ctx();
    const auto& profile = ctx.account.PlayerObject.data["Profile"];
    const std::string id = profile.value("UserId", std::string());
    if (auto* name = ctx.state.UserNameField)
        name->setText(id);
    // Set this late so that a failed load earlier in the chain leaves the status as it was.
    ctx.state.OwnStatus = OwnStatus::Logged;
    screen_.showMessage("Logged as: " + id, false);
    (void)gen;
    GoToTvrdjava();
}

void PlayerRecord::GoToTvrdjava() {
    auto& ctx = screen_.ctx();
    screen_.AllButtonsHide();
    auto& fortress = screen_.Tvrdjava;
    ctx.app.host.putOnTop(fortress);
    // Frame 3 carries the whole transition as its own animation, which stops on an empty cell; the clip
    // stays above every screen until the sign-in screen takes it back, so it must not catch taps.
    fortress.gotoAndStop(3);
    fortress.setMouseEnabled(false);
    fortress.setVisible(true);
    // The lobby opens 1.5 seconds later, and the player may leave or start another sign-in
    // meanwhile; the generation check then drops the delayed call.
    const int gen = screen_.generation();
    ctx.app.Delay(kToLobbyMs, [this, gen] {
        if (screen_.live(gen))
            screen_.ctx().exits.Lobby();
    });
}

// An error from an earlier sign-in is swallowed, so it cannot disturb the one now running; a
// current one goes to the sign-in flow.
void PlayerRecord::fail(int gen, const platform::net::ServiceError& e) {
    if (screen_.live(gen))
        screen_.flow().SignInAnyError(e);
}

} // namespace online
