#include "MatchApps.h"

#include "match/MatchControls.h"
#include "match/MatchScreen.h"
#include "match/MatchState.h"
#include "table/Card.h"
#include "table/TableState.h"
#include "table/rules/Card.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The two decks every match room deals here: one fixed shuffle and the same read backwards.
std::array<std::string, 2> fixedDecks() {
    std::array<int, 52> order{};
    for (int i = 0; i < 52; ++i)
        order[static_cast<std::size_t>(i)] = (i * 19 + 7) % 52;
    std::string first, second;
    for (int i = 0; i < 52; ++i) {
        first += std::to_string(order[static_cast<std::size_t>(i)]) + "|";
        second += std::to_string(order[static_cast<std::size_t>(51 - i)]) + "|";
    }
    return {first, second};
}

// Anna and Boris in lobby room 2 play a match through the service on fixed decks, each tapping as a
// player would: a hand card, a table card of the same value when there is one, then OK.
class OnlineMatch : public MatchApps {
  protected:
    OnlineMatch() : MatchApps(2, false) {}
    void adjust(service::ServiceSettings& s) override { s.deckSource = fixedDecks; }
    void startMatch() { challengeAndStart(); }
    // One own move when it is the app's turn: the first card in hand, with a table card of its value.
    bool playIfDue(harness::GameApp& x) {
        auto& m = multi(x);
        if (m.MainModeMulti != match::MatchMode::WaitForClick)
            return false;
        auto& t = x.root().table;
        const int own = m.OwnMatchPlace;
        for (const int pos : t.OwnCards[static_cast<std::size_t>(own)]) {
            if (pos < 0)
                continue;
            auto& played = *t.CardsImage[static_cast<std::size_t>(pos)];
            if (played.Mode != rules::handMode(own))
                continue;
            played.runClickHandlers();
            for (const int tp : t.TableCards) {
                auto& c = *t.CardsImage[static_cast<std::size_t>(tp)];
                if (c.Mode == rules::CardMode::FreeOnTable && c.Value == played.Value) {
                    c.runClickHandlers();
                    break;
                }
            }
            screen(x).controls().OkMultiButton.runClickHandlers();
            moves_.push_back(x.root().account.PlayerObject.data["Profile"]["UserId"].get<std::string>() +
                             ":" + std::to_string(played.Id));
            return true;
        }
        return false;
    }
    // Plays until both have their result (or the time runs out).
    bool playOut(double virtualMs = 400000) {
        for (double t = 0; t < virtualMs; t += 20) {
            if (multi(a()).IsWinnerShowed && multi(b()).IsWinnerShowed)
                return true;
            playIfDue(a());
            playIfDue(b());
            step();
        }
        return false;
    }
    std::vector<std::string> serverLines(harness::GameApp& x) {
        std::vector<std::string> out;
        for (const auto& l : multi(x).MatchHtmlTextArray)
            for (const char* key : {"The winner is: ", "Draw!!!", "Sorry, error!", "Your rating has been"})
                if (l.find(key) != std::string::npos)
                    out.push_back(l);
        return out;
    }
    bool chatSays(harness::GameApp& x, const std::string& text) {
        for (const auto& l : multi(x).MatchHtmlTextArray)
            if (l.find(text) != std::string::npos)
                return true;
        return false;
    }
    int rating(harness::GameApp& x) {
        return x.root().account.PlayerObject.data["Profile"].value("Rating", -1);
    }

    // 20 ms of the apps' clocks, or less while a message is on its way.
    void step() { live(20); }

    std::vector<std::string> moves_;
};

TEST_F(OnlineMatch, AWholeMatchThroughBothDealsEndsAlikeOnBoth) {
    startMatch();
    int leader = -1;
    std::size_t firstDealMoves = 0;
    for (double t = 0; t < 400000 && !(multi(a()).IsWinnerShowed && multi(b()).IsWinnerShowed); t += 20) {
        if (leader < 0 && multi(a()).NumberOfDeals == 1) {
            leader = a().root().table.FirstPlayer;
            firstDealMoves = moves_.size();
        }
        playIfDue(a());
        playIfDue(b());
        step();
    }
    ASSERT_TRUE(multi(a()).IsWinnerShowed && multi(b()).IsWinnerShowed);
    // 48 moves a deal, the second led by place 1 (Boris), with the same totals on both tables.
    EXPECT_EQ(moves_.size(), 96u);
    EXPECT_EQ(firstDealMoves, 48u);
    EXPECT_EQ(leader, 1);
    EXPECT_EQ(b().root().table.FirstPlayer, 1);
    ASSERT_GT(moves_.size(), 48u);
    EXPECT_EQ(moves_[48].rfind("Boris:", 0), 0u) << moves_[48];
    const auto& ta = a().root().table;
    const auto& tb = b().root().table;
    EXPECT_EQ(ta.MatchPoints[0], tb.MatchPoints[0]);
    EXPECT_EQ(ta.MatchPoints[1], tb.MatchPoints[1]);
    const int p0 = ta.MatchPoints[0], p1 = ta.MatchPoints[1];
    for (auto* x : {&a(), &b()}) {
        const auto lines = serverLines(*x);
        ASSERT_FALSE(lines.empty());
        const std::string expected = p0 == p1  ? "Draw!!!"
                                     : p0 > p1 ? "The winner is: Anna!"
                                               : "The winner is: Boris!";
        EXPECT_NE(lines[0].find(expected), std::string::npos) << lines[0];
    }
    if (p0 != p1) {
        auto& w = p0 > p1 ? a() : b();
        auto& l = p0 > p1 ? b() : a();
        EXPECT_TRUE(chatSays(w, "Your rating has been increased by 1 points."));
        EXPECT_TRUE(chatSays(l, "Your rating has been decreased by 1 points."));
        EXPECT_EQ(rating(w), 1001);
        EXPECT_EQ(rating(l), 999);
    }
    // Each taps the result and is back in the lobby room with status 1; the lists show the service's
    // standings.
    for (auto* x : {&a(), &b()}) {
        EXPECT_TRUE(screen(*x).controls().MultiResult.visible());
        screen(*x).controls().MultiResult.runClickHandlers();
        EXPECT_FALSE(screen(*x).isVisible());
    }
    EXPECT_TRUE(apps().waitFor([&] { return ownStatus(a()) == 1 && ownStatus(b()) == 1; }));
    const std::string annaRow = "Anna (" + std::to_string(p0 > p1 ? 1001 : p0 < p1 ? 999 : 1000) + ")";
    EXPECT_TRUE(apps().waitFor([&] {
        const auto l = labels(b());
        return std::find(l.begin(), l.end(), annaRow) != l.end();
    }));
}

TEST_F(OnlineMatch, AResignGivesTheMatchToTheOtherOnBoth) {
    startMatch();
    // Anna leads: she resigns in her own turn with a card chosen, her OK pulsing.
    for (double t = 0; t < 20000 && multi(a()).MainModeMulti != match::MatchMode::WaitForClick; t += 20)
        step();
    ASSERT_EQ(multi(a()).MainModeMulti, match::MatchMode::WaitForClick);
    auto& t = table(a());
    t.CardsImage[static_cast<std::size_t>(t.OwnCards[0][0])]->runClickHandlers();
    ASSERT_EQ(multi(a()).MainModeMulti, match::MatchMode::TakeCards);
    ASSERT_GE(screen(a()).controls().OkMultiButton.currentFrame(), 2);
    ASSERT_TRUE(running(a()));
    screen(a()).controls().ExitMultiButton.runClickHandlers();
    EXPECT_TRUE(screen(a()).controls().YesRequestMulti.visible());
    screen(a()).controls().YesRequestMulti.runClickHandlers();
    EXPECT_TRUE(screen(a()).controls().RoomMask.visible());
    auto* sign = a().root().matchContext().lobbyRoom.WaitRequest();
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->visible());
    ASSERT_TRUE(playOut());
    // The result takes the wait mask and its sign away, so the sign is not left turning in the lobby room.
    EXPECT_FALSE(screen(a()).controls().RoomMask.visible());
    EXPECT_FALSE(sign->visible());
    // Under the result nobody's OK stays lit.
    for (auto* x : {&a(), &b()})
        EXPECT_EQ(screen(*x).controls().OkMultiButton.currentFrame(), match::MatchControls::kOkIdle);
    for (auto* x : {&a(), &b()})
        EXPECT_TRUE(chatSays(*x, "The winner is: Boris!"));
    EXPECT_TRUE(chatSays(a(), "Your rating has been decreased by 1 points."));
    EXPECT_TRUE(chatSays(b(), "Your rating has been increased by 1 points."));
    EXPECT_EQ(rating(a()), 999);
    EXPECT_EQ(rating(b()), 1001);
}

TEST_F(OnlineMatch, TheFifthTimeUpForfeitsTheMatch) {
    startMatch();
    // Anna never taps: her first four time-ups play her first card, the fifth loses the match.
    // The room tells both; Anna's copy of the news may come a step after Boris's.
    for (double t = 0; t < 400000 && !(multi(a()).IsWinnerShowed && multi(b()).IsWinnerShowed); t += 20) {
        playIfDue(b());
        step();
    }
    ASSERT_TRUE(multi(a()).IsWinnerShowed && multi(b()).IsWinnerShowed);
    EXPECT_EQ(multi(a()).NumberOfMissedMove, 5);
    for (auto* x : {&a(), &b()})
        EXPECT_TRUE(chatSays(*x, "The winner is: Boris!"));
}

TEST_F(OnlineMatch, WhenTheOpponentsAppClosesTheOneWhoStaysWinsByTheService) {
    startMatch();
    apps().advance(3000, 5);
    b().restart();
    ASSERT_TRUE(apps().waitFor([&] { return multi(a()).IsWinnerShowed; }));
    EXPECT_TRUE(chatSays(a(), "The winner is: Anna!"));
    EXPECT_TRUE(chatSays(a(), "Your rating has been increased by 1 points."));
    EXPECT_EQ(rating(a()), 1001);
}

} // namespace

namespace {

// A room that takes its time over a claim: the second report is awaited far longer than the client waits.
class SlowReferee : public OnlineMatch {
  protected:
    void adjust(service::ServiceSettings& s) override {
        OnlineMatch::adjust(s);
        s.winnerWaitMs = 120000;
    }
};

TEST_F(SlowReferee, WithNoAnswerToWinnerTheMatchEndsUndecidedAfterTwentySeconds) {
    startMatch();
    step();
    // Anna claims the match; Boris never reports, and the room keeps waiting.
    screen(a()).DeclareWinner(0);
    EXPECT_TRUE(screen(a()).controls().RoomMask.visible());
    for (double t = 0; t < 19000; t += 20)
        step();
    EXPECT_FALSE(multi(a()).IsWinnerShowed);
    for (double t = 0; t < 1500; t += 20)
        step();
    EXPECT_TRUE(multi(a()).IsWinnerShowed);
    EXPECT_EQ(serverLines(a()).size(), 1u);
    EXPECT_TRUE(chatSays(a(), "Sorry, error!"));
    EXPECT_EQ(rating(a()), 1000);
    EXPECT_TRUE(screen(a()).controls().MultiResult.visible());
}

} // namespace
