/*
 * Runs several clients against lobby rooms and checks who may enter, what each user is told and in
 * which order. enter() joins a client and returns the recorder that collects the room's messages;
 * tests send through its connection and pump() until the expected counts are reached. Messages on
 * one connection keep their order, but those on different connections may overtake each other, so
 * the tests wait between steps wherever the order matters. Where nothing should arrive, they call
 * settle() before counting.
 */
#include <algorithm>

#include "RoomRecorder.h"
#include "ServiceFixture.h"
#include "platform/net/Protocol.h"

namespace err = platform::net::protocol::error;
using platform::net::RoomMessage;

class LobbyTest : public ServiceFixture {
  protected:
    // The room name must start with five letters such as "Lobby": substr(5) turns "Lobby3" into
    // the LobbyId "3".
    std::unique_ptr<RoomRecorder> enter(platform::net::ServiceClient& c, const std::string& room = "Lobby3") {
        auto r = std::make_unique<RoomRecorder>();
        r->createJoin(c, room, "Lobby", {{"LobbyId", room.substr(5)}},
                      RoomRecorder::lobbyJoinData(c.userId()));
        EXPECT_TRUE(pump([&] { return r->answered(); }));
        EXPECT_TRUE(r->connection) << r->error.message;
        return r;
    }
    // Joins sender and text, so that comparing two users' lists checks content and order together.
    std::vector<std::string> chatLines(const RoomRecorder& r) {
        std::vector<std::string> out;
        for (const auto& m : r.of("ChatLobby"))
            out.push_back(m.getString(0) + ":" + m.getString(1));
        return out;
    }
};

TEST_F(LobbyTest, AnnouncesRelaysAndKeepsOneOrder) {
    auto a = player("Anna");
    auto b = player("Boris");
    auto ra = enter(*a);
    // Anna's own announcement has to be in before Boris enters, which fixes the order he is told
    // of them.
    ASSERT_TRUE(pump([&] { return ra->count("PlayerJoinedLobby") == 1; }));
    auto rb = enter(*b);
    ASSERT_TRUE(
        pump([&] { return ra->count("PlayerJoinedLobby") == 2 && rb->count("PlayerJoinedLobby") == 2; }));
    // Boris first hears of Anna, then of himself; both announcements carry the layout the client reads.
    const auto joined = rb->of("PlayerJoinedLobby");
    EXPECT_EQ(joined[0].getString(0), "Anna");
    EXPECT_EQ(joined[1].getString(0), "Boris");
    EXPECT_EQ(joined[1].getString(2), "7");
    EXPECT_EQ(joined[1].getString(3), "1000");
    EXPECT_EQ(joined[1].getInt(4), 1);
    EXPECT_EQ(joined[1].getString(16), "12");
    EXPECT_EQ(joined[1].getInt(17), 0);

    // The client sends only the status; the service puts the sender's name before it and relays
    // the text "1" as the integer 1.
    ra->connection->send("CurrentStatus", "1");
    for (int i = 0; i < 20; ++i) {
        ra->connection->send("ChatLobby", "a" + std::to_string(i));
        rb->connection->send("ChatLobby", "b" + std::to_string(i));
    }
    // A forged sender id in value 0 is not taken: the service names the sender itself.
    rb->connection->send("ChatLobby", "Anna", "forged");
    // 20 lines from each user and the forged one make 41. How the two senders interleave is open;
    // both users just have to see the same order.
    ASSERT_TRUE(pump([&] { return ra->count("ChatLobby") == 41 && rb->count("ChatLobby") == 41; }));
    EXPECT_EQ(chatLines(*ra), chatLines(*rb));
    const auto lines = chatLines(*ra);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Boris:Anna"), lines.end());
    // Needs no wait of its own: Anna sent the status before her chat lines on the same connection,
    // and those have arrived.
    const auto status = rb->of("CurrentStatus");
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(status[0].getString(0), "Anna");
    EXPECT_EQ(status[0].getInt(1), 1);

    // A later joiner sees the status last sent.
    auto c = player("Cleo");
    auto rc = enter(*c);
    // Cleo hears of Anna, Boris and herself. Anna comes first, and value 17 now holds 1 where
    // Boris's announcement had 0.
    ASSERT_TRUE(pump([&] { return rc->count("PlayerJoinedLobby") == 3; }));
    EXPECT_EQ(rc->of("PlayerJoinedLobby")[0].getInt(17), 1);

    // The room list shows the room with its data and users.
    std::vector<platform::net::RoomListing> rooms;
    bool listed = false;
    a->listRooms(
        "Lobby", {}, 50, 0,
        [&](std::vector<platform::net::RoomListing> r) {
            rooms = std::move(r);
            listed = true;
        },
        [](const platform::net::ServiceError&) {});
    ASSERT_TRUE(pump([&] { return listed; }));
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0].id, "Lobby3");
    EXPECT_EQ(rooms[0].roomData["LobbyId"], "3");
    EXPECT_EQ(rooms[0].onlineUsers, 3);

    rc->connection->disconnect();
    ASSERT_TRUE(pump([&] { return ra->count("PlayerLeftLobby") == 1; }));
    EXPECT_EQ(ra->of("PlayerLeftLobby")[0].getString(0), "Cleo");
    EXPECT_FALSE(rc->lost); // an own disconnect is not reported as lost
}

TEST_F(LobbyTest, RefusesBadJoinsAndReplacesASecondConnection) {
    auto a = player("Anna");
    auto b = player("Boris");
    struct Case {
        std::string name;
        const char* dropKey;
        const char* code;
    };
    // The first case has complete data under a name that is not the signed-in user's; the other
    // two have the right name but lack one key.
    for (const Case& k :
         {Case{"Boris", nullptr, err::kInvalidJoinData}, Case{"Anna", "Avatar7", err::kInvalidJoinData},
          Case{"Anna", "Rating", err::kInvalidJoinData}}) {
        auto data = RoomRecorder::lobbyJoinData(k.name);
        if (k.dropKey)
            data.erase(k.dropKey);
        RoomRecorder r;
        r.createJoin(*a, "Lobby1", "Lobby", {{"LobbyId", "1"}}, data);
        ASSERT_TRUE(pump([&] { return r.answered(); }));
        EXPECT_EQ(r.error.code, k.code) << k.name << " " << (k.dropKey ? k.dropKey : "");
    }
    // Here every key is present, but Flag holds a word, so the values are checked as well as the
    // keys.
    auto bad = RoomRecorder::lobbyJoinData("Anna");
    bad["Flag"] = "seven";
    RoomRecorder r;
    r.createJoin(*a, "Lobby1", "Lobby", {{"LobbyId", "1"}}, bad);
    ASSERT_TRUE(pump([&] { return r.answered(); }));
    EXPECT_EQ(r.error.code, err::kInvalidJoinData);

    // Boris enters first so that he sees everything: his own join and both of Anna's make 3.
    auto rb = enter(*b, "Lobby1");
    auto first = enter(*a, "Lobby1");
    auto second = enter(*a, "Lobby1");
    ASSERT_TRUE(pump([&] { return first->lost && rb->count("PlayerJoinedLobby") == 3; }));
    // A replacement is announced as a join without a leave. A stray leave message could still be
    // on its way, so give it time before counting none.
    settle();
    EXPECT_EQ(rb->count("PlayerLeftLobby"), 0u);
    second->connection->send("ChatLobby", "still here");
    ASSERT_TRUE(pump([&] { return rb->count("ChatLobby") == 1; }));
    EXPECT_EQ(first->count("ChatLobby"), 0u);
}

TEST_F(LobbyTest, HoldsFortyFiveUsersAndRefusesTheNext) {
    std::vector<std::unique_ptr<platform::net::ServiceClient>> clients;
    // Declared after clients, so the recorders are destroyed first, while their clients still
    // exist.
    std::vector<std::unique_ptr<RoomRecorder>> rooms;
    for (int i = 0; i < 46; ++i)
        clients.push_back(player("User" + std::to_string(100 + i)));
    // Each join is answered before the next is sent, so it is certain that index 45, the 46th
    // user, meets the full room.
    for (int i = 0; i < 46; ++i) {
        rooms.push_back(std::make_unique<RoomRecorder>());
        rooms.back()->createJoin(*clients[i], "Lobby7", "Lobby", {{"LobbyId", "7"}},
                                 RoomRecorder::lobbyJoinData(clients[i]->userId()));
        ASSERT_TRUE(pump([&] { return rooms.back()->answered(); }));
    }
    for (int i = 0; i < 45; ++i)
        EXPECT_TRUE(rooms[i]->connection) << i;
    EXPECT_EQ(rooms[45]->error.code, err::kRoomFull);
    // User100 hears of itself and the 44 who followed. The refused user is not announced.
    ASSERT_TRUE(pump([&] { return rooms[0]->count("PlayerJoinedLobby") == 45; }));
    // Once someone leaves there is room again.
    rooms[3]->connection->disconnect();
    // The leave and the late join travel on different connections; without this wait the join
    // could still find 45 users.
    ASSERT_TRUE(pump([&] { return rooms[0]->count("PlayerLeftLobby") == 1; }));
    RoomRecorder late;
    late.createJoin(*clients[45], "Lobby7", "Lobby", {{"LobbyId", "7"}},
                    RoomRecorder::lobbyJoinData("User145"));
    ASSERT_TRUE(pump([&] { return late.answered(); }));
    EXPECT_TRUE(late.connection);
}

TEST_F(LobbyTest, PassesChallengeTrafficOnlyBetweenItsTwoUsers) {
    auto a = player("Anna");
    auto b = player("Boris");
    auto m = player("Mallory");
    auto ra = enter(*a);
    auto rb = enter(*b);
    auto rm = enter(*m);
    ASSERT_TRUE(pump([&] { return ra->count("PlayerJoinedLobby") == 3; }));

    // Value 0 names the receiver when sent and the sender when it arrives. The service adds the
    // challenger's data in between, and the challenge id moves from value 1 to value 18.
    ra->connection->send("Challenge", "Boris", "Mon 10:00:00");
    ASSERT_TRUE(pump([&] { return rb->count("Challenge") == 1; }));
    const auto ch = rb->of("Challenge")[0];
    EXPECT_EQ(ch.getString(0), "Anna");
    EXPECT_EQ(ch.getInt(2), 7);
    EXPECT_EQ(ch.getInt(3), 1000);
    EXPECT_EQ(ch.getInt(5), 1);
    EXPECT_EQ(ch.getInt(16), 12);
    EXPECT_EQ(ch.getString(18), "Mon 10:00:00");

    // Mallory answers and starts someone else's challenge: nothing reaches Anna.
    rm->connection->send("ChallengeAnswer", "Anna", "Mon 10:00:00", "Yes");
    rm->connection->send("StartMatch", "Boris", "Mon 10:00:00", "Anna-1", "Start");
    // Boris cannot start it either, nor can Anna before it is accepted.
    ra->connection->send("StartMatch", "Boris", "Mon 10:00:00", "Anna-1", "Start");
    settle(); // (each sender has its own connection: let these arrive before the answer)
    // Sent first on the same connection, so if it were relayed it would be the first answer Anna
    // gets. The id check below shows that it was dropped.
    rb->connection->send("ChallengeAnswer", "Anna", "Another id", "Yes");
    rb->connection->send("ChallengeAnswer", "Anna", "Mon 10:00:00", "Yes");
    ASSERT_TRUE(pump([&] { return ra->count("ChallengeAnswer") == 1; }));
    const auto answer = ra->of("ChallengeAnswer")[0];
    EXPECT_EQ(answer.getString(0), "Boris");
    EXPECT_EQ(answer.getString(1), "Mon 10:00:00");
    EXPECT_EQ(answer.getString(2), "Yes");
    EXPECT_FALSE(answer.getString(3).empty());
    // The answer carries Boris's own data; the 12 that stood at value 16 in the challenge is at
    // value 19 here.
    EXPECT_EQ(answer.getInt(19), 12);
    ra->connection->send("StartMatch", "Boris", "Mon 10:00:00", "Anna-1", "Start");
    ASSERT_TRUE(pump([&] { return rb->count("StartMatch") == 1; }));
    // Gives the three early StartMatch tries time to show up; only the one sent after the "Yes"
    // may count.
    settle();
    EXPECT_EQ(rb->count("StartMatch"), 1u);
    EXPECT_EQ(rb->of("StartMatch")[0].getString(2), "Anna-1");
    // Unlike chat, none of this goes to the rest of the room, though Mallory is in it throughout.
    EXPECT_EQ(rm->count("Challenge") + rm->count("ChallengeAnswer") + rm->count("StartMatch"), 0u);
}
