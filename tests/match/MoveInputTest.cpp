/*
 * Lays known cards, taps them through match::MoveInput and checks the modes, mask frames and
 * captures that come out. A tap on a hand card chooses it, taps on table cards then gather pending
 * sums that lock into groups, and OK turns the groups into one move. The fixture's callbacks
 * record where that move went: against a person it lands in sent, against the computer it is
 * carried out locally and counted in applied. ZumbelOnlineId selects between the two and has to be
 * set before OK.
 */
#include "match/MoveInput.h"
#include "MatchPieces.h"

#include <string>
#include <vector>

using matchtest::C;
using matchtest::kOpponentHandAt;
using matchtest::kOwnHandAt;

namespace {

constexpr int kAce = 1, kJack = 11, kQueen = 12, kKing = 13;
// Card modes as tableModes() returns them. A tapped table card is pending while its sum is
// incomplete and grouped once the sum matches the chosen hand card; kChosen is the hand card's
// mode before it has a group.
constexpr int kFree = 8, kPending = 20, kGrouped = 30, kChosen = 10;

// The move input over the stand-in controls, with the sends and applied moves recorded.
class MoveInputTest : public matchtest::MatchPieces {
  protected:
    void SetUp() override {
        MatchPieces::SetUp();
        input_ = std::make_unique<match::MoveInput>(
            ctx(), match::MoveInput::Screen{
                       .OkMultiButton = getter("OkMultiButton"),
                       .ClickToTheCard = getter("ClickToTheCard"),
                       .MainClock = getter("MainClock"),
                       .SendMove =
                           [this](int slot, const std::string& captures) {
                               sent.push_back({slot, captures});
                           },
                       .CancelBeforeServerMove = [this] { screen().CancelBeforeServerMove(); },
                       .AfterServerContinue = [this] { ++applied; },
                   });
        // -1 stands for a person as opponent, so OK goes out through SendMove; the computer tests
        // overwrite it with 0 or 4.
        root().match.ZumbelOnlineId = -1;
    }
    match::MoveInput& input() { return *input_; }
    void tapTable(int index) {
        input().ClickOnCardMulti(card(root().table.TableCards[static_cast<std::size_t>(index)]));
    }
    void tapOwn(int slot) { input().ClickOnCardMulti(card(kOwnHandAt + slot)); }
    // The hint rests on frame 1 and plays from frame 2, so a running clip counts as shown
    // whichever frame it has reached.
    bool hintShown() { return control("ClickToTheCard").currentFrame() >= 2; }
    void hideHint() { control("ClickToTheCard").gotoAndStop(1); }

    struct Sent {
        int slot;
        std::string captures;
    };
    std::vector<Sent> sent;
    int applied = 0;

  private:
    std::unique_ptr<match::MoveInput> input_;
};

struct CaptureCase {
    const char* name;
    int played;
    std::vector<int> table;
    std::vector<int> taps; // table indices in tap order
    std::vector<int> modes;
    // kGrouped when at least one group was completed, otherwise kChosen, since pending cards alone
    // do not change the hand card.
    int chosenMode;
    // One "|index" for each grouped table card in ascending order, without pending ones; empty
    // when no group was completed.
    const char* captures;
};

// An ace may count as 1 or 11: ace and 2 give 11 + 2 = 13 for the queen, two aces give 11 + 1 = 12
// for the jack, and two aces with a ten give 12, 22 or 32, none of which takes the king. In
// TwoGroupsInOneMove the taps go 0, 2 (3 + 4) and then 1, 3 (2 + 5), yet the captures come out as
// 0 to 3.
const CaptureCase kCaptureCases[] = {
    {"EqualSumLocks", C(7), {C(3), C(4)}, {0, 1}, {kGrouped, kGrouped}, kGrouped, "|0|1"},
    {"EqualSingleLocks", C(9), {C(9, 2), C(5)}, {0}, {kGrouped, kFree}, kGrouped, "|0"},
    {"PlayedAceTakesSumEleven", C(kAce), {C(5), C(6)}, {0, 1}, {kGrouped, kGrouped}, kGrouped, "|0|1"},
    {"PlayedAceTakesAnAce", C(kAce), {C(kAce, 2)}, {0}, {kGrouped}, kGrouped, "|0"},
    {"PendingAceAndTwoMakeAQueen",
     C(kQueen),
     {C(kAce), C(2)},
     {0, 1},
     {kGrouped, kGrouped},
     kGrouped,
     "|0|1"},
    {"TwoPendingAcesMakeAJack",
     C(kJack),
     {C(kAce), C(kAce, 2)},
     {0, 1},
     {kGrouped, kGrouped},
     kGrouped,
     "|0|1"},
    {"TwoPendingAcesNeverCountTwentyTwo",
     C(kKing),
     {C(kAce), C(kAce, 2), C(10)},
     {0, 1, 2},
     {kPending, kPending, kPending},
     kChosen,
     ""},
    {"IncompleteSumStaysPending", C(9), {C(4), C(3)}, {0, 1}, {kPending, kPending}, kChosen, ""},
    {"TwoGroupsInOneMove",
     C(7),
     {C(3), C(2), C(4), C(5)},
     {0, 2, 1, 3},
     {kGrouped, kGrouped, kGrouped, kGrouped},
     kGrouped,
     "|0|1|2|3"},
    {"TapOnAGroupedCardDoesNothing",
     C(7),
     {C(3), C(4), C(2)},
     {0, 1, 0, 2},
     {kGrouped, kGrouped, kPending},
     kGrouped,
     "|0|1"},
};

class CaptureCheck : public MoveInputTest, public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(CaptureCheck, MarksGroupsAndSendsThemInTableOrder) {
    const auto& c = GetParam();
    // The king in slot 0 is a filler, so the played card sits in slot 1 and a move that reported
    // slot 0 by default would fail.
    lay(c.table, {C(13, 3), c.played});
    tapOwn(1);
    for (const int i : c.taps)
        tapTable(i);
    EXPECT_EQ(tableModes(), c.modes);
    EXPECT_EQ(rules::toInt(card(kOwnHandAt + 1).Mode), c.chosenMode);
    for (std::size_t i = 0; i < c.modes.size(); ++i)
        EXPECT_EQ(card(static_cast<int>(i)).Mask->currentFrame(), c.modes[i] == kGrouped   ? 3
                                                                  : c.modes[i] == kPending ? 2
                                                                                           : 1)
            << i;
    input().OkMultiFunction();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].slot, 1);
    EXPECT_EQ(sent[0].captures, c.captures);
    EXPECT_EQ(multi().SendCardsMessage, c.captures);
}

INSTANTIATE_TEST_SUITE_P(Cases, CaptureCheck, ::testing::ValuesIn(kCaptureCases),
                         [](const auto& p) { return std::string(p.param.name); });

// 3 + 4 locks as a seven; 2 + 6 = 8 overshoots it and stays pending. Tapping the six again
// releases the 2 with it, while the locked pair is left alone.
TEST_F(MoveInputTest, ATapOnAPendingCardFreesThePendingCardsOnly) {
    lay({C(3), C(4), C(2), C(6)}, {C(7)});
    tapOwn(0);
    tapTable(0);
    tapTable(1);
    tapTable(2);
    tapTable(3);
    EXPECT_EQ(tableModes(), (std::vector<int>{kGrouped, kGrouped, kPending, kPending}));
    control("ClickToTheCard").gotoAndPlay(2);
    tapTable(3);
    EXPECT_EQ(tableModes(), (std::vector<int>{kGrouped, kGrouped, kFree, kFree}));
    EXPECT_EQ(card(2).Mask->currentFrame(), 1);
    EXPECT_FALSE(hintShown());
}

TEST_F(MoveInputTest, ChoosingAnotherHandCardDropsEveryGroupAndPlaysOkAgain) {
    lay({C(3), C(4), C(5)}, {C(7), C(5, 2)});
    tapOwn(0);
    EXPECT_EQ(multi().MainModeMulti, match::MatchMode::TakeCards);
    EXPECT_TRUE(control("OkMultiButton").isPlaying());
    tapTable(0);
    tapTable(1);
    // Parked away from the start, so that frame 2 and the playing state checked later must come
    // from choosing the second card.
    control("OkMultiButton").gotoAndStop(5);
    tapOwn(1);
    EXPECT_EQ(tableModes(), (std::vector<int>{kFree, kFree, kFree}));
    EXPECT_EQ(card(kOwnHandAt).Mode, rules::CardMode::InHand0);
    EXPECT_EQ(card(kOwnHandAt + 1).Mode, rules::CardMode::Chosen);
    EXPECT_EQ(card(kOwnHandAt + 1).Mask->currentFrame(), 2);
    EXPECT_EQ(root().table.PlayerDropId, 1);
    EXPECT_EQ(control("OkMultiButton").currentFrame(), 2);
    EXPECT_TRUE(control("OkMultiButton").isPlaying());
    tapTable(2);
    input().OkMultiFunction();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].captures, "|2");
}

TEST_F(MoveInputTest, WithNoCardChosenTableOpponentStockOkAndCancelShowTheHint) {
    lay({C(3)}, {C(7)}, {C(9)});
    auto& stock = card(45);
    const std::vector<std::pair<const char*, std::function<void()>>> asks = {
        {"table", [&] { tapTable(0); }},
        {"opponent", [&] { input().ClickOnCardMulti(card(kOpponentHandAt)); }},
        {"stock", [&] { input().ClickOnCardMulti(stock); }},
        {"ok", [&] { input().OkMultiFunction(); }},
        {"cancel", [&] { input().CancelSelectMultiFunction(); }},
    };
    for (const auto& [what, ask] : asks) {
        // Each ask starts with the hint hidden, otherwise the one before would satisfy the check.
        hideHint();
        ask();
        EXPECT_TRUE(hintShown()) << what;
        EXPECT_EQ(multi().MainModeMulti, match::MatchMode::WaitForClick) << what;
    }
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(tableModes(), (std::vector<int>{kFree}));
}

// The 3 + 4 pair is grouped and the 2 pending when cancel comes, so both kinds of choice have to
// be undone, along with the hand card and its mask.
TEST_F(MoveInputTest, CancelPutsEveryChoiceBack) {
    lay({C(3), C(4), C(2)}, {C(7)});
    tapOwn(0);
    tapTable(0);
    tapTable(1);
    tapTable(2);
    input().CancelSelectMultiFunction();
    EXPECT_EQ(tableModes(), (std::vector<int>{kFree, kFree, kFree}));
    EXPECT_EQ(card(kOwnHandAt).Mode, rules::CardMode::InHand0);
    EXPECT_EQ(card(kOwnHandAt).Mask->currentFrame(), 1);
    EXPECT_EQ(multi().MainModeMulti, match::MatchMode::WaitForClick);
    EXPECT_EQ(control("OkMultiButton").currentFrame(), 1);
}

TEST_F(MoveInputTest, OkSendsOneMoveAndThenTakesNoInputForTheTurn) {
    lay({C(3), C(4)}, {C(7), C(2)});
    tapOwn(0);
    tapTable(0);
    tapTable(1);
    input().OkMultiFunction();
    EXPECT_EQ(multi().MainModeMulti, match::MatchMode::FinishedMove);
    EXPECT_EQ(multi().ClockMode, match::ClockMode::Pause);
    EXPECT_EQ(control("OkMultiButton").currentFrame(), 31);
    // The marks stay until the room relays the move back.
    EXPECT_EQ(tableModes(), (std::vector<int>{kGrouped, kGrouped}));
    input().OkMultiFunction();
    input().CancelSelectMultiFunction();
    // Slot 1 holds another card; before OK this tap would have dropped the groups, so unchanged
    // modes show that the finished turn blocks it.
    tapOwn(1);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(tableModes(), (std::vector<int>{kGrouped, kGrouped}));
    EXPECT_EQ(applied, 0);
}

TEST_F(MoveInputTest, WhileDealingOrOnTheOpponentsTurnNothingIsTaken) {
    for (const auto mode :
         {match::MatchMode::Mixing, match::MatchMode::Robot, match::MatchMode::FinishedMove}) {
        // A three faces a three, so input that slipped through would change a mode or send a
        // capture.
        lay({C(3)}, {C(3, 2)});
        multi().MainModeMulti = mode;
        hideHint();
        tapOwn(0);
        tapTable(0);
        input().OkMultiFunction();
        input().CancelSelectMultiFunction();
        EXPECT_EQ(card(kOwnHandAt).Mode, rules::CardMode::InHand0);
        EXPECT_EQ(tableModes(), (std::vector<int>{kFree}));
        EXPECT_EQ(multi().MainModeMulti, mode);
        EXPECT_FALSE(hintShown());
    }
    EXPECT_TRUE(sent.empty());
}

TEST_F(MoveInputTest, AgainstTheComputerOkCarriesTheMoveOutAtOnce) {
    // An id of 0 or above means the computer, which needs no relay: OK itself groups the cards,
    // clears their masks and calls AfterServerContinue once.
    root().match.ZumbelOnlineId = 4;
    lay({C(3), C(4), C(9)}, {C(2), C(7)});
    control("MainClock").gotoAndStop(6);
    tapOwn(1);
    tapTable(0);
    tapTable(1);
    input().OkMultiFunction();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(control("MainClock").currentFrame(), 10);
    EXPECT_EQ(multi().CurrentMatchPlace, 0);
    EXPECT_EQ(multi().NewReceivedCards, (std::vector<int>{0, 1}));
    EXPECT_EQ(tableModes(), (std::vector<int>{kGrouped, kGrouped, kFree}));
    EXPECT_EQ(card(kOwnHandAt + 1).Mode, rules::CardMode::InGroup);
    EXPECT_EQ(card(0).Mask->currentFrame(), 1);
}

TEST_F(MoveInputTest, AgainstTheComputerACardThatTakesNothingStaysChosen) {
    // Zero is a computer's id too and must not be taken for no opponent. The tapped three falls
    // short of seven, so OK frees it, yet the move still counts as applied.
    root().match.ZumbelOnlineId = 0;
    lay({C(3), C(5)}, {C(7)});
    tapOwn(0);
    tapTable(0);
    input().OkMultiFunction();
    EXPECT_EQ(applied, 1);
    EXPECT_TRUE(multi().NewReceivedCards.empty());
    EXPECT_EQ(tableModes(), (std::vector<int>{kFree, kFree}));
    EXPECT_EQ(card(kOwnHandAt).Mode, rules::CardMode::Chosen);
}

TEST_F(MoveInputTest, TheAutomaticMovePlaysTheLowestSlotHoldingACardWithoutCapture) {
    // -1 marks an empty slot, so slot 2 is the lowest with a card. Its four could take the four on
    // the table, but the automatic move sends no capture for a card the player did not choose.
    lay({C(4)}, {-1, -1, C(4, 2), C(9)});
    EXPECT_TRUE(input().AutomaticMove());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].slot, 2);
    EXPECT_EQ(sent[0].captures, "");
    // With a card chosen, the groups completed so far go with it; an open pending group stays behind.
    lay({C(3), C(4), C(2)}, {C(7)});
    tapOwn(0);
    tapTable(0);
    tapTable(1);
    tapTable(2);
    EXPECT_TRUE(input().AutomaticMove());
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].captures, "|0|1");
    // Six empty slots: there is nothing to play, so the call reports false and the send count
    // stays at 2.
    lay({C(4)}, {-1, -1, -1, -1, -1, -1});
    EXPECT_FALSE(input().AutomaticMove());
    EXPECT_EQ(sent.size(), 2u);
}

} // namespace
