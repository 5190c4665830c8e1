/*
 * Checks how the service books matches reported against the computer: the rating change, the
 * counts of wins and losses, the wait before another win counts, and the refusals. Each test saves
 * a profile for a signed-in player, then sends outcomes through report(), which turns the callback
 * answer into a plain value, and reads the stored record back with profile(). The tests step the
 * clock with advanceClock() instead of sleeping.
 */
#include "ServiceFixture.h"
#include "platform/net/Protocol.h"

namespace err = platform::net::protocol::error;
using platform::net::DatabaseObject;
using platform::net::ServiceError;

class ComputerMatchTest : public ServiceFixture {
  protected:
    // A refusal fills only error and leaves rating and change at 0; a booked match leaves error
    // empty.
    struct Report {
        bool answered = false;
        int rating = 0;
        int change = 0;
        std::string error;
    };
    // Both callbacks write to the local r by reference, so an answer has to arrive before this
    // returns.
    Report report(platform::net::ServiceClient& c, int opponent, int outcome) {
        Report r;
        c.reportComputerMatch(
            opponent, outcome,
            [&](int rating, int change) {
                r.rating = rating;
                r.change = change;
                r.answered = true;
            },
            [&](const ServiceError& e) {
                r.error = e.code;
                r.answered = true;
            });
        EXPECT_TRUE(pump([&] { return r.answered; }));
        return r;
    }
    // The player's record as the service shows it (rating, won, lost), after a profile was saved once.
    nlohmann::json profile(platform::net::ServiceClient& c) {
        nlohmann::json out;
        bool done = false;
        c.loadMyPlayerObject(
            [&](DatabaseObject o) {
                out = o.data.value("Profile", nlohmann::json::object());
                done = true;
            },
            [&](const ServiceError& e) {
                ADD_FAILURE() << e.message;
                done = true;
            });
        EXPECT_TRUE(pump([&] { return done; }));
        return out;
    }
    // Sends only Flag. A rating of 1000 is still found afterwards, so the starting value comes
    // from the service.
    void saveProfile(platform::net::ServiceClient& c) {
        bool done = false;
        c.save(
            DatabaseObject{"PlayerObjects", c.userId(), {{"Profile", {{"Flag", 3}}}}}, [&] { done = true; },
            [&](const ServiceError& e) {
                ADD_FAILURE() << e.message;
                done = true;
            });
        EXPECT_TRUE(pump([&] { return done; }));
    }
};

TEST_F(ComputerMatchTest, TheServiceBooksTheChangeByItsOwnRuleWithTheWinOrLoss) {
    auto a = player("Anna");
    saveProfile(*a);
    const auto win = report(*a, 9, 1);
    EXPECT_EQ(win.error, "");
    EXPECT_EQ(win.rating, 1006);
    EXPECT_EQ(win.change, 6);
    advanceClock(61);
    // 1006 against 1000: the loss drops the fraction of its hundred.
    const auto loss = report(*a, 2, -1);
    EXPECT_EQ(loss.rating, 1004);
    EXPECT_EQ(loss.change, -2);
    // A draw moves neither the rating nor a count: after three reports Won and Lost are 1 each.
    const auto draw = report(*a, 5, 0);
    EXPECT_EQ(draw.rating, 1004);
    EXPECT_EQ(draw.change, 0);
    const auto p = profile(*a);
    EXPECT_EQ(p["Rating"], 1004);
    EXPECT_EQ(p["Won"], 1);
    EXPECT_EQ(p["Lost"], 1);
}

TEST_F(ComputerMatchTest, AWinTooSoonAfterTheLastMatchBooksNothingAlsoAfterARestart) {
    auto a = player("Anna");
    saveProfile(*a);
    EXPECT_EQ(report(*a, 0, 1).rating, 1001);
    advanceClock(30);
    // Only 30 s have passed since the win. The refusal leaves 1001 untouched, and the loss below
    // takes 3 from it.
    EXPECT_EQ(report(*a, 0, 1).error, err::kRateLimited);
    // Losses are always booked; they too count as the last match.
    EXPECT_EQ(report(*a, 0, -1).rating, 998);
    restartService({});
    auto again = newClient();
    bool in = false;
    again->signIn(
        kGame, "Anna", "secret-Anna", [&](platform::net::ServiceClient&) { in = true; },
        [&](const ServiceError& e) { ADD_FAILURE() << e.message; });
    ASSERT_TRUE(pump([&] { return in; }));
    // The wait runs from the loss, across the restart: refused at 59 s, booked at 60 s. The
    // refused try does not start the wait anew, or the second one would fail too.
    advanceClock(59);
    EXPECT_EQ(report(*again, 0, 1).error, err::kRateLimited);
    advanceClock(1);
    EXPECT_EQ(report(*again, 0, 1).rating, 999);
    const auto p = profile(*again);
    EXPECT_EQ(p["Rating"], 999);
    EXPECT_EQ(p["Won"], 2);
    EXPECT_EQ(p["Lost"], 1);
}

TEST_F(ComputerMatchTest, ReportsOutsideTheirRangesOrWithoutSignInAreRefused) {
    auto a = player("Anna");
    saveProfile(*a);
    // Opponents 0 and 9 and outcomes -1 to 1 are accepted elsewhere in these tests, so each pair
    // has one value a single step out of range.
    for (const auto& [opponent, outcome] : {std::pair{-1, 1}, {10, 1}, {3, 2}, {3, -2}})
        EXPECT_EQ(report(*a, opponent, outcome).error, err::kProtocol) << opponent << " " << outcome;
    EXPECT_EQ(profile(*a)["Rating"], 1000);
    // The values are valid here, so only the missing sign-in can cause the refusal.
    auto stranger = newClient();
    EXPECT_EQ(report(*stranger, 0, 1).error, err::kNotSignedIn);
}
