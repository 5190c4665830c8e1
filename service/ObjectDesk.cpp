/*
 * Answers the load and save requests of a session against Storage and keeps the service's own
 * values out of the client's hands. handle serves both kinds of load itself and passes saves to
 * save, which checks size, ownership and field types before writing. Player objects go through
 * withStanding on the way in and on the way out, so the standing in a Profile is current however
 * old the stored copy is. provision creates the registration counter that save later updates and
 * numbers are assigned from.
 */
#include "service/ObjectDesk.h"

#include <cmath>

#include "platform/net/Packet.h"
#include "platform/net/Protocol.h"
#include "service/ServiceContext.h"
#include "service/Session.h"
#include "service/Storage.h"

namespace service {

namespace proto = platform::net::protocol;
namespace err = platform::net::protocol::error;

namespace {

// A missing key, a value that is not a string and a string above 64 bytes all come back empty, so
// callers need a single test for an unusable field.
std::string text(const nlohmann::json& b, const char* key) {
    const auto it = b.find(key);
    return it != b.end() && it->is_string() && it->get_ref<const std::string&>().size() <= 64
               ? it->get<std::string>()
               : std::string();
}

// The Profile keys other players read, with the type each must have when present: the lobby, the
// challenge panels and the match read them as numbers or as text without checking.
enum class Shape { Integer, Number, Text };
// One row of the type check below. An absent key passes, and keys that are not listed are stored
// unchecked.
struct ProfileKey {
    const char* key;
    Shape shape;
};
constexpr ProfileKey kProfileKeys[] = {
    {"RegisterId", Shape::Integer},
    {"UserId", Shape::Text},
    {"InstalledAppVersion", Shape::Integer},
    {"Flag", Shape::Integer},
    {"Rating", Shape::Number},
    {"Won", Shape::Integer},
    {"Lost", Shape::Integer},
    {"CreatedRoom", Shape::Integer},
    {"CurrentStatus", Shape::Integer},
    {"CurrentRoomId", Shape::Integer},
    {"Avatar", Shape::Integer},
    {"AchievementSingle", Shape::Integer},
    {"AchievementMulti", Shape::Integer},
};
// The parts are the keys "Avatar1" to "Avatar12", checked in a loop instead of being listed in the
// table.
constexpr int kAvatarParts = 12;

// For Integer, 3 and 3.0 pass while 3.5 fails. The isfinite test is needed because infinity equals
// its own truncation and would otherwise pass as whole.
bool fits(const nlohmann::json& v, Shape shape) {
    switch (shape) {
    case Shape::Integer:
        // A whole number written as 3.0 is still a whole number to its readers.
        return v.is_number_integer() || (v.is_number_float() && std::isfinite(v.get<double>()) &&
                                         std::trunc(v.get<double>()) == v.get<double>());
    case Shape::Number:
        return v.is_number();
    case Shape::Text:
        return v.is_string() && v.get_ref<const std::string&>().size() <= 64;
    }
    return false;
}

// Why a saved player object cannot be stored as it is; empty when it can.
std::string profileProblem(const nlohmann::json& data) {
    const auto profile = data.find("Profile");
    if (profile == data.end())
        return {};
    // withStanding leaves a Profile that is not a map untouched, so storing one would skip the
    // service's values.
    if (!profile->is_object())
        return "Profile must be a map";
    for (const auto& k : kProfileKeys)
        if (const auto v = profile->find(k.key); v != profile->end() && !fits(*v, k.shape))
            return std::string("Profile.") + k.key + " has the wrong type";
    // Only the first problem found is reported, so a client with several wrong fields learns of
    // them one save at a time.
    for (int n = 1; n <= kAvatarParts; ++n) {
        const std::string key = "Avatar" + std::to_string(n);
        if (const auto v = profile->find(key); v != profile->end() && !fits(*v, Shape::Integer))
            return "Profile." + key + " has the wrong type";
    }
    return {};
}

} // namespace

ObjectDesk::ObjectDesk(ServiceContext& context) : context_(context) {}

void ObjectDesk::provision() {
    // An existing counter is left alone, so a restart does not set NextRegisterId back to 1.
    auto counter = context_.storage.loadObject(kCounterTable, kCounterKey);
    if (counter)
        return;
    context_.storage.saveObject(kCounterTable, kCounterKey,
                                {{"InstalledAppVersion", context_.settings.minAppVersion},
                                 {"NextRegisterId", 1},
                                 {"LastUserName", ""},
                                 {"LastUserRegisteredTime", ""}});
}

// Overwrites whatever the object says about these fields. Data without a Profile map is returned
// unchanged; no Profile is created for it.
nlohmann::json ObjectDesk::withStanding(const std::string& user, nlohmann::json data) {
    auto profile = data.find("Profile");
    if (profile == data.end() || !profile->is_object())
        return data;
    const Standing st = context_.storage.standing(user);
    (*profile)["UserId"] = user;
    (*profile)["Rating"] = st.rating;
    (*profile)["Won"] = st.won;
    (*profile)["Lost"] = st.lost;
    // Without a positive number there is nothing to lay over, and the Profile keeps the RegisterId
    // it came with.
    if (st.registerId > 0)
        (*profile)["RegisterId"] = st.registerId;
    return data;
}

void ObjectDesk::handle(const std::shared_ptr<Session>& s, const platform::net::Packet& p) {
    const std::string& user = s->user();
    if (p.kind == proto::kLoadMyPlayer) {
        // A user with nothing stored gets an empty object, not the kNotFound refusal that a load
        // by table and key gives.
        auto data = context_.storage.loadObject(kPlayerTable, user).value_or(nlohmann::json::object());
        s->answer(p.id,
                  {{"table", kPlayerTable}, {"key", user}, {"data", withStanding(user, std::move(data))}});
        return;
    }
    if (p.kind == proto::kSave) {
        save(s, p.id, p.body);
        return;
    }
    const std::string table = text(p.body, "table");
    const std::string key = text(p.body, "key");
    if (table.empty() || key.empty())
        return s->refuse(p.id, err::kProtocol, "a load needs a table and a key");
    auto data = context_.storage.loadObject(table, key);
    if (!data)
        return s->refuse(p.id, err::kNotFound, "no such object");
    // The standing is that of the object's owner, not of the requesting user, because the key of a
    // player object is the user id.
    if (table == kPlayerTable)
        data = withStanding(key, std::move(*data));
    s->answer(p.id, {{"table", table}, {"key", key}, {"data", std::move(*data)}});
}

void ObjectDesk::save(const std::shared_ptr<Session>& s, std::uint32_t id, const nlohmann::json& b) {
    const std::string& user = s->user();
    const std::string table = text(b, "table");
    const std::string key = text(b, "key");
    const auto dataIt = b.find("data");
    if (dataIt == b.end() || !dataIt->is_object())
        return s->refuse(id, err::kProtocol, "a save needs an object");
    // Measured on the serialized form of what the client sent, before the service's values are
    // added; exactly 16384 bytes still passes.
    if (dataIt->dump().size() > kMaxObjectBytes)
        return s->refuse(id, err::kTooLarge, "the object is too large");
    if (table == kCounterTable && key == kCounterKey) {
        // Only the record of who took the last number may change; the version gate and the next
        // number stay the service's.
        auto counter =
            context_.storage.loadObject(kCounterTable, kCounterKey).value_or(nlohmann::json::object());
        // The name is the session's user, whatever the request says. Of the data sent, only the
        // time is taken, and only as text of up to 64 bytes; otherwise the old time stays.
        counter["LastUserName"] = user;
        if (const auto t = dataIt->find("LastUserRegisteredTime");
            t != dataIt->end() && t->is_string() && t->get_ref<const std::string&>().size() <= 64)
            counter["LastUserRegisteredTime"] = *t;
        context_.storage.saveObject(kCounterTable, kCounterKey, counter);
        return s->answer(id);
    }
    if (table != kPlayerTable || key != user)
        return s->refuse(id, err::kAccessDenied, "you may save only your own player object");
    if (const auto why = profileProblem(*dataIt); !why.empty())
        return s->refuse(id, err::kProtocol, why);
    nlohmann::json data = *dataIt;
    if (auto profile = data.find("Profile"); profile != data.end() && profile->is_object()) {
        // This has to come before withStanding, which reads the registration number back from the
        // standing. In the other order a first save would be stored without it. An object without
        // a Profile is saved as sent and gets no number here.
        context_.storage.assignRegisterId(user, kCounterTable, kCounterKey);
        data = withStanding(user, std::move(data));
    }
    context_.storage.saveObject(kPlayerTable, user, data);
    s->answer(id);
}

} // namespace service
