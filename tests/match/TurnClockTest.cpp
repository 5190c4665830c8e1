/*
 * Checks the time limit on the player's own turn: clock face, ticking sound, remarks, the move
 * made when time runs out, and the forfeit. Ticks are called directly, so no time has to pass. The
 * clock works on a real move input whose send callback records slots, while its own callbacks
 * record remarks and forfeits. Nine ticks use up a turn and leave the clock paused, so another
 * turn has to be set up before ticking on.
 */
#include "match/TurnClock.h"
#include "MatchPieces.h"
#include "match/MoveInput.h"

#include <algorithm>
#include <string>
#include <vector>

using matchtest::C;
using matchtest::kOwnHandAt;

namespace {

// The turn's count over the stand-in clock face, with the remarks, sends and forfeits recorded.
class TurnClockTest : public matchtest::MatchPieces {
  protected:
    void SetUp() override {
        MatchPieces::SetUp();
        root().match.ZumbelOnlineId = -1;
        // The input has to exist before the clock, which takes a reference to it; as the later
        // member, the clock is destroyed first.
        input_ = std::make_unique<match::MoveInput>(
            ctx(), match::MoveInput::Screen{
                       .OkMultiButton = getter("OkMultiButton"),
                       .ClickToTheCard = getter("ClickToTheCard"),
                       .MainClock = getter("MainClock"),
                       .SendMove = [this](int slot, const std::string&) { sent.push_back(slot); },
                       .CancelBeforeServerMove = [this] { screen().CancelBeforeServerMove(); },
                       .AfterServerContinue = [] {},
                   });
        clock_ =
            std::make_unique<match::TurnClock>(ctx(), *input_,
                                               match::TurnClock::Calls{
                                                   .MainClock = getter("MainClock"),
                                                   .Forfeit = [this] { ++forfeits; },
                                                   .Say = [this](const std::string& l) { said.push_back(l); },
                                               });
    }
    match::TurnClock& clock() { return *clock_; }
    match::MoveInput& input() { return *input_; }
    int tickerSounds() {
        const auto& played = app().harness().audio().played;
        return static_cast<int>(std::count(played.begin(), played.end(), std::string("Tick1Sound")));
    }
    // A new own turn, as the deal cycle starts it.
    void newTurn() {
        // A time up leaves FinishedMove and Pause behind; without this reset the next round's
        // ticks would not count.
        multi().MainModeMulti = match::MatchMode::WaitForClick;
        multi().ClockMode = match::ClockMode::TikTak;
        multi().ClockTime = 0;
        control("OkMultiButton").gotoAndStop(1);
    }

    std::vector<int> sent;
    std::vector<std::string> said;
    int forfeits = 0;

  private:
    std::unique_ptr<match::MoveInput> input_;
    std::unique_ptr<match::TurnClock> clock_;
};

struct TickCase {
    int tick;
    int face;
    bool ticker;
    const char* remark; // "" none
};

TEST_F(TurnClockTest, EightShownTicksThenTheTimeUpOnTheNinth) {
    // The sound goes with ticks 5 to 7 only; tick 8 brings the warning instead.
    const TickCase cases[] = {
        {1, 1, false, ""}, {2, 2, false, ""},         {3, 3, false, ""},
        {4, 4, false, ""}, {5, 5, true, ""},          {6, 6, true, ""},
        {7, 7, true, ""},  {8, 8, false, "Hurry_up"}, {9, 9, false, "Time_is_up"},
    };
    lay({C(3)}, {C(5), C(6)});
    root().settings.ShowMusicId = 1;
    for (const auto& c : cases) {
        const int ticksBefore = tickerSounds();
        said.clear();
        clock().Tick();
        EXPECT_EQ(control("MainClock").currentFrame(), c.face) << c.tick;
        EXPECT_EQ(tickerSounds() - ticksBefore, c.ticker ? 1 : 0) << c.tick;
        if (*c.remark)
            EXPECT_EQ(said, std::vector<std::string>{c.remark}) << c.tick;
        else
            EXPECT_TRUE(said.empty()) << c.tick;
    }
    // The ninth tick resets the count, pauses the clock and sends the first card in hand, slot 0.
    EXPECT_EQ(multi().ClockTime, 0);
    EXPECT_EQ(multi().ClockMode, match::ClockMode::Pause);
    EXPECT_EQ(multi().NumberOfMissedMove, 1);
    EXPECT_EQ(sent, std::vector<int>{0});
    EXPECT_EQ(multi().MainModeMulti, match::MatchMode::FinishedMove);
    // The paused clock counts no further.
    clock().Tick();
    EXPECT_EQ(control("MainClock").currentFrame(), 9);
}

TEST_F(TurnClockTest, SilentWithSoundOffAndStillOutsideTheOwnTurn) {
    lay({C(3)}, {C(5)});
    root().settings.ShowMusicId = 0;
    // Seven ticks cover all that would sound and stop short of the time up, leaving ClockTime at 7
    // for the checks below.
    for (int i = 0; i < 7; ++i)
        clock().Tick();
    EXPECT_EQ(tickerSounds(), 0);
    for (const auto mode :
         {match::MatchMode::Robot, match::MatchMode::Mixing, match::MatchMode::FinishedMove}) {
        multi().MainModeMulti = mode;
        clock().Tick();
        EXPECT_EQ(multi().ClockTime, 7);
    }
    multi().MainModeMulti = match::MatchMode::TakeCards;
    root().table.MainMode = table::MainMode::Ready;
    clock().Tick();
    EXPECT_EQ(multi().ClockTime, 7);
}

TEST_F(TurnClockTest, FourTimeUpsMoveByThemselvesAndTheFifthForfeitsEvenWithACardChosen) {
    // Six cards outlast all five rounds, so the forfeit comes from the count of missed moves and
    // not from an empty hand.
    lay({C(3)}, {C(5), C(6), C(7), C(8), C(9), C(10)});
    multi().NumberOfMissedMove = 0;
    for (int up = 1; up <= 5; ++up) {
        newTurn();
        // The last card is chosen here, yet slot 5 is not sent: the fifth time up only forfeits.
        if (up == 5)
            input().ClickOnCardMulti(card(kOwnHandAt + 5));
        for (int t = 0; t < 9; ++t)
            clock().Tick();
        EXPECT_EQ(multi().NumberOfMissedMove, up);
        EXPECT_EQ(forfeits, up == 5 ? 1 : 0) << up;
        // The echo of the move would free the slot; here the next turn plays the next slot.
        if (up < 5)
            root().table.OwnCards[0][static_cast<std::size_t>(up - 1)] = -1;
    }
    // Each round sends the lowest filled slot: round 1 sends 0, which is then emptied, so round 2
    // finds 1, and so on.
    EXPECT_EQ(sent, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(TurnClockTest, ATimeUpWithNoCardLeftForfeits) {
    // With every slot empty there is nothing to move with, so the first time up forfeits without
    // waiting for a fifth.
    lay({C(3)}, {-1, -1, -1, -1, -1, -1});
    for (int t = 0; t < 9; ++t)
        clock().Tick();
    EXPECT_EQ(forfeits, 1);
    EXPECT_TRUE(sent.empty());
}

} // namespace
