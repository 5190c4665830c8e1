/*
 * Runs match::MultiMatchEnd from the last dropped card to the way back out of the match, on a
 * virtual clock moved by app().advance(). After a deal, leftover cards slide to the last capturer
 * and are scored, the place with more cards gets a bonus, and two timed steps later the second
 * deal starts or a winner is declared. Against a person the claim goes to the room, which answers
 * with the result; against the computer the result is written at once and the rating waits for the
 * service. IsWinnerShowed lets a match have one result, so tests that run several clear it between
 * them.
 */
#include "match/MultiMatchEnd.h"
#include "MatchPieces.h"
#include "match/MatchCommentary.h"
#include "online/OnlineState.h"

#include <string>
#include <vector>

using matchtest::C;

namespace {

constexpr int kTen = 10;

// The end of deal and match over the stand-in page, with the room's sends, the chat lines, the remarks
// and the player's record recorded.
class MultiMatchEndTest : public matchtest::MatchPieces {
  protected:
    void SetUp() override {
        MatchPieces::SetUp();
        commentary_ = std::make_unique<match::MatchCommentary>(
            [this](const std::string& l) { said.push_back(l); }, random());
        end_ = std::make_unique<match::MultiMatchEnd>(
            ctx(), *commentary_,
            match::MultiMatchEnd::Screen{
                .control = [this](const std::string& name) { return &control(name); },
                .page = [this]() -> const platform::DisplayObject* { return &page(); },
                .connected = [this] { return connected; },
                .SendWinner = [this](int w) { winners.push_back(w); },
                .SendPreparing = [this] { ++preparings; },
                .SetDataForNewGameMulti = [this] { ++newDeals; },
                .ServerLine = [this](const std::string& l) { lines.push_back(l); },
                .BackMultiFunction =
                    [this] {
                        ++backs;
                        page().setVisible(false);
                    },
                .RemoveListenersScreenMulti = [this] { ++detaches; },
                .Say = [this](const std::string& l) { said.push_back(l); },
                .ResultShown = {},
            });
        // The hooks are filled in after end_ has been built, which works because the record is
        // reached through ctx() when a result is booked and not copied beforehand.
        auto& r = ctx().record;
        r.UserId = [] { return std::string("Anna"); };
        r.Rating = [this] { return rating; };
        r.setRating = [this](int v) { rating = v; };
        r.addWon = [this] { ++won; };
        r.addLost = [this] { ++lost; };
        r.SendRating = [this] { sentRatings.push_back(rating); };
        r.ReportComputerMatch = [this](int opponent, int outcome, std::function<void(int, int)> booked,
                                       std::function<void()> refused) {
            // Both callbacks are kept instead of called, so a test decides when the service
            // answers and can look at the state before that.
            reports.push_back({opponent, outcome});
            pendingBooking = std::move(booked);
            pendingRefusal = std::move(refused);
        };
        root().online.ChallengeUserId = "Boris";
        root().online.MatchId = "Match-1";
        root().settings.BackgroundId = 3;
        multi().IsWinnerShowed = false;
        multi().IsRatingChanged = false;
        multi().UpdateForRating = {0, 0};
        multi().NumberOfDeals = 0;
        root().match.NumberOfPlayers = 2;
        root().table.FirstPlayer = 0;
        root().table.MatchPoints = {0, 0, 0, 0};
        root().table.GamePoints = {0, 0, 0, 0};
    }
    match::MultiMatchEnd& end() { return *end_; }
    // Every card taken, `own` of them by place 0, the rest by place 1; the table as laid.
    void takeCards(int own) {
        // n counts the cards off the table, so own is a number of cards and not a position: with
        // three on the table, takeCards(20) gives 20 to place 0 and 52 - 3 - 20 = 29 to place 1.
        int n = 0;
        for (int p = 0; p < 52; ++p) {
            bool onTable = false;
            for (const int pos : root().table.TableCards)
                onTable = onTable || pos == p;
            if (!onTable)
                card(p).Mode = n++ < own ? rules::CardMode::Taken0 : rules::CardMode::Taken1;
        }
    }

    struct Report {
        int opponent, outcome;
        bool operator==(const Report&) const = default;
    };
    bool connected = true;
    std::vector<int> winners;
    int preparings = 0, newDeals = 0, backs = 0, detaches = 0;
    std::vector<std::string> lines, said;
    int rating = 1000, won = 0, lost = 0;
    std::vector<int> sentRatings;
    std::vector<Report> reports;
    std::function<void(int, int)> pendingBooking;
    std::function<void()> pendingRefusal;

  private:
    std::unique_ptr<match::MatchCommentary> commentary_;
    // Declared after commentary_, which it is built on, so it is destroyed first.
    std::unique_ptr<match::MultiMatchEnd> end_;
};

TEST_F(MultiMatchEndTest, LeftoversSlideToTheLastCapturerAndScoreWithoutATabla) {
    root().match.ZumbelOnlineId = -1;
    for (const int last : {0, 1}) {
        lay({C(kTen, 2), C(kTen, 3), C(4)}, {});
        // The pass before ran on into the next deal and counted it, so without this reset the
        // second pass would end the match instead.
        multi().NumberOfDeals = 0;
        root().table.MatchPoints = {0, 0, 0, 0};
        root().table.GamePoints = {0, 0, 0, 0};
        // Place 0 has 20 cards and place 1 has 29. With last = 0 the three leftovers make it 23 to
        // 29, so place 0 gets 3 points for the tens and place 1 the bonus of 3; with last = 1 it
        // is 20 to 32 and place 1 gets 3 + 3 = 6.
        takeCards(20);
        root().table.LastPlayerHand = last;
        for (const int pos : root().table.TableCards)
            card(pos).setPosition(300, 200);
        end().AllCardsAreDropedMulti();
        EXPECT_EQ(multi().MainModeMulti, match::MatchMode::Mixing);
        app().advance(200);
        for (const int pos : root().table.TableCards) {
            EXPECT_EQ(rules::takenSeatOf(card(pos).Mode), last);
            if (pos != 0 || last == 0)
                break;
        }
        // The ten of diamonds brings 2, the other ten 1, the four nothing.
        EXPECT_EQ(root().table.MatchPoints[static_cast<std::size_t>(last)], 3 + (last == 0 ? 0 : 3));
        EXPECT_EQ(root().table.MatchPoints[static_cast<std::size_t>(1 - last)], last == 0 ? 3 : 0);
        app().advance(2000);
        EXPECT_EQ(control("MultiResult").currentFrame(), 38);
        // Lets the pause after the result run out, so that the step to the next deal does not fire
        // in the following pass.
        app().advance(3100);
    }
}

TEST_F(MultiMatchEndTest, TheSlideMovesFiftyPixelsAStepTowardsTheReceiver) {
    root().match.ZumbelOnlineId = -1;
    root().settings.ShowHandId = 1;
    for (const int last : {0, 1}) {
        lay({C(5)}, {});
        takeCards(30);
        root().table.LastPlayerHand = last;
        card(0).setPosition(300, 200);
        end().AllCardsAreDropedMulti();
        const double dir = last == 0 ? 1 : -1;
        EXPECT_DOUBLE_EQ(card(0).y(), 200 + dir * 50); // the first step at once
        // A step takes 16 ms, so 48 ms add three to the first: 200 + 4 * 50 = 400 towards place 0,
        // or 200 - 200 = 0 towards place 1.
        app().advance(16 * 3);
        EXPECT_DOUBLE_EQ(card(0).y(), 200 + dir * 200);
        // Leaving the match stops the slide where it is.
        multi().MainModeMulti = match::MatchMode::Menu;
        app().advance(500);
        EXPECT_DOUBLE_EQ(card(0).y(), 200 + dir * 200);
        // The leftovers are scored when the slide arrives, so an interrupted slide scores nothing.
        EXPECT_EQ(root().table.MatchPoints[0] + root().table.MatchPoints[1], 0);
    }
}

TEST_F(MultiMatchEndTest, TheSweepToOneHundredAndOneEndsTheMatchBeforeTheBonus) {
    root().match.ZumbelOnlineId = -1;
    lay({C(kTen, 2)}, {});
    takeCards(40);
    root().table.LastPlayerHand = 1;
    // The ten of diamonds lifts place 1 from 99 to 101, which ends the match on the spot. Place 0
    // holds 40 cards and would have gone from 50 to 53 had the bonus come first.
    root().table.MatchPoints = {50, 99, 0, 0};
    end().AllCardsAreDropedMulti();
    app().advance(300);
    EXPECT_EQ(winners, std::vector<int>{1});
    EXPECT_EQ(root().table.MatchPoints[1], 101);
    EXPECT_EQ(root().table.MatchPoints[0], 50); // no bonus for the 40 cards
    EXPECT_TRUE(control("RoomMask").visible());
}

struct BonusCase {
    const char* name;
    int ownCards;
    int ownPoints, opponentPoints;
    const char* remark;
    // First frame of the stretch of PlayerPlus3 for this outcome; the clip may already be running,
    // so the test accepts three frames from here.
    int bonusFrame;
};

class MostCards : public MultiMatchEndTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(MostCards, GoToThePlaceWithMoreCardsOrToNobody) {
    const auto& c = GetParam();
    root().match.ZumbelOnlineId = -1;
    lay({}, {});
    takeCards(c.ownCards);
    // With an empty table there is no slide, so the bonus is counted before the call returns and
    // needs no advance of the clock.
    end().AllCardsAreDropedMulti();
    EXPECT_EQ(root().table.MatchPoints[0], c.ownPoints);
    EXPECT_EQ(root().table.MatchPoints[1], c.opponentPoints);
    EXPECT_EQ(root().table.EndNumberOfCards[0], c.ownCards);
    EXPECT_NE(std::find(said.begin(), said.end(), std::string(c.remark)), said.end());
    EXPECT_GE(control("PlayerPlus3").currentFrame(), c.bonusFrame);
    EXPECT_LT(control("PlayerPlus3").currentFrame(), c.bonusFrame + 3);
    // Frames count from 1, so a picture of n points stands on frame n + 1.
    EXPECT_EQ(root().table.GamePointsPicture[0]->currentFrame(), c.ownPoints + 1);
    // The player's pile lies along the bottom row from its first slot.
    int firstOwn = -1;
    for (int p = 0; p < 52 && firstOwn < 0; ++p)
        if (card(p).Mode == rules::CardMode::Taken0)
            firstOwn = p;
    if (firstOwn >= 0) {
        EXPECT_DOUBLE_EQ(card(firstOwn).x(), root().layout.CardOwnPlaceX[0][0]);
    }
    // One millisecond short of the 2000 ms wait, to pin the moment the result appears from both
    // sides.
    app().advance(1999);
    EXPECT_NE(control("MultiResult").currentFrame(), 38);
    app().advance(1);
    EXPECT_EQ(control("MultiResult").currentFrame(), 38);
    EXPECT_EQ(control("MatchPointsPlayer0").currentFrame(), c.ownPoints + 1);
    EXPECT_EQ(said.back(), "Continue");
}

// 27 of 52 cards is the smallest majority, and 26 each is the tie that gives the bonus to nobody.
INSTANTIATE_TEST_SUITE_P(Cases, MostCards,
                         ::testing::Values(BonusCase{"ToThePlayer", 27, 3, 0, "This_is_good_for_you", 2},
                                           BonusCase{"ToTheOpponent", 25, 0, 3, "This_is_bad_for_you", 38},
                                           BonusCase{"ToNobody", 26, 0, 0, "Draw", 75}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(MultiMatchEndTest, TheFirstDealLeadsToTheSecondLedByPlaceOne) {
    for (const int zumbel : {-1, 3}) {
        root().match.ZumbelOnlineId = zumbel;
        lay({}, {});
        multi().NumberOfDeals = 0;
        root().table.FirstPlayer = 0;
        takeCards(30);
        end().AllCardsAreDropedMulti();
        // 2000 ms until the result and 3000 ms until the next deal, less one; the step after it
        // makes the 5000 ms full.
        app().advance(2000 + 2999);
        EXPECT_EQ(multi().NumberOfDeals, 0);
        app().advance(1);
        EXPECT_EQ(multi().NumberOfDeals, 1);
        EXPECT_EQ(root().table.FirstPlayer, 1);
        EXPECT_EQ(multi().SecondPlayer, 0);
        EXPECT_FALSE(control("MultiResult").visible());
        // Against a person the room has to hear that this side is ready and OwnMode waits for it;
        // against the computer the new deal is set up directly. Neither counter is cleared between
        // the passes, so newDeals == 1 in the second also shows that the first pass made none.
        if (zumbel == -1) {
            EXPECT_EQ(preparings, 1);
            EXPECT_EQ(multi().OwnMode, match::LockStepMode::Waiting);
        } else {
            EXPECT_EQ(newDeals, 1);
            EXPECT_EQ(multi().OwnMode, match::LockStepMode::Preparing);
        }
    }
}

TEST_F(MultiMatchEndTest, AfterTheSecondDealTheHigherTotalWinsAndEqualTotalsDraw) {
    root().match.ZumbelOnlineId = -1;
    const std::pair<std::array<int, 2>, int> cases[] = {{{40, 30}, 0}, {{30, 40}, 1}, {{25, 25}, -1}};
    for (const auto& [totals, winner] : cases) {
        winners.clear();
        lay({}, {});
        // One deal already counted makes this the second, after which the totals decide.
        multi().NumberOfDeals = 1;
        // 26 cards each, so no bonus shifts the totals given below.
        takeCards(26);
        root().table.MatchPoints = {totals[0], totals[1], 0, 0};
        end().AllCardsAreDropedMulti();
        app().advance(5100);
        EXPECT_EQ(winners, std::vector<int>{winner});
        multi().MatchStatus = match::MatchStatus::Yes;
    }
}

TEST_F(MultiMatchEndTest, AResultLeavesNoLaterDealStep) {
    root().match.ZumbelOnlineId = -1;
    lay({}, {});
    takeCards(30);
    end().AllCardsAreDropedMulti();
    // The result is up since 2000 ms and the step to the next deal is due at 5000 ms; a winner
    // arriving in between has to cancel it.
    app().advance(2100);
    end().WinnerInThisMatchMulti(1);
    app().advance(5000);
    EXPECT_EQ(multi().NumberOfDeals, 0);
    EXPECT_EQ(preparings, 0);
}

TEST_F(MultiMatchEndTest, TheRoomsResultWritesTheWinnerAndTheServicesChangeOnce) {
    root().match.ZumbelOnlineId = -1;
    lay({}, {});
    // Indexed by place: the rating change of place 0 comes first.
    multi().UpdateForRating = {5, -5};
    end().WinnerInThisMatchMulti(0);
    EXPECT_EQ(lines, (std::vector<std::string>{"The winner is: Anna!",
                                               "Your rating has been increased by 5 points."}));
    EXPECT_EQ(rating, 1005);
    EXPECT_EQ(won, 1);
    EXPECT_EQ(sentRatings, std::vector<int>{1005});
    // The outcome picks the first number, 1 for a draw, 2 for a win and 3 for a loss, and the same
    // 3 is added to each.
    EXPECT_EQ(control("MultiResult").currentFrame(), 2 + 3);
    EXPECT_TRUE(control("MultiResult").visible());
    EXPECT_FALSE(control("RoomMask").visible());
    EXPECT_EQ(multi().MatchStatus, match::MatchStatus::No);
    EXPECT_EQ(multi().MainModeMulti, match::MatchMode::Menu);
    EXPECT_EQ(root().online.ChallengeInfo, "Finished");
    EXPECT_DOUBLE_EQ(card(7).y(), -300);
    // A second result for the same match, as a late answer would bring, is dropped by
    // IsWinnerShowed before it writes a line or counts a loss.
    end().WinnerInThisMatchMulti(1);
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(lost, 0);
    // The remarks, then the tap that leads back.
    said.clear();
    random().queue({0.0, 0.7});
    app().advance(2000);
    EXPECT_EQ(said, std::vector<std::string>{"The_game_is_over"});
    app().advance(8000);
    EXPECT_EQ(said, (std::vector<std::string>{"The_game_is_over", "You_are_the_best", "Try_again"}));
    control("MultiResult").runClickHandlers();
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(control("MultiResult").visible());
}

TEST_F(MultiMatchEndTest, LossDrawAndErrorLines) {
    struct Case {
        int place;
        std::array<int, 2> update;
        std::vector<std::string> lines;
        int rating, won, lost, frame;
    };
    const Case cases[] = {
        {1,
         {-3, 3},
         {"The winner is: Boris!", "Your rating has been decreased by 3 points."},
         997,
         0,
         1,
         3 + 3},
        {-1, {0, 0}, {"Draw!!!"}, 1000, 0, 0, 1 + 3},
        {-2, {9, 9}, {"Sorry, error!"}, 1000, 0, 0, 77},
    };
    root().match.ZumbelOnlineId = -1;
    lay({}, {});
    for (const auto& c : cases) {
        lines.clear();
        sentRatings.clear();
        rating = 1000;
        won = lost = 0;
        multi().IsWinnerShowed = false;
        multi().UpdateForRating = c.update;
        // The undecided case, place -2, expects 77 afterwards: it leaves the frame alone, while
        // the other outcomes set their own. It also ignores the change of 9, though the unchanged
        // rating is still sent.
        control("MultiResult").gotoAndStop(77);
        end().WinnerInThisMatchMulti(c.place);
        EXPECT_EQ(lines, c.lines) << c.place;
        EXPECT_EQ(rating, c.rating) << c.place;
        EXPECT_EQ(won, c.won) << c.place;
        EXPECT_EQ(lost, c.lost) << c.place;
        EXPECT_EQ(sentRatings, std::vector<int>{c.rating}) << c.place;
        EXPECT_EQ(control("MultiResult").currentFrame(), c.frame) << c.place;
    }
}

TEST_F(MultiMatchEndTest, WithNoAnswerToWinnerTheMatchEndsUndecidedAfterTwentySeconds) {
    root().match.ZumbelOnlineId = -1;
    lay({}, {});
    end().DeclareWinner(0);
    EXPECT_EQ(winners, std::vector<int>{0});
    EXPECT_TRUE(control("RoomMask").visible());
    // The mask goes after 5 s but the wait for the room goes on: 5000 + 14999 + 1 reaches the 20 s
    // at which the match ends undecided.
    app().advance(5000);
    EXPECT_FALSE(control("RoomMask").visible());
    app().advance(14999);
    EXPECT_FALSE(multi().IsWinnerShowed);
    app().advance(1);
    EXPECT_TRUE(multi().IsWinnerShowed);
    EXPECT_EQ(lines, std::vector<std::string>{"Sorry, error!"});
    EXPECT_EQ(rating, 1000);
    // Without a connection nothing is sent and nothing is waited for.
    multi().IsWinnerShowed = false;
    multi().MatchStatus = match::MatchStatus::Yes;
    connected = false;
    lines.clear();
    end().DeclareWinner(1);
    app().advance(21000);
    EXPECT_EQ(winners, std::vector<int>{0});
    EXPECT_TRUE(lines.empty());
}

TEST_F(MultiMatchEndTest, AComputerMatchIsBookedOnceByTheService) {
    root().match.ZumbelOnlineId = 9;
    lay({}, {});
    end().DeclareWinner(0);
    // DeclareWinner has already written and reported this match, so the second call must not lead
    // to a second report.
    end().WinnerWithZumbel(1);
    EXPECT_EQ(reports, (std::vector<Report>{{9, 1}}));
    EXPECT_EQ(lines, std::vector<std::string>{"The winner is: Anna!"});
    EXPECT_EQ(won, 0); // not before the service has booked it
    EXPECT_TRUE(sentRatings.empty());
    // First the new rating, then the change that led to it; the win is counted and the rating sent
    // on at this point, not earlier.
    pendingBooking(1006, 6);
    EXPECT_EQ(rating, 1006);
    EXPECT_EQ(won, 1);
    EXPECT_EQ(lines.back(), "Your rating has been increased by 6 points.");
    EXPECT_EQ(sentRatings, std::vector<int>{1006});
}

TEST_F(MultiMatchEndTest, ARefusedComputerMatchBooksNothingAndWritesNoRatingLine) {
    root().match.ZumbelOnlineId = 0;
    lay({}, {});
    end().DeclareWinner(0);
    pendingRefusal ? pendingRefusal() : void();
    EXPECT_EQ(lines, std::vector<std::string>{"The winner is: Anna!"});
    EXPECT_EQ(rating, 1000);
    EXPECT_EQ(won, 0);
    EXPECT_TRUE(sentRatings.empty());
}

TEST_F(MultiMatchEndTest, ResignAgainstTheComputerBooksTheLossAndReturnsAfterThreeSeconds) {
    root().match.ZumbelOnlineId = 2;
    lay({}, {});
    page().setVisible(true);
    end().ExitFromMultiPage();
    EXPECT_TRUE(control("RoomMask").visible());
    EXPECT_TRUE(control("YesRequestMulti").visible());
    // No closes the question and leaves the match running, so Exit can be used again below.
    control("NoRequestMulti").runClickHandlers();
    EXPECT_FALSE(control("RoomMask").visible());
    EXPECT_FALSE(control("YesRequestMulti").visible());
    EXPECT_EQ(multi().MatchStatus, match::MatchStatus::Yes);
    end().ExitFromMultiPage();
    said.clear();
    control("YesRequestMulti").runClickHandlers();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.front(), "Bad_luck");
    EXPECT_EQ(detaches, 1);
    EXPECT_EQ(reports, (std::vector<Report>{{2, -1}}));
    EXPECT_EQ(lines, std::vector<std::string>{"The winner is: Boris!"});
    EXPECT_FALSE(control("YesRequestMulti").visible());
    app().advance(2000);
    EXPECT_EQ(said.back(), "The_game_is_over");
    EXPECT_EQ(backs, 0);
    app().advance(1000);
    EXPECT_EQ(backs, 1);
    app().advance(10000);
    EXPECT_EQ(backs, 1);
}

TEST_F(MultiMatchEndTest, TheDelayedReturnAfterAResignIsIdleOnceThePlayerHasLeft) {
    root().match.ZumbelOnlineId = 2;
    lay({}, {});
    page().setVisible(true);
    end().ExitFromMultiPage();
    end().MatchMultiRequestResign();
    // The player has left the match before the 3 s are over, so the timer finds another main mode
    // and must not call BackMultiFunction.
    root().table.MainMode = table::MainMode::Ready;
    app().advance(4000);
    EXPECT_EQ(backs, 0);
}

TEST_F(MultiMatchEndTest, ResignAgainstAPersonSendsTheOpponentAsWinnerUnderTheWaitMask) {
    root().match.ZumbelOnlineId = -1;
    lay({}, {});
    page().setVisible(true);
    end().ExitFromMultiPage();
    end().MatchMultiRequestResign();
    // Place 0 resigns by naming place 1 as winner; the match stays open, with MatchStatus still
    // Yes, until a result comes.
    EXPECT_EQ(winners, std::vector<int>{1});
    EXPECT_TRUE(control("RoomMask").visible());
    EXPECT_EQ(multi().MatchStatus, match::MatchStatus::Yes);
    // Yes once the match is over leads straight back; Exit then does nothing.
    multi().MatchStatus = match::MatchStatus::No;
    control("YesRequestMulti").setVisible(false);
    end().ExitFromMultiPage();
    EXPECT_FALSE(control("YesRequestMulti").visible());
    end().MatchMultiRequestResign();
    EXPECT_EQ(backs, 1);
}

TEST_F(MultiMatchEndTest, TheFifthTimeUpForfeitsAgainstTheComputerAtOnce) {
    root().match.ZumbelOnlineId = 5;
    lay({}, {});
    end().Forfeit();
    EXPECT_EQ(multi().MatchStatus, match::MatchStatus::No);
    EXPECT_EQ(detaches, 1);
    EXPECT_EQ(reports, (std::vector<Report>{{5, -1}}));
    ASSERT_FALSE(said.empty());
    root().match.ZumbelOnlineId = -1;
    // The first forfeit has used up the one result, so both flags are put back before the same
    // call is tried against a person.
    multi().IsWinnerShowed = false;
    multi().MatchStatus = match::MatchStatus::Yes;
    end().Forfeit();
    EXPECT_EQ(multi().MainModeMulti, match::MatchMode::FinishedMove);
    EXPECT_EQ(winners, std::vector<int>{1});
}

} // namespace
