/*
 * Checks what the in-process service does with the database objects a client loads and saves. The
 * service replaces some values in a player's record and in the shared counter, and keeps others as
 * they were sent. The class's helpers turn the client's callback calls into waiting ones: each
 * starts a request and pumps the event loop until a callback sets a flag. Tests register their
 * players through the fixture first, because a client that has not signed in gets an error instead
 * of its record.
 */
#include "ServiceFixture.h"
#include "platform/net/Protocol.h"

namespace err = platform::net::protocol::error;
using platform::net::DatabaseObject;
using platform::net::ServiceError;

class ObjectTest : public ServiceFixture {
  protected:
    DatabaseObject loadMine(platform::net::ServiceClient& c) {
        DatabaseObject o;
        bool done = false;
        c.loadMyPlayerObject(
            [&](DatabaseObject x) {
                o = std::move(x);
                done = true;
            },
            [&](const ServiceError& e) {
                // A failure also sets the flag, so the test reports the message at once instead of
                // waiting out the pump's 5000 ms.
                ADD_FAILURE() << e.message;
                done = true;
            });
        EXPECT_TRUE(pump([&] { return done; }));
        return o;
    }
    DatabaseObject loadCounter(platform::net::ServiceClient& c) {
        DatabaseObject o;
        bool done = false;
        c.load(
            "RegisteredUsers", "Default",
            [&](DatabaseObject x) {
                o = std::move(x);
                done = true;
            },
            [&](const ServiceError& e) {
                ADD_FAILURE() << e.message;
                done = true;
            });
        EXPECT_TRUE(pump([&] { return done; }));
        return o;
    }
    // A refused save is not a test failure here. The caller has to pass code to notice it, and
    // code stays untouched when the save succeeds.
    void saveAndWait(platform::net::ServiceClient& c, const DatabaseObject& o, std::string* code = nullptr) {
        bool done = false;
        c.save(
            o, [&] { done = true; },
            [&](const ServiceError& e) {
                if (code)
                    *code = e.code;
                done = true;
            });
        EXPECT_TRUE(pump([&] { return done; }));
    }
};

TEST_F(ObjectTest, PlayerRecordsKeepTheServicesOwnValues) {
    auto a = player("Anna");
    auto b = player("Boris");
    const auto counter = loadCounter(*a);
    EXPECT_EQ(counter.data["InstalledAppVersion"], 5);
    EXPECT_EQ(counter.data["NextRegisterId"], 1);

    auto mine = loadMine(*a);
    EXPECT_EQ(mine.table, "PlayerObjects");
    EXPECT_EQ(mine.key, "Anna");
    EXPECT_TRUE(mine.data.empty());

    // Both clients read the same next number and claim it, with made-up standings.
    for (auto* c : {a.get(), b.get()}) {
        // Anna's client goes first. Both records ask for number 1, but the stored numbers come out
        // as 1 for Anna and 2 for Boris.
        auto rec = loadMine(*c);
        rec.data["Profile"] = {{"UserId", "Someone"}, {"RegisterId", 1}, {"Rating", 3000},
                               {"Won", 99},           {"Lost", 0},       {"Flag", 12}};
        saveAndWait(*c, rec);
        DatabaseObject claim = loadCounter(*c);
        claim.data["NextRegisterId"] = 2;
        claim.data["InstalledAppVersion"] = 1;
        claim.data["LastUserName"] = "Mallory";
        claim.data["LastUserRegisteredTime"] = "Mon Jan 1";
        saveAndWait(*c, claim);
    }
    const auto ra = loadMine(*a).data["Profile"];
    const auto rb = loadMine(*b).data["Profile"];
    EXPECT_EQ(ra["UserId"], "Anna");
    EXPECT_EQ(rb["UserId"], "Boris");
    EXPECT_EQ(ra["RegisterId"], 1);
    EXPECT_EQ(rb["RegisterId"], 2);
    EXPECT_EQ(ra["Rating"], 1000);
    EXPECT_EQ(ra["Won"], 0);
    EXPECT_EQ(ra["Flag"], 12); // the client's own choices stay
    const auto after = loadCounter(*a).data;
    // Both claims sent 2, yet the counter ends one past Boris's number. The sent version 1 and the
    // sent user name are replaced too, while the time text is stored as sent.
    EXPECT_EQ(after["NextRegisterId"], 3);
    EXPECT_EQ(after["InstalledAppVersion"], 5);
    EXPECT_EQ(after["LastUserName"], "Boris");
    EXPECT_EQ(after["LastUserRegisteredTime"], "Mon Jan 1");

    // A second save keeps the number.
    auto again = loadMine(*a);
    // The record goes back exactly as loaded, already numbered, and must not draw number 3.
    saveAndWait(*a, again);
    EXPECT_EQ(loadMine(*a).data["Profile"]["RegisterId"], 1);
}

TEST_F(ObjectTest, ClientsWriteOnlyTheirOwnRecord) {
    auto a = player("Anna");
    // Only the account is needed, so the returned client is dropped at once.
    player("Boris");
    struct Case {
        const char* table;
        const char* key;
    };
    // In turn: another player's key, the player's own key in a foreign table, and the counter's
    // table with a key other than Default.
    for (const Case& k :
         {Case{"PlayerObjects", "Boris"}, Case{"Other", "Anna"}, Case{"RegisteredUsers", "Other"}}) {
        std::string code;
        // If the service accepted the save, code would stay empty and the comparison below would
        // fail.
        saveAndWait(*a, DatabaseObject{k.table, k.key, {{"x", 1}}}, &code);
        EXPECT_EQ(code, err::kAccessDenied) << k.table << "/" << k.key;
    }
    ServiceError missing;
    a->load(
        "PlayerObjects", "Nobody", [](DatabaseObject) {}, [&](const ServiceError& e) { missing = e; });
    ASSERT_TRUE(pump([&] { return !missing.code.empty(); }));
    EXPECT_EQ(missing.code, err::kNotFound);

    ServiceError unsigned_;
    // This client never registers or signs in, so even asking for its own record is refused.
    auto anon = newClient();
    anon->loadMyPlayerObject([](DatabaseObject) {}, [&](const ServiceError& e) { unsigned_ = e; });
    ASSERT_TRUE(pump([&] { return !unsigned_.code.empty(); }));
    EXPECT_EQ(unsigned_.code, err::kNotSignedIn);
}
