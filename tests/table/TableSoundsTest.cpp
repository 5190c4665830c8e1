/*
 * Checks which card sounds the two-player table asks for, and in what order, by reading the
 * harness's log of played sounds. Each test scripts a deal, empties the log with a bare
 * cardSounds() call where earlier sounds would get in the way, makes a move and compares the names
 * logged since.
 */
#include "CardNumbers.h"
#include "TableApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The card sounds of the two-player table: dealing, the human's move and the computer's, and silence while
// the sound switch is off.
class TableSounds : public ::testing::Test {
  protected:
    // The card sounds asked for since the last call, in order; other sounds are left out.
    std::vector<std::string> cardSounds() {
        // A reference to the harness's own log, so the clear below makes the next call start from
        // here.
        auto& played = app.harness().audio().played;
        std::vector<std::string> sounds;
        for (const auto& name : played)
            if (isCardSound(name))
                sounds.push_back(name);
        played.clear();
        return sounds;
    }
    bool isCardSound(const std::string& name) {
        const auto& s = app.root().sounds;
        for (const auto* sound : {&s.CardSound3, &s.CardSound5, &s.CardSound6, &s.CardSound7})
            if (sound->name() == name)
                return true;
        return false;
    }
    std::string deal() { return app.root().sounds.CardSound7.name(); }
    std::string robotFlies() { return app.root().sounds.CardSound5.name(); }
    std::string humanFlies() { return app.root().sounds.CardSound6.name(); }
    std::string carried() { return app.root().sounds.CardSound3.name(); }

    TableApp app;
};

} // namespace

// A first draw of 0.0 lets the human lead and 0.9 the computer. Both give ten sounds, four table
// cards and the human's six; the computer's cards are dealt silently.
TEST_F(TableSounds, DealingSoundsTheOpeningCardsAndTheHumansCardsOnly) {
    for (const bool computerLeads : {false, true}) {
        app.newMatch(4, computerLeads ? 0.9 : 0.0);
        cardSounds();
        ASSERT_TRUE(app.startDeal());
        EXPECT_EQ(cardSounds(), std::vector<std::string>(4 + 6, deal())) << computerLeads;
    }
}

// The fifth card, a three, is the human's first and takes the three that opens the table.
TEST_F(TableSounds, HumanCaptureSoundsTheFlightThenTheCarry) {
    app.newMatch(4, 0.0);
    ASSERT_TRUE(app.startDeal({C(3), C(9), C(kKing), C(kQueen), C(3, 2)}));
    cardSounds();
    ASSERT_TRUE(app.tapHand(0));
    ASSERT_TRUE(app.tapTable(0));
    ASSERT_TRUE(app.tapOk());
    ASSERT_TRUE(app.runUntil([this] { return app.mode() == table::MainMode::Robot; }, 5000));
    EXPECT_EQ(cardSounds(), (std::vector<std::string>{humanFlies(), carried()}));
}

// The same three now goes to the leading computer, which captures without any taps.
TEST_F(TableSounds, ComputerCaptureSoundsTheFlightThenTheHands) {
    app.newMatch(4, 0.9);
    ASSERT_TRUE(
        app.startDeal({C(3), C(9), C(kKing), C(kQueen), C(3, 2), C(2), C(2, 2), C(2, 3), C(4), C(4, 2)}));
    cardSounds();
    ASSERT_TRUE(app.waitForHumanTurn(10000));
    EXPECT_EQ(cardSounds(), (std::vector<std::string>{robotFlies(), carried()}));
}

// Neither side captures, so the carrying sound must stay out; pressing OK with no table card
// selected lays the card.
TEST_F(TableSounds, ALaidCardSoundsOnlyItsFlight) {
    app.newMatch(4, 0.9);
    ASSERT_TRUE(
        app.startDeal({C(3), C(9), C(kKing), C(kQueen), C(2), C(2, 2), C(2, 3), C(4), C(4, 2), C(5)}));
    cardSounds();
    ASSERT_TRUE(app.waitForHumanTurn(10000));
    EXPECT_EQ(cardSounds(), std::vector<std::string>{robotFlies()});
    ASSERT_TRUE(app.tapHand(0));
    ASSERT_TRUE(app.tapOk());
    ASSERT_TRUE(app.runUntil([this] { return app.mode() == table::MainMode::Robot; }, 5000));
    EXPECT_EQ(cardSounds(), std::vector<std::string>{humanFlies()});
}

// The log is not emptied after the deal, so a sound from dealing would fail the test as well as
// one from a move.
TEST_F(TableSounds, SoundSwitchOffSilencesTheWholeDealAndBothMoves) {
    app.root().settings.ShowMusicId = 2;
    app.newMatch(4, 0.0);
    ASSERT_TRUE(app.startDeal({C(3), C(9), C(kKing), C(kQueen), C(3, 2)}));
    ASSERT_TRUE(app.tapHand(0));
    ASSERT_TRUE(app.tapTable(0));
    ASSERT_TRUE(app.tapOk());
    ASSERT_TRUE(app.runUntil([this] { return app.mode() == table::MainMode::Robot; }, 5000));
    ASSERT_TRUE(app.waitForHumanTurn(10000));
    EXPECT_TRUE(cardSounds().empty());
}
