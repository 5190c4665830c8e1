#include <algorithm>
#include <set>

#include "RoomRecorder.h"
#include "ServiceFixture.h"
#include "platform/net/Protocol.h"

namespace err = platform::net::protocol::error;
using platform::net::RoomMessage;

// Two players go from a lobby challenge through a match room, as the game's clients do it.
class MatchTest : public ServiceFixture {
  protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        a = player("Anna");
        b = player("Boris");
        la = lobby(*a);
        lb = lobby(*b);
        ASSERT_TRUE(pump([&] { return la->count("PlayerJoinedLobby") == 2; }));
    }
    std::unique_ptr<RoomRecorder> lobby(platform::net::ServiceClient& c) {
        auto r = std::make_unique<RoomRecorder>();
        r->createJoin(c, "Lobby2", "Lobby", {{"LobbyId", "2"}}, RoomRecorder::lobbyJoinData(c.userId()));
        EXPECT_TRUE(pump([&] { return r->answered(); }));
        return r;
    }
    // Challenge, "Yes" and the challenger's match room "Anna-1".
    void acceptAndMakeRoom() {
        la->connection->send("Challenge", "Boris", id);
        ASSERT_TRUE(pump([&] { return lb->count("Challenge") == 1; }));
        lb->connection->send("ChallengeAnswer", "Anna", id, "Yes");
        ASSERT_TRUE(pump([&] { return la->count("ChallengeAnswer") == 1; }));
        ma.createJoin(*a, "Anna-1", "Match", {{"RoomMode", "Inicialization"}},
                      RoomRecorder::matchJoinData("Anna"));
        ASSERT_TRUE(pump([&] { return ma.answered(); }));
        ASSERT_TRUE(ma.connection) << ma.error.message;
    }
    // Then "StartMatch", join and "Start": both players end in a running match.
    void startMatch() {
        acceptAndMakeRoom();
        if (HasFatalFailure())
            return;
        la->connection->send("StartMatch", "Boris", id, "Anna-1", "Start");
        ASSERT_TRUE(pump([&] { return lb->count("StartMatch") == 1; }));
        mb.join(*b, lb->of("StartMatch")[0].getString(2), RoomRecorder::matchJoinData("Boris"));
        ASSERT_TRUE(pump([&] { return mb.answered(); }));
        ASSERT_TRUE(mb.connection) << mb.error.message;
        mb.connection->send("StartMatch", "Start");
        ASSERT_TRUE(pump([&] { return ma.count("Prepare") == 5 && mb.count("Prepare") == 5; }));
    }
    void command(RoomRecorder& r, const char* phase, int place, int a1, int b1,
                 const char* cards = "NoCards") {
        r.connection->send("Command", phase, place, a1, b1, cards, "tag");
    }
    int rating(platform::net::ServiceClient& c) {
        int value = 0;
        bool done = false;
        c.loadMyPlayerObject(
            [&](platform::net::DatabaseObject o) {
                auto rec = o;
                rec.data["Profile"] = {{"Rating", 1}};
                c.save(rec, [&, &cc = c] {
                    cc.loadMyPlayerObject(
                        [&](platform::net::DatabaseObject o2) {
                            value = o2.data["Profile"]["Rating"].get<int>();
                            done = true;
                        },
                        [&](const platform::net::ServiceError&) { done = true; });
                });
            },
            [&](const platform::net::ServiceError&) { done = true; });
        EXPECT_TRUE(pump([&] { return done; }));
        return value;
    }

    const std::string id = "Tue Mar 3 10:00:00 GMT+0100 2026";
    std::unique_ptr<platform::net::ServiceClient> a, b;
    std::unique_ptr<RoomRecorder> la, lb;
    RoomRecorder ma, mb;
};

TEST_F(MatchTest, PlaysAScriptedMatchToItsVerdict) {
    startMatch();
    // Places, room info and decks, then the count-down, in that order, once.
    for (RoomRecorder* r : {&ma, &mb}) {
        const auto places = r->of("PlayerJoinedMatch");
        ASSERT_FALSE(places.empty());
        EXPECT_EQ(places.back().getString(0), "Boris");
        EXPECT_EQ(places.back().getInt(1), 1);
        ASSERT_EQ(r->count("RoomInfo"), 1u);
        EXPECT_EQ(r->of("RoomInfo")[0].getString(0), "Anna-1");
        EXPECT_EQ(r->of("RoomInfo")[0].getInt(1), 2);
        ASSERT_EQ(r->count("DeckCards"), 1u);
        std::vector<std::string> steps;
        for (const auto& p : r->of("Prepare"))
            steps.push_back(p.getString(1));
        EXPECT_EQ(steps, (std::vector<std::string>{"Prepare", "3", "2", "1", "Start"}));
    }
    EXPECT_EQ(ma.of("PlayerJoinedMatch")[0].getString(0), "Anna");
    EXPECT_EQ(ma.of("PlayerJoinedMatch")[0].getInt(1), 0);
    EXPECT_EQ(ma.of("DeckCards")[0].values(), mb.of("DeckCards")[0].values());
    for (int deal = 0; deal < 2; ++deal) {
        const std::string deck = ma.of("DeckCards")[0].getString(static_cast<std::size_t>(deal));
        std::set<int> cards;
        std::size_t parts = 0;
        for (std::size_t pos = 0, next; (next = deck.find('|', pos)) != std::string::npos;
             pos = next + 1, ++parts)
            cards.insert(std::stoi(deck.substr(pos, next - pos)));
        EXPECT_EQ(parts, 52u);
        EXPECT_EQ(cards.size(), 52u);
        EXPECT_EQ(*cards.begin(), 0);
        EXPECT_EQ(*cards.rbegin(), 51);
        EXPECT_EQ(deck.back(), '|');
    }

    // The lock-step: both send, the room relays everything to both in one order; a command with the
    // other player's place is dropped.
    command(ma, "Preparing", 0, 0, 0);
    command(mb, "Preparing", 1, 0, 0);
    command(mb, "Move", 0, 4, 2, "|1|2"); // Boris claims Anna's place
    command(ma, "Dealing", 0, 4, 0);
    command(mb, "Dealing", 1, 4, 0);
    mb.connection->send("MatchChat", "good luck");
    command(ma, "Move", 0, 16, 3, "|0|2");
    ASSERT_TRUE(pump(
        [&] { return ma.count("Command") == 5 && mb.count("Command") == 5 && ma.count("MatchChat") == 1; }));
    settle();
    ASSERT_EQ(ma.count("Command"), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(ma.of("Command")[i].values(), mb.of("Command")[i].values());
    RoomMessage move;
    for (const auto& c : ma.of("Command"))
        if (c.getString(1) == "Move")
            move = c;
    EXPECT_EQ(move.getString(0), "Anna");
    EXPECT_EQ(move.getString(1), "Move");
    EXPECT_EQ(move.getInt(2), 0);
    EXPECT_EQ(move.getString(5), "|0|2");
    EXPECT_EQ(ma.of("MatchChat")[0].getString(0), "Boris");

    // Both report Anna as the winner: one verdict, with the changes from the service's ratings. (Boris's
    // report concedes, so it decides at once; Anna's then gets the verdict again.)
    ma.connection->send("Winner", 0);
    mb.connection->send("Winner", 0);
    ASSERT_TRUE(pump([&] { return ma.count("Winner") >= 1 && mb.count("Winner") >= 1; }));
    settle();
    const auto v = ma.of("Winner")[0];
    EXPECT_EQ(v.getInt(1), 0);
    EXPECT_EQ(v.getInt(2), 1);
    EXPECT_EQ(v.getInt(3), -1);
    // A late report is answered with the same verdict; commands after the verdict go nowhere.
    const std::size_t before = mb.count("Winner");
    const std::size_t commands = mb.count("Command");
    mb.connection->send("Winner", 1);
    command(ma, "Waiting", 0, 17, -1);
    ASSERT_TRUE(pump([&] { return mb.count("Winner") == before + 1; }));
    for (const auto& w : mb.of("Winner"))
        EXPECT_EQ(w.values(), v.values());
    settle();
    EXPECT_EQ(mb.count("Command"), commands);
    EXPECT_EQ(rating(*a), 1001);
    EXPECT_EQ(rating(*b), 999);

    // The lobby shows the service's rating, not the one a client claims.
    lb->connection->send("Rating", "5000.5");
    ASSERT_TRUE(pump([&] { return la->count("Rating") == 1; }));
    EXPECT_EQ(la->of("Rating")[0].getString(0), "Boris");
    EXPECT_EQ(la->of("Rating")[0].getString(1), "999");
}

TEST_F(MatchTest, AdmitsOnlyTheTwoPlayersOfTheChallenge) {
    auto c = player("Cleo");
    RoomRecorder early;
    early.createJoin(*a, "Anna-1", "Match", {{"RoomMode", "Inicialization"}},
                     RoomRecorder::matchJoinData("Anna"));
    ASSERT_TRUE(pump([&] { return early.answered(); }));
    EXPECT_EQ(early.error.code, err::kJoinRefused); // no accepted challenge yet

    la->connection->send("Challenge", "Boris", id);
    ASSERT_TRUE(pump([&] { return lb->count("Challenge") == 1; }));
    lb->connection->send("ChallengeAnswer", "Anna", id, "Yes");
    ASSERT_TRUE(pump([&] { return la->count("ChallengeAnswer") == 1; }));
    RoomRecorder wrongSide;
    wrongSide.createJoin(*b, "Boris-1", "Match", {}, RoomRecorder::matchJoinData("Boris"));
    ASSERT_TRUE(pump([&] { return wrongSide.answered(); }));
    EXPECT_EQ(wrongSide.error.code, err::kJoinRefused); // only the challenger makes the room

    ma.createJoin(*a, "Anna-1", "Match", {{"RoomMode", "Inicialization"}},
                  RoomRecorder::matchJoinData("Anna"));
    ASSERT_TRUE(pump([&] { return ma.answered(); }));
    ASSERT_TRUE(ma.connection);
    RoomRecorder intruder;
    intruder.join(*c, "Anna-1", RoomRecorder::matchJoinData("Cleo"));
    ASSERT_TRUE(pump([&] { return intruder.answered(); }));
    EXPECT_EQ(intruder.error.code, err::kJoinRefused);
    RoomRecorder impostor;
    impostor.join(*c, "Anna-1", RoomRecorder::matchJoinData("Boris"));
    ASSERT_TRUE(pump([&] { return impostor.answered(); }));
    EXPECT_EQ(impostor.error.code, err::kInvalidJoinData);

    // Anna leaves before the start: Boris, once in, is never started; the room is called off.
    mb.join(*b, "Anna-1", RoomRecorder::matchJoinData("Boris"));
    ASSERT_TRUE(pump([&] { return mb.answered() && mb.count("DeckCards") == 1; }));
    ma.connection->disconnect();
    ASSERT_TRUE(pump([&] { return mb.count("CancelMatch") == 1; }));
    EXPECT_EQ(mb.count("Winner"), 0u);
}

// The challenger's app can leave the match room it made and only then call the game off in the lobby
// (the two arrive on different connections): the other player still hears the call-off, and the closed
// room's challenge starts no match.
TEST_F(MatchTest, ACallOffAfterTheMatchRoomClosedStillArrives) {
    ASSERT_NO_FATAL_FAILURE(acceptAndMakeRoom());
    ma.connection->disconnect();
    const auto listed = [&] {
        bool done = false, present = true;
        a->listRooms(
            "Match", {}, 50, 0,
            [&](std::vector<platform::net::RoomListing> rooms) {
                present =
                    std::any_of(rooms.begin(), rooms.end(), [](const auto& r) { return r.id == "Anna-1"; });
                done = true;
            },
            [&](const platform::net::ServiceError&) { done = true; });
        EXPECT_TRUE(pump([&] { return done; }));
        return present;
    };
    ASSERT_TRUE(pump([&] { return !listed(); }));

    la->connection->send("StartMatch", "Boris", id, "Anna-1", "Start");
    la->connection->send("ChallengeAnswer", "Boris", id, "No");
    ASSERT_TRUE(pump([&] { return lb->count("ChallengeAnswer") == 1; }));
    EXPECT_EQ(lb->of("ChallengeAnswer")[0].getString(2), "No");
    EXPECT_EQ(lb->count("StartMatch"), 0u);
}

TEST_F(MatchTest, AResignDecidesAtOnce) {
    startMatch();
    mb.connection->send("Winner", 0); // Boris resigns: Anna's place
    ASSERT_TRUE(pump([&] { return ma.count("Winner") == 1 && mb.count("Winner") == 1; }));
    EXPECT_EQ(ma.of("Winner")[0].getInt(1), 0);
    EXPECT_EQ(rating(*a), 1001);
}

TEST_F(MatchTest, ConflictingClaimsBookNothing) {
    startMatch();
    ma.connection->send("Winner", 0);
    mb.connection->send("Winner", 1);
    ASSERT_TRUE(pump([&] { return ma.count("Winner") == 1; }));
    EXPECT_EQ(ma.of("Winner")[0].getInt(1), -2);
    EXPECT_EQ(rating(*a), 1000);
}

TEST_F(MatchTest, TheOneWhoStaysWins) {
    startMatch();
    mb.connection->disconnect();
    ASSERT_TRUE(pump([&] { return ma.count("PlayerLeftMatch") == 1; }));
    ASSERT_EQ(ma.count("Winner"), 1u);
    EXPECT_EQ(ma.of("Winner")[0].getInt(1), 0);
    EXPECT_EQ(ma.of("PlayerLeftMatch")[0].getString(0), "Boris");
    EXPECT_EQ(rating(*b), 999);
}

TEST_F(MatchTest, ALoneReportIsSettledAfterTheWait) {
    startMatch();
    ma.connection->send("Winner", 0);
    ASSERT_TRUE(pump([&] { return ma.count("Winner") == 1; }, 3000));
    EXPECT_EQ(ma.of("Winner")[0].getInt(1), -2);
}

// A "Command" whose integer fields are texts (of any length) or whose texts carry control characters
// is not relayed: the other client would read it as numbers and text without checking.
TEST_F(MatchTest, RelaysOnlyWellShapedCommands) {
    startMatch();
    const std::string huge(30000, '7');
    ma.connection->send("Command", "Move", huge, 16, 3, "|1|2", "MOveOk");
    ma.connection->send("Command", "Move", 0, huge, 3, "|1|2", "MOveOk");
    ma.connection->send("Command", "Move", "0", "16", "3", "|1|2", "MOveOk");
    ma.connection->send("Command", "Mo\x1bve", 0, 16, 3, "|1|2", "MOveOk");
    ma.connection->send("MatchChat", std::string("hi\x1b[2J\xe2\x80\xae"
                                                 "there\x01"));
    command(ma, "Move", 0, 16, 3, "|1|2");
    ASSERT_TRUE(pump([&] { return mb.count("Command") == 1 && mb.count("MatchChat") == 1; }));
    settle();
    ASSERT_EQ(mb.count("Command"), 1u);
    EXPECT_EQ(mb.of("Command")[0].getInt(3), 16);
    EXPECT_EQ(mb.of("MatchChat")[0].getString(1), "hi[2Jthere");
}
