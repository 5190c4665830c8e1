#include "LobbyRoomApp.h"

#include "match/MatchScreen.h"
#include "online/MatchHandOver.h"
#include "online/OnlineContext.h"
#include "platform/net/RoomMessage.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using Message = platform::net::RoomMessage;

// Anna and Boris in lobby room 2; Anna challenges, Boris accepts. Each side's match connection is
// listened to from the moment it is handed over, so every message of the room is on record.
class MatchHandOver : public LobbyRoomApps {
  protected:
    void SetUp() override {
        LobbyRoomApps::SetUp();
        a_ = &player("Anna", 2);
        b_ = &player("Boris", 2);
        ASSERT_TRUE(waitIcon(a(), "Boris", "Status1"));
        ASSERT_TRUE(waitIcon(b(), "Anna", "Status1"));
        // Each starts free, its own status echoed too; from here the exchange's times race the room.
        ASSERT_TRUE(roomSettled({a_, b_}));
        apps().setPacedWaits(true);
        record(a(), recordA_);
        record(b(), recordB_);
    }
    harness::GameApp& a() { return *a_; }
    harness::GameApp& b() { return *b_; }
    match::MatchScreen& matchScreen(harness::GameApp& x) {
        return x.root().screens().pageAs<match::MatchScreen>(shell::ScreenId::ScreenMulti);
    }
    using Record = std::vector<std::string>;
    void record(harness::GameApp& x, Record& out) {
        auto& link = x.root().onlineContext().match;
        auto inner = link.GoToMultiPageNow;
        link.GoToMultiPageNow = [this, &x, &out, inner] {
            if (auto c = state(x).MatchConnection)
                for (const char* type :
                     {"PlayerJoinedMatch", "RoomInfo", "DeckCards", "Prepare", "CancelMatch"})
                    c->addMessageHandler(type, [&out, type](const Message& m) {
                        std::string line = type;
                        if (std::string(type) == "PlayerJoinedMatch")
                            line += " " + m.getString(0) + " " + std::to_string(m.getInt(1));
                        if (std::string(type) == "RoomInfo")
                            line += " " + std::to_string(m.getInt(1));
                        out.push_back(line);
                    });
            inner();
        };
    }
    std::string accept() {
        tapUser(a(), "Boris");
        EXPECT_TRUE(apps().waitFor([&] {
            return !state(a()).ChallengeInfo.empty() && state(b()).ChallengeInfo == state(a()).ChallengeInfo;
        }));
        EXPECT_TRUE(b().harness().tap("YesRequest"));
        return state(a()).ChallengeInfo;
    }
    std::size_t count(const Record& r, const std::string& line) {
        return static_cast<std::size_t>(std::count(r.begin(), r.end(), line));
    }
    // Waits for the end of the exchange on x (its own status may still be an echo from before it).
    void expectBackInRoom(harness::GameApp& x) {
        EXPECT_TRUE(apps().waitFor([&] { return state(x).ChallengeInfo.empty() && ownStatus(x) == 1; }));
        EXPECT_EQ(state(x).ChallengeInfo, "");
        EXPECT_FALSE(x.harness().isShown("RequestBack"));
        EXPECT_TRUE(x.harness().isShown("LobyUsersList"));
        EXPECT_EQ(state(x).MatchConnection, nullptr);
    }

    // Moves only x's clock on, so the other copies hear nothing meanwhile, until pred holds or the real
    // time runs out.
    bool pumpOnly(harness::GameApp& x, const std::function<bool()>& pred) {
        return apps().waitFor(pred, {&x});
    }

    Record recordA_, recordB_;

  private:
    harness::GameApp* a_ = nullptr;
    harness::GameApp* b_ = nullptr;
};

TEST_F(MatchHandOver, TheChallengerCreatesTheRoomAndTheOtherJoinsAndStartsIt) {
    const auto id = accept();
    ASSERT_TRUE(apps().waitFor([&] { return state(b()).MatchConnection != nullptr; }));
    EXPECT_EQ(state(a()).OkChallengeInfo, "MatchCreated" + id);
    EXPECT_EQ(state(b()).OkChallengeInfo, "StartMatch" + id);
    EXPECT_EQ(state(a()).MatchId, "Anna-1");
    EXPECT_EQ(state(b()).MatchId, "Anna-1");
    EXPECT_EQ(state(a()).OwnChallengePlace, 0);
    EXPECT_EQ(state(b()).OwnChallengePlace, 1);
    for (auto* x : {&a(), &b()}) {
        EXPECT_EQ(ownStatus(*x), 3);
        EXPECT_EQ(matchScreen(*x).handOvers(), 1);
        EXPECT_EQ(x->root().match.ZumbelOnlineId, -1);
        EXPECT_TRUE(x->harness().isShown("Go321"));
        EXPECT_EQ(x->harness().frameOf("Go321"), 30);
        EXPECT_TRUE(state(*x).MatchConnection->connected());
    }
    EXPECT_EQ(a().root().account.PlayerObject.data["Profile"]["CreatedRoom"], 1);
    // The room counts down once Boris has said Start.
    ASSERT_TRUE(
        apps().waitFor([&] { return count(recordA_, "Prepare") >= 5 && count(recordB_, "Prepare") >= 5; }));
    EXPECT_EQ(count(recordA_, "PlayerJoinedMatch Anna 0"), 1u);
    for (auto* r : {&recordA_, &recordB_}) {
        EXPECT_EQ(count(*r, "PlayerJoinedMatch Boris 1"), 1u);
        EXPECT_EQ(count(*r, "RoomInfo 2"), 1u);
        EXPECT_EQ(count(*r, "DeckCards"), 1u);
        EXPECT_EQ(count(*r, "CancelMatch"), 0u);
    }
    ASSERT_TRUE(waitIcon(b(), "Anna", "Status3"));
    ASSERT_TRUE(waitIcon(a(), "Boris", "Status3"));
}

TEST_F(MatchHandOver, AFailedCreationBringsBothBackAndTheLateRoomIsClosed) {
    const auto id = accept();
    ASSERT_TRUE(apps().waitFor([&] { return state(a()).OkChallengeInfo == "OpenMultiGame" + id; }));
    rooms(a()).handOver().MatchCreatedError();
    EXPECT_TRUE(chatHas(a(), "Error! Choose your opponent!"));
    EXPECT_EQ(state(a()).OkChallengeInfo, "FindAgain");
    expectBackInRoom(a());
    expectBackInRoom(b());
    apps().advance(1000);
    // The room's connection that came after the reset was not taken.
    EXPECT_EQ(state(a()).MatchConnection, nullptr);
    EXPECT_EQ(matchScreen(a()).handOvers(), 0);
    EXPECT_EQ(matchScreen(b()).handOvers(), 0);
}

TEST_F(MatchHandOver, AJoinThatFailsOrAStartThatDoesNotFitEndsTheExchange) {
    struct Case {
        const char* name;
        const char* room;
        const char* last;
    };
    for (const Case& c : {Case{"room refused", "Nobody-7", "Start"}, Case{"not Start", "Anna-9", "Go"}}) {
        SCOPED_TRACE(c.name);
        state(a()).LobbyHtmlTextArray.clear();
        state(b()).LobbyHtmlTextArray.clear();
        tapUser(a(), "Boris");
        ASSERT_TRUE(apps().waitFor([&] {
            return !state(a()).ChallengeInfo.empty() && state(b()).ChallengeInfo == state(a()).ChallengeInfo;
        }));
        const auto id = state(b()).ChallengeInfo;
        // Anna's app stands still; Boris alone says Yes and receives the start.
        ASSERT_TRUE(b().harness().tap("YesRequest"));
        rooms(b()).challenge().StartMatch(
            Message("StartMatch", {std::string("Anna"), id, std::string(c.room), std::string(c.last)}));
        EXPECT_TRUE(pumpOnly(b(), [&] { return chatHas(b(), "Error! Choose your opponent!"); }));
        expectBackInRoom(b());
        expectBackInRoom(a());
        EXPECT_EQ(matchScreen(b()).handOvers(), 0);
        // Every status of this case has come back: each is free, and sees the other free, for the next.
        ASSERT_TRUE(roomSettled({&a(), &b()}));
        for (auto* x : {&a(), &b()})
            EXPECT_EQ(ownStatus(*x), 1);
        EXPECT_EQ(iconOf(a(), "Boris"), "Status1");
        EXPECT_EQ(iconOf(b(), "Anna"), "Status1");
    }
}

TEST_F(MatchHandOver, AStartFromAnyoneButThePeerIsNotHeard) {
    tapUser(a(), "Boris");
    ASSERT_TRUE(apps().waitFor([&] { return state(b()).ChallengeInfo == state(a()).ChallengeInfo; }));
    const auto id = state(b()).ChallengeInfo;
    ASSERT_TRUE(b().harness().tap("YesRequest"));
    rooms(b()).challenge().StartMatch(
        Message("StartMatch", {std::string("Cora"), id, std::string("Cora-1"), std::string("Start")}));
    EXPECT_EQ(state(b()).OkChallengeInfo, "OkChallenge" + id);
    EXPECT_EQ(ownStatus(b()), 2);
}

TEST_F(MatchHandOver, EachRoomTheChallengerOpensCountsOnAcrossSignIns) {
    // No time-out races the room here, and the sign-in again waits for the screens' own timers.
    apps().setPacedWaits(false);
    accept();
    ASSERT_TRUE(apps().waitFor([&] { return state(b()).MatchConnection != nullptr; }));
    EXPECT_EQ(state(a()).MatchId, "Anna-1");
    apps().advance(500);
    // Anna starts the app again and signs in by her kept session; the count comes back from the service.
    a().restart();
    a().advance(3200);
    enter(a());
    ASSERT_TRUE(waitMessage(a(), "Logged as: Anna")) << message(a());
    apps().advance(1500);
    EXPECT_EQ(a().root().account.PlayerObject.data["Profile"]["CreatedRoom"], 1);
    // Into room 2 from the lobby choice, as a player goes there.
    ASSERT_TRUE(waitMessage(a(), "Select room..."));
    ASSERT_TRUE(tap(a(), "Tvrdjava2"));
    ASSERT_TRUE(apps().waitFor([&] { return state(a()).LobbyMode && rooms(a()).lobby().connected(); }));
    auto& c = player("Cora", 2);
    ASSERT_TRUE(waitIcon(a(), "Cora", "Status1"));
    tapUser(a(), "Cora");
    ASSERT_TRUE(apps().waitFor([&] {
        return !state(a()).ChallengeInfo.empty() && state(c).ChallengeInfo == state(a()).ChallengeInfo;
    }));
    ASSERT_TRUE(c.harness().tap("YesRequest"));
    ASSERT_TRUE(apps().waitFor([&] { return state(c).MatchConnection != nullptr; }));
    EXPECT_EQ(state(a()).MatchId, "Anna-2");
    EXPECT_EQ(state(c).MatchId, "Anna-2");
    EXPECT_EQ(a().root().account.PlayerObject.data["Profile"]["CreatedRoom"], 2);
}

// The service lets the challenger's wait end soon in these tests.
class MatchHandOverShortWait : public MatchHandOver {
    void adjust(service::ServiceSettings& s) override { s.matchJoinTimeoutMs = 1500; }
};

TEST_F(MatchHandOverShortWait, AJoinerThatNeverStartsLeavesTheChallengerACancel) {
    tapUser(a(), "Boris");
    ASSERT_TRUE(apps().waitFor([&] {
        return !state(a()).ChallengeInfo.empty() && state(b()).ChallengeInfo == state(a()).ChallengeInfo;
    }));
    const auto id = state(b()).ChallengeInfo;
    ASSERT_TRUE(b().harness().tap("YesRequest"));
    // From here Boris's copy stands still: it never hears the start, joins nothing and says nothing.
    ASSERT_TRUE(pumpOnly(a(), [&] { return count(recordA_, "CancelMatch") == 1; }));
    EXPECT_EQ(state(a()).OkChallengeInfo, "MatchCreated" + id);
    EXPECT_EQ(state(a()).MatchId, "Anna-1");
    EXPECT_EQ(count(recordA_, "PlayerJoinedMatch Anna 0"), 1u);
    EXPECT_EQ(count(recordA_, "PlayerJoinedMatch Boris 1"), 0u);
    EXPECT_EQ(count(recordA_, "DeckCards"), 0u);
}
