#include "LobbyRoomApp.h"

#include "platform/Bitmap.h"
#include "platform/net/RoomMessage.h"

using Message = platform::net::RoomMessage;

// Two players in a room, each seeing the other free.
class Challenges : public LobbyRoomApps {
  protected:
    void SetUp() override {
        LobbyRoomApps::SetUp();
        a_ = &player("Anna", 2);
        b_ = &player("Boris", 2);
        ASSERT_TRUE(waitIcon(*a_, "Boris", "Status1"));
        ASSERT_TRUE(waitIcon(*b_, "Anna", "Status1"));
        // Each starts free, its own status echoed too; from here the answer and confirmation times race
        // the room.
        ASSERT_TRUE(roomSettled({a_, b_}));
        apps().setPacedWaits(true);
    }
    harness::GameApp& a() { return *a_; }
    harness::GameApp& b() { return *b_; }
    // Anna challenges Boris, and Boris sees the question.
    void ask() {
        tapUser(a(), "Boris");
        ASSERT_TRUE(waitChat(b(), "Anna ask you for the game!"));
        // The chat may still show an earlier question; this exchange's own id tells them apart.
        ASSERT_TRUE(apps().waitFor([&] { return state(b()).ChallengeInfo == state(a()).ChallengeInfo; }));
    }
    bool shown(harness::GameApp& x, const char* name) { return x.harness().isShown(name); }
    // Both sides back in the room: status 1 on both, no panel, the lists and Back shown. Waits for the end
    // of the exchange on x (its own status may still be an echo from before it).
    void expectBackInRoom(harness::GameApp& x) {
        EXPECT_TRUE(apps().waitFor([&] { return state(x).ChallengeInfo.empty() && ownStatus(x) == 1; }));
        EXPECT_EQ(state(x).ChallengeInfo, "");
        EXPECT_EQ(state(x).OkChallengeInfo, "FindAgain");
        EXPECT_FALSE(shown(x, "RequestBack"));
        EXPECT_TRUE(shown(x, "LobyUsersList"));
        EXPECT_TRUE(shown(x, "BackFromRooms"));
        EXPECT_EQ(rooms(x).LobyUsersList.selectedIndex(), -1);
    }

  private:
    harness::GameApp* a_ = nullptr;
    harness::GameApp* b_ = nullptr;
};

TEST_F(Challenges, AnAcceptedChallengeShowsBothSidesAndHandsOver) {
    tapUser(a(), "Boris");
    EXPECT_TRUE(chatHas(a(), "You sent a new request... Moment..."));
    EXPECT_EQ(ownStatus(a()), 2);
    for (const char* item : {"RequestBack", "Player1Request", "Player2Request", "Name1Request",
                             "Name2Request", "Flag1Request", "Medal2Request", "WaitRequest", "CancelRequest"})
        EXPECT_TRUE(shown(a(), item)) << item;
    EXPECT_FALSE(shown(a(), "LobyUsersList"));
    EXPECT_FALSE(shown(a(), "YesRequest"));
    EXPECT_EQ(a().harness().frameOf("Player2Request"), 3);
    EXPECT_EQ(a().harness().frameOf("Medal1Request"), 5);
    EXPECT_EQ(a().harness().textOf("Name2Request"), "Boris");
    const auto id = state(a()).ChallengeInfo;
    EXPECT_EQ(state(a()).OkChallengeInfo, id);
    EXPECT_LE(id.size(), 80u);
    EXPECT_GE(played(a(), "Good_choice"), 1u);

    ASSERT_TRUE(waitChat(b(), "Anna ask you for the game!"));
    EXPECT_EQ(state(b()).ChallengeInfo, id);
    EXPECT_EQ(state(b()).ChallengeUserId, "Anna");
    EXPECT_EQ(b().harness().textOf("Name1Request"), "Anna");
    EXPECT_EQ(b().harness().textOf("Name2Request"), "Boris");
    for (const char* item : {"YesRequest", "NoRequest", "WaitRequest", "RequestBack"})
        EXPECT_TRUE(shown(b(), item)) << item;
    EXPECT_FALSE(shown(b(), "CancelRequest"));
    EXPECT_TRUE(apps().waitFor([&] { return iconOf(b(), "Anna") == "Status2"; }));
    apps().shot(b(), "challenge-asked");

    ASSERT_TRUE(b().harness().tap("YesRequest"));
    EXPECT_TRUE(chatHas(b(), "Ok. Moment..."));
    EXPECT_EQ(state(b()).OkChallengeInfo, "OkChallenge" + id);
    EXPECT_FALSE(shown(b(), "YesRequest"));
    ASSERT_TRUE(apps().waitFor([&] { return rooms(a()).challenge().handOvers() == 1; }));
    // The Yes goes straight on to the creation of the match room.
    const auto& token = state(a()).OkChallengeInfo;
    EXPECT_TRUE(token == "OpenMultiGame" + id || token == "MatchCreated" + id) << token;
    EXPECT_TRUE(chatHas(a(), "Boris accepted the challenge."));
    EXPECT_FALSE(shown(a(), "CancelRequest"));
    EXPECT_FALSE(shown(a(), "WaitRequest"));
    EXPECT_GE(played(a(), "Let's_play"), 1u);
    // Both sides now show both portraits: each picture on frame 2 holding its side's bitmap.
    for (auto* x : {&a(), &b()}) {
        auto& s = rooms(*x);
        EXPECT_EQ(s.Player1Request.currentFrame(), 2);
        EXPECT_EQ(s.Player2Request.currentFrame(), 2);
        EXPECT_EQ(state(*x).BitMapa1->parent(), &s.Player1Request);
        EXPECT_EQ(state(*x).BitMapa2->parent(), &s.Player2Request);
    }
}

TEST_F(Challenges, RefusedCancelledAndTimedOutExchangesReturnBothToTheRoom) {
    struct Case {
        const char* name;
        std::function<void()> end;
        const char* askerLine; // in Anna's chat
        const char* askedLine; // in Boris's chat
    };
    const Case cases[] = {
        {"No", [&] { ASSERT_TRUE(b().harness().tap("NoRequest")); }, "Boris called the game off.",
         "Choose your opponent!"},
        {"Cancel", [&] { ASSERT_TRUE(a().harness().tap("CancelRequest")); }, "Choose your opponent!",
         "Anna called the game off."},
        {"answer time", [&] { apps().advance(7100); }, "Boris called the game off.",
         "Sorry, the answer time has expired!"},
        {"confirmation time",
         [&] {
             // Anna's app stands still, so no room and no "StartMatch" follow Boris's Yes in time.
             ASSERT_TRUE(b().harness().tap("YesRequest"));
             for (int ms = 0; ms < 15100; ms += 10)
                 b().advance(10);
             // Still without Anna: the room takes in Boris's No (his marker after it comes back) before her
             // app wakes up and asks for the match room, so the No is on its way to her before the
             // service's refusal of that room can be.
             ASSERT_TRUE(roomSettled({&b()}));
         },
         "Boris called the game off.", "Sorry, the confirmation time has expired!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearChat(a());
        clearChat(b());
        ask();
        c.end();
        ASSERT_TRUE(waitChat(a(), c.askerLine));
        ASSERT_TRUE(waitChat(b(), c.askedLine));
        expectBackInRoom(a());
        expectBackInRoom(b());
        // Every status of this case has come back, so the next case starts from free players.
        ASSERT_TRUE(roomSettled({&a(), &b()}));
        EXPECT_EQ(iconOf(a(), "Boris"), "Status1");
        EXPECT_EQ(iconOf(b(), "Anna"), "Status1");
    }
}

TEST_F(Challenges, WithoutAConnectionTheNoAnswerTimeOutEndsTheRequest) {
    rooms(a()).lobby().LobbyConnection->disconnect();
    tapUser(a(), "Boris");
    EXPECT_TRUE(shown(a(), "CancelRequest"));
    apps().advance(14000);
    EXPECT_FALSE(chatHas(a(), "Sorry, no answer!"));
    apps().advance(1100);
    EXPECT_TRUE(chatHas(a(), "Sorry, no answer!"));
    EXPECT_GE(played(a(), "Time_is_up"), 1u);
    EXPECT_EQ(state(a()).OkChallengeInfo, "FindAgain");
    EXPECT_FALSE(shown(a(), "RequestBack"));
    EXPECT_FALSE(chatHas(b(), "ask you for the game!"));
}

TEST_F(Challenges, OwnRowsBusyRowsAndBusyTargetsStartNothing) {
    tapUser(a(), "Anna");
    EXPECT_TRUE(chatHas(a(), "You can't play with yourself!"));
    EXPECT_EQ(rooms(a()).LobyUsersList.selectedIndex(), -1);
    EXPECT_EQ(ownStatus(a()), 1);
    // A row whose status is not 1 cannot be challenged; the selection stays.
    rooms(a()).lobby().LobbyAddUser("Busy", "1000", 3, 3);
    tapUser(a(), "Busy");
    EXPECT_TRUE(chatHas(a(), "Selected player is bussy!"));
    EXPECT_EQ(rooms(a()).LobyUsersList.selectedIndex(), 0);
    EXPECT_FALSE(shown(a(), "RequestBack"));
    rooms(a()).LobyUsersList.clearSelection();
    // Boris is still 3 on his own side (a match just ended): he refuses at once and shows nothing.
    b().root().account.PlayerObject.data["Profile"]["CurrentStatus"] = 3;
    const auto bLines = chat(b()).size();
    tapUser(a(), "Boris");
    ASSERT_TRUE(waitChat(a(), "Boris called the game off."));
    EXPECT_EQ(chat(b()).size(), bLines);
    EXPECT_FALSE(shown(b(), "RequestBack"));
    EXPECT_EQ(state(b()).ChallengeInfo, "");
    expectBackInRoom(a());
}

TEST_F(Challenges, CancelAfterThePeersYesEndsBothAndTheLateYesIsIgnored) {
    ask();
    // Boris says Yes and Anna cancels before his Yes has arrived.
    ASSERT_TRUE(b().harness().tap("YesRequest"));
    ASSERT_TRUE(a().harness().tap("CancelRequest"));
    ASSERT_TRUE(waitChat(b(), "Anna called the game off."));
    apps().advance(500);
    EXPECT_EQ(rooms(a()).challenge().handOvers(), 0);
    expectBackInRoom(a());
    expectBackInRoom(b());
}

TEST_F(Challenges, ForgedAnswersAndStartsChangeNothing) {
    ask();
    const auto id = state(a()).ChallengeInfo;
    auto& exchange = rooms(a()).challenge();
    auto answer = [](const std::string& from, const std::string& challenge, const std::string& text) {
        std::vector<platform::net::MessageValue> v{from, challenge, text, std::string("x")};
        return Message("ChallengeAnswer", v);
    };
    exchange.ChallengeAnswer(answer("Cora", id, "Yes"));
    exchange.ChallengeAnswer(answer("Cora", id, "No"));
    exchange.ChallengeAnswer(answer("Boris", "another id", "No"));
    exchange.StartMatch(
        Message("StartMatch", {std::string("Boris"), id, std::string("Match1"), std::string("Start")}));
    EXPECT_EQ(state(a()).OkChallengeInfo, id);
    EXPECT_EQ(exchange.handOvers(), 0);
    EXPECT_EQ(ownStatus(a()), 2);
    // The challenged side never takes a Yes, and a finished exchange takes nothing.
    rooms(b()).challenge().ChallengeAnswer(answer("Anna", id, "Yes"));
    EXPECT_EQ(state(b()).OkChallengeInfo, id);
    EXPECT_EQ(rooms(b()).challenge().handOvers(), 0);
    state(b()).ChallengeInfo = "Finished";
    rooms(b()).challenge().ChallengeAnswer(answer("Anna", "Finished", "No"));
    EXPECT_EQ(state(b()).OkChallengeInfo, id);
    // A third player's answer through the room does not reach Anna either.
    auto& c = player("Cora", 2);
    rooms(c).lobby().send("ChallengeAnswer", std::string("Anna"), id, std::string("Yes"));
    apps().advance(500);
    EXPECT_EQ(exchange.handOvers(), 0);
    EXPECT_EQ(state(a()).OkChallengeInfo, id);
}

TEST_F(Challenges, ChallengeIdsDifferWithinOneSecond) {
    auto& exchange = rooms(a()).challenge();
    const auto first = exchange.newChallengeId();
    const auto second = exchange.newChallengeId();
    EXPECT_NE(first, second);
    EXPECT_LE(first.size(), 80u);
    EXPECT_EQ(online::ChallengeExchange::medalFrame(1199), 5);
    EXPECT_EQ(online::ChallengeExchange::medalFrame(1200), 2);
    EXPECT_EQ(online::ChallengeExchange::medalFrame(1400), 3);
    EXPECT_EQ(online::ChallengeExchange::medalFrame(1600), 4);
}

TEST_F(Challenges, AnEarlierConfirmationCheckLeavesALaterAcceptedExchangeAlone) {
    ask();
    // Boris says Yes, and Anna's exchange ends as when the match room cannot be made, before her app has
    // taken his Yes in: a room already made would leave the service as she leaves it, possibly before her
    // No gets there, and then the No would not reach Boris. Both sides return, and a second challenge is
    // accepted soon after.
    ASSERT_TRUE(b().harness().tap("YesRequest"));
    rooms(a()).challenge().ChallengeReset(online::ChallengeExchange::Reset::MatchNotCreated);
    ASSERT_TRUE(waitChat(b(), "Anna called the game off.")) << ::testing::PrintToString(chat(b()));
    // Each must see the other free again (and be free by its own echo), or the second tap is refused as
    // a challenge to a busy player. The late Yes started no hand-over.
    ASSERT_TRUE(roomSettled({&a(), &b()}));
    for (auto* x : {&a(), &b()})
        EXPECT_EQ(ownStatus(*x), 1);
    EXPECT_EQ(iconOf(a(), "Boris"), "Status1");
    EXPECT_EQ(iconOf(b(), "Anna"), "Status1");
    EXPECT_EQ(rooms(a()).challenge().handOvers(), 0);
    apps().advance(4000);
    clearChat(b());
    ask();
    ASSERT_TRUE(b().harness().tap("YesRequest"));
    const auto second = state(b()).OkChallengeInfo;
    // The first check comes due now; the second exchange still waits for its start, which Anna, whose
    // app stands still, does not send.
    auto boris = [&](int ms) {
        for (int t = 0; t < ms; t += 10)
            b().advance(10);
    };
    boris(11000);
    EXPECT_EQ(state(b()).OkChallengeInfo, second);
    EXPECT_FALSE(chatHas(b(), "Sorry, the confirmation time has expired!"));
    boris(5000);
    EXPECT_TRUE(chatHas(b(), "Sorry, the confirmation time has expired!"));
}
