#include "MatchApps.h"

#include "match/MatchControls.h"
#include "match/MatchScreen.h"
#include "match/MatchState.h"
#include "match/MultiDealCycle.h"
#include "online/LobbyRoomClient.h"
#include "platform/TextField.h"
#include "platform/net/RoomConnection.h"
#include "platform/net/RoomMessage.h"
#include "table/Card.h"
#include "table/TableState.h"
#include "table/rules/Card.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Message = platform::net::RoomMessage;

// Card numbers: rank 1 ace .. 13 king, suit 0 clubs .. 3.
constexpr int C(int rank, int suit = 1) {
    return (rank - 1) * 4 + suit;
}

// The first deal opens with 3, 4, 2 and 5 on the table and gives Anna a seven first: her first move can
// take both pairs, a tabla. The rest of the deck follows in order; the second deal is the deck reversed.
std::array<std::string, 2> fixedDecks() {
    std::vector<int> first = {C(3), C(4), C(2), C(5), C(7)};
    for (int n = 0; n < 52; ++n)
        if (std::find(first.begin(), first.end(), n) == first.end())
            first.push_back(n);
    std::vector<int> second(52);
    std::iota(second.rbegin(), second.rend(), 0);
    auto write = [](const std::vector<int>& cards) {
        std::string out;
        for (int c : cards)
            out += std::to_string(c) + "|";
        return out;
    };
    return {write(first), write(second)};
}

} // namespace

// Anna challenges Boris in lobby room 3 and he accepts: both apps play the match through the real match
// room, with fast play so every animation step takes a millisecond.
class TwoPlayerMatch : public MatchApps {
  protected:
    TwoPlayerMatch() : MatchApps(3, true) {}
    void adjust(service::ServiceSettings& s) override {
        s.deckSource = [] { return fixedDecks(); };
    }
    bool matchChatHas(harness::GameApp& x, const std::string& part) {
        for (const auto& line : multi(x).MatchHtmlTextArray)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }
    // A challenge accepted, up to the first turn: Anna (place 0) to move, Boris waiting.
    void startMatch() {
        challengeAndStart();
        if (HasFatalFailure())
            return;
        // Boris's "Play" echo makes his turn the opponent's and arms his own guard; its time on his clock.
        borisPlayEchoAt_ = -1;
        ASSERT_TRUE(apps().waitFor([&] {
            if (borisPlayEchoAt_ < 0 && multi(b()).MainModeMulti == match::MatchMode::Robot)
                borisPlayEchoAt_ = b().loop().now();
            return borisPlayEchoAt_ >= 0 && multi(a()).MainModeMulti == match::MatchMode::WaitForClick;
        }));
    }
    double borisPlayEchoAt_ = -1;
    bool waitTurn(harness::GameApp& x) {
        return apps().waitFor([&] {
            return multi(x).MainModeMulti == match::MatchMode::WaitForClick || !running(x);
        }) && running(x);
    }
    // The copy has carried out every move it heard of and stands at the next turn, its own (waiting for a
    // click) or the opponent's, or its match is over. The two copies deal and land each pass on their own
    // clocks, so only here do both hold the same table.
    bool atTurn(harness::GameApp& x) {
        if (!running(x))
            return true;
        if (screen(x).deal().carrying())
            return false;
        const bool own = table(x).NextPlayer == multi(x).OwnMatchPlace;
        return multi(x).MainModeMulti == (own ? match::MatchMode::WaitForClick : match::MatchMode::Robot);
    }
    // Both apps hold the same table, hands and scores.
    void expectSameTables() {
        auto& ta = table(a());
        auto& tb = table(b());
        EXPECT_EQ(ta.TableCards, tb.TableCards);
        EXPECT_EQ(ta.OwnCards[0], tb.OwnCards[0]);
        EXPECT_EQ(ta.OwnCards[1], tb.OwnCards[1]);
        EXPECT_EQ(ta.MatchPoints, tb.MatchPoints);
        EXPECT_EQ(ta.TablePoints, tb.TablePoints);
        EXPECT_EQ(ta.MoveId, tb.MoveId);
        for (int p = 0; p < 52; ++p) {
            EXPECT_EQ(ta.CardsImage[static_cast<std::size_t>(p)]->Id,
                      tb.CardsImage[static_cast<std::size_t>(p)]->Id);
            EXPECT_EQ(ta.CardsImage[static_cast<std::size_t>(p)]->Mode,
                      tb.CardsImage[static_cast<std::size_t>(p)]->Mode)
                << p;
        }
    }
    // The mover's move as the move input sends it: its first card, taking one equal table card if any.
    void playFirstCard(harness::GameApp& x, const std::string& forced = "-") {
        auto& t = table(x);
        auto& m = multi(x);
        const auto& hand = t.OwnCards[static_cast<std::size_t>(m.OwnMatchPlace)];
        int slot = 0;
        while (slot < 6 && hand[static_cast<std::size_t>(slot)] < 0)
            ++slot;
        ASSERT_LT(slot, 6);
        std::string capture = forced;
        if (capture == "-") {
            capture.clear();
            const int value =
                t.CardsImage[static_cast<std::size_t>(hand[static_cast<std::size_t>(slot)])]->Value;
            for (const int p : t.TableCards)
                if (t.CardsImage[static_cast<std::size_t>(p)]->Value == value) {
                    capture = "|" + std::to_string(p);
                    break;
                }
        }
        m.MainModeMulti = match::MatchMode::FinishedMove;
        state(x).MatchConnection->send("Command", std::string("Move"), m.OwnMatchPlace, t.MoveId, slot,
                                       capture, std::string("MOveOk"));
    }
    // The next mover plays and both apps carry the move out, up to the turn after it (after a pass's last
    // move: the next pass dealt).
    void oneMove(const std::string& forced = "-") {
        auto& mover = table(a()).NextPlayer == multi(a()).OwnMatchPlace ? a() : b();
        ASSERT_TRUE(waitTurn(mover));
        const int before = table(a()).MoveId;
        playFirstCard(mover, forced);
        ASSERT_TRUE(apps().waitFor([&] {
            for (auto* x : {&a(), &b()})
                if (table(*x).MoveId == before || !atTurn(*x))
                    return false;
            return true;
        }));
    }
};

TEST_F(TwoPlayerMatch, BothStartTheMatchChatAndLeaveByTheirOwnGuard) {
    startMatch();
    for (auto* x : {&a(), &b()}) {
        EXPECT_TRUE(screen(*x).isVisible());
        const auto& log = multi(*x).MatchHtmlTextArray;
        ASSERT_FALSE(log.empty());
        EXPECT_NE(log.front().find("Welcome to the Match: &#39;Anna-1&#39;!"), std::string::npos)
            << log.front();
        EXPECT_TRUE(matchChatHas(*x, "Room: Anna-1 ( 2 players )"));
        EXPECT_TRUE(matchChatHas(*x, "Boris - Place: 2"));
        EXPECT_FALSE(screen(*x).controls().MatchTextArea.visible());
    }
    EXPECT_TRUE(matchChatHas(a(), "Anna - Place: 1"));
    EXPECT_EQ(multi(a()).OwnMatchPlace, 0);
    EXPECT_EQ(multi(b()).OwnMatchPlace, 1);
    EXPECT_EQ(multi(b()).MainModeMulti, match::MatchMode::Robot);
    const double armed = borisPlayEchoAt_;
    EXPECT_EQ(screen(a()).controls().OkMultiButton.currentFrame(), 1);
    expectSameTables();
    EXPECT_EQ(table(a()).CardsImage[4]->Id, C(7));
    EXPECT_EQ(a().harness().textOf("MultiPlayer0"), "Anna");
    EXPECT_EQ(a().harness().textOf("MultiPlayer1"), "Boris");

    // Anna opens the chat, types and sends; the room echoes the line to both.
    ASSERT_TRUE(a().harness().tap("ChatInMatch"));
    ASSERT_TRUE(screen(a()).controls().MatchTextArea.visible());
    ASSERT_TRUE(a().harness().tap("InputTextInMatch"));
    a().harness().typeText("hello Boris");
    ASSERT_TRUE(a().harness().tap("SendButtonInMatch"));
    ASSERT_TRUE(
        apps().waitFor([&] { return matchChatHas(a(), "hello Boris") && matchChatHas(b(), "hello Boris"); }));
    EXPECT_TRUE(matchChatHas(a(), online::LobbyRoomClient::ChatStyle[1] + "<b>Anna: </b>hello Boris"));
    EXPECT_TRUE(matchChatHas(b(), online::LobbyRoomClient::ChatStyle[2] + "<b>Anna: </b>hello Boris"));
    EXPECT_GT(screen(b()).controls().ChatInMatchUnreaded.currentFrame(), 1);
    apps().shot(a(), "match-start");

    // Anna never moves, not even by her clock (held, as if her app had stopped ticking): Boris's own guard
    // takes him back to the room a minute later, and the room tells Anna.
    multi(a()).ClockMode = match::ClockMode::Pause;
    live(armed + 59000 - b().loop().now(), 100);
    EXPECT_TRUE(running(b()));
    live(2000, 100);
    ASSERT_TRUE(apps().waitFor([&] { return !running(b()); }));
    EXPECT_FALSE(screen(b()).isVisible());
    EXPECT_EQ(state(b()).MatchConnection, nullptr);
    EXPECT_EQ(multi(b()).MainModeMulti, match::MatchMode::Menu);
    ASSERT_TRUE(apps().waitFor([&] { return matchChatHas(a(), "Boris left this room."); }));
    EXPECT_FALSE(running(a()));
}

TEST_F(TwoPlayerMatch, MovesKeepBothTablesEqualThroughATablaAndTheNextPass) {
    startMatch();
    // Anna's seven takes 3 + 4 and 2 + 5: the table is empty.
    oneMove("|0|1|2|3");
    expectSameTables();
    EXPECT_TRUE(table(a()).TableCards.empty()) << "the seven went with them";
    for (auto* x : {&a(), &b()}) {
        EXPECT_EQ(table(*x).TablePoints[0], 1);
        EXPECT_EQ(table(*x).MatchPoints[0], 1);
    }
    EXPECT_EQ(a().root().table.TablePointsPicture[0]->currentFrame(), 2);
    EXPECT_EQ(b().root().table.TablePointsPicture[1]->currentFrame(), 2);
    // The rest of the pass, then the next pass is dealt on both.
    for (int move = 1; move < 12; ++move) {
        oneMove();
        expectSameTables();
    }
    ASSERT_TRUE(apps().waitFor([&] { return table(a()).MoveId == 16 && table(b()).MoveId == 16; }));
    ASSERT_TRUE(waitTurn(a()));
    // Boris's copy of the deal may still be landing on a loaded machine: wait until he waits for Anna.
    ASSERT_TRUE(apps().waitFor([&] {
        return table(b()).OwnCards == table(a()).OwnCards &&
               multi(b()).MainModeMulti == match::MatchMode::Robot;
    }));
    EXPECT_EQ(table(a()).OwnCards[0], (std::vector<int>{16, 17, 18, 19, 20, 21}));
    expectSameTables();
    apps().shot(a(), "match-second-pass");
}

TEST_F(TwoPlayerMatch, AHundredAndOneEndsTheMatchMidPass) {
    startMatch();
    for (auto* x : {&a(), &b()})
        table(*x).MatchPoints[0] = 100;
    oneMove("|0|1|2|3");
    ASSERT_TRUE(apps().waitFor([&] { return !running(a()) && !running(b()); }));
    EXPECT_EQ(table(a()).MatchPoints[0], 101);
    EXPECT_TRUE(multi(a()).IsWinnerShowed);
}

TEST_F(TwoPlayerMatch, ServiceGoneTheWatchdogEndsTheMatchWithoutAResult) {
    startMatch();
    const auto wonBefore = a().root().account.PlayerObject.data["Profile"].value("Won", 0);
    const auto sorry = played(a(), "Sorry");
    apps().service().restart();
    ASSERT_TRUE(apps().waitFor([&] { return state(a()).MatchConnection == nullptr; }));
    apps().advance(60000, 100);
    EXPECT_TRUE(running(a()));
    apps().advance(16000, 100);
    EXPECT_FALSE(running(a()));
    EXPECT_FALSE(screen(a()).isVisible());
    EXPECT_GT(played(a(), "Sorry"), sorry);
    EXPECT_EQ(a().root().account.PlayerObject.data["Profile"].value("Won", 0), wonBefore);
    EXPECT_EQ(multi(a()).MainModeMulti, match::MatchMode::Menu);
}

TEST_F(TwoPlayerMatch, ACancelledMatchWritesItsLineAndReturnsThreeSecondsLater) {
    startMatch();
    const auto connection = state(a()).MatchConnection;
    connection->deliver(Message("CancelMatch", {}));
    EXPECT_TRUE(matchChatHas(a(), "Second player left this room!"));
    EXPECT_FALSE(running(a()));
    EXPECT_TRUE(multi(a()).IsWinnerShowed);
    EXPECT_EQ(multi(a()).MainModeMulti, match::MatchMode::Finished);
    a().advance(2900);
    EXPECT_TRUE(screen(a()).isVisible());
    a().advance(200);
    EXPECT_FALSE(screen(a()).isVisible());
    EXPECT_EQ(multi(a()).MainModeMulti, match::MatchMode::Menu);
    EXPECT_EQ(state(a()).ChallengeInfo, "Finished");
}

TEST_F(TwoPlayerMatch, CraftedCommandsAndDecksNeverReachTheTable) {
    struct Case {
        const char* name;
        Message message;
        bool leaves;
    };
    const Case cases[] = {
        {"a command under another name",
         Message("Command", {std::string("Cora"), std::string("Play"), 1, 4, -1, std::string("NoCards"),
                             std::string("Special")}),
         false},
        {"a place beyond the room's",
         Message("Command", {std::string("Boris"), std::string("Move"), 7, 4, 0, std::string(""),
                             std::string("MOveOk")}),
         false},
        {"the opponent moves out of turn",
         Message("Command", {std::string("Boris"), std::string("Move"), 1, 4, 0, std::string(""),
                             std::string("MOveOk")}),
         true},
        {"a capture of cards not on the table",
         Message("Command", {std::string("Anna"), std::string("Move"), 0, 4, 0, std::string("|40|41"),
                             std::string("MOveOk")}),
         true},
        {"a deck with a card twice", Message("DeckCards", {std::string("1|1|"), std::string("2|")}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!running(a())) {
            ASSERT_TRUE(waitIcon(a(), "Boris", "Status1"));
            startMatch();
        }
        const auto before = table(a()).TableCards;
        // Held here as the client layer holds it while it delivers: leaving lets go of the connection.
        const auto connection = state(a()).MatchConnection;
        connection->deliver(c.message);
        EXPECT_EQ(running(a()), !c.leaves);
        EXPECT_EQ(table(a()).TableCards, before);
        if (c.leaves) {
            EXPECT_FALSE(screen(a()).isVisible());
            // Boris sees Anna leave; his way back is the result, which ends his match here.
            ASSERT_TRUE(apps().waitFor([&] { return !running(b()); }));
            screen(b()).BackMultiFunction();
        }
    }
}

// The room counts down slowly enough for Boris to leave the online part before the match starts: from
// then on he hears nothing and sends nothing.
class SilentOpponent : public TwoPlayerMatch {
  protected:
    void adjust(service::ServiceSettings& s) override {
        TwoPlayerMatch::adjust(s);
        s.countdownStepMs = 400;
    }
};

TEST_F(SilentOpponent, ThePeerGuardLeavesSilentlyWhenTheOpponentNeverPrepares) {
    tapUser(a(), "Boris");
    ASSERT_TRUE(apps().waitFor([&] {
        return !state(a()).ChallengeInfo.empty() && state(b()).ChallengeInfo == state(a()).ChallengeInfo;
    }));
    ASSERT_TRUE(b().harness().tap("YesRequest"));
    ASSERT_TRUE(apps().waitFor([&] { return state(b()).MatchConnection != nullptr; }));
    b().root().table.MainMode = table::MainMode::Ready;
    ASSERT_TRUE(apps().waitFor([&] { return multi(a()).OwnMode == match::LockStepMode::WaitPreparing; }));
    const auto sorry = played(a(), "Sorry");
    apps().advance(14000, 50);
    EXPECT_TRUE(running(a()));
    apps().advance(1500, 50);
    EXPECT_FALSE(running(a()));
    EXPECT_FALSE(screen(a()).isVisible());
    EXPECT_EQ(played(a(), "Sorry"), sorry);
    EXPECT_TRUE(table(a()).TableCards.empty());
}
