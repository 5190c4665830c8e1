/*
 * Checks how tapped table cards are collected into groups that match one chosen hand card. The
 * calls build on each other: setTable() lays out the cards, choose() picks a hand slot and card,
 * tapTableCard() adds to a pending set, and confirm() or cancel() ends the choice. A pending set
 * turns into a locked group as soon as its total fits the hand card. Masks use bit i for the table
 * card at index i, so 0b101 means the first and third cards.
 */
#include "table/rules/PendingGroups.h"
#include "CardNames.h"

#include <gtest/gtest.h>

#include <vector>

using namespace rules;
using namespace cards;
using Tap = PendingGroups::Tap;

namespace {

// EXPECT_ is used because the ASSERT_ macros return without a value and so cannot stand in a
// function that returns one. A refused table is therefore reported, but the test goes on.
PendingGroups turnOver(const std::vector<int>& table) {
    PendingGroups groups;
    EXPECT_TRUE(groups.setTable(table));
    return groups;
}

} // namespace

TEST(PendingGroups, TapsBeforeAChoiceAskForAHandCard) {
    auto groups = turnOver({pip(3), pip(4)});
    EXPECT_EQ(groups.tapTableCard(0), Tap::NoChoice);
    EXPECT_FALSE(groups.confirm().has_value()) << "OK with nothing chosen only shows the hint";
    EXPECT_EQ(groups.tableMode(0), CardMode::FreeOnTable);
}

TEST(PendingGroups, SevenLocksThreeAndFour) {
    auto groups = turnOver({pip(3), pip(9), pip(4)});
    groups.choose(2, pip(7));
    EXPECT_EQ(groups.chosenMode(), CardMode::Chosen);
    // The 3 alone does not make 7, so it waits. The 4 brings the pending total to 7, which locks
    // both cards and empties the pending mask.
    EXPECT_EQ(groups.tapTableCard(0), Tap::Pending);
    EXPECT_EQ(groups.tableHighlight(0), CardHighlight::Selected);
    EXPECT_EQ(groups.tapTableCard(2), Tap::Locked);
    EXPECT_EQ(groups.tableMode(0), CardMode::InGroup);
    EXPECT_EQ(groups.tableHighlight(2), CardHighlight::Completed);
    EXPECT_EQ(groups.tableMode(1), CardMode::FreeOnTable);
    EXPECT_EQ(groups.chosenMode(), CardMode::InGroup);
    EXPECT_EQ(groups.pendingMask(), 0u);

    EXPECT_EQ(groups.tapTableCard(0), Tap::Ignored) << "a card in a locked group is no longer free";
    const auto move = groups.confirm();
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->handSlot, 2);
    EXPECT_EQ(move->playedCard, pip(7));
    // Bits 0 and 2 are the 3 and the 4. The untouched 9 at index 1 stays out of the move.
    EXPECT_EQ(move->taken, 0b101u);
    EXPECT_FALSE(groups.hasChoice());
}

TEST(PendingGroups, KingLocksAceThenThree) {
    auto groups = turnOver({ace(), pip(3)});
    groups.choose(0, king());
    EXPECT_EQ(groups.tapTableCard(0), Tap::Pending);
    // With the ace at 11 the total is 11 + 3 = 14, which is what the king takes.
    EXPECT_EQ(groups.tapTableCard(1), Tap::Locked) << "the ace counts 11";
}

TEST(PendingGroups, OverfullPendingStaysUntilReleased) {
    auto groups = turnOver({pip(3), pip(4), pip(5)});
    groups.choose(1, pip(5));
    EXPECT_EQ(groups.tapTableCard(0), Tap::Pending);
    EXPECT_EQ(groups.tapTableCard(1), Tap::Pending) << "7 stays pending, nothing is reported";
    // The pending total is now 3 + 4 + 5 = 12. The 5 would fit by itself, but it is not picked out
    // of the set.
    EXPECT_EQ(groups.tapTableCard(2), Tap::Pending) << "the pending set is tested as a whole";
    EXPECT_FALSE(groups.tapPendingHighlight(5));
    // Tapping one highlight releases the whole pending set, not just that card, so the mask drops
    // to zero. Index 5 is beyond the three cards and releases nothing.
    EXPECT_TRUE(groups.tapPendingHighlight(0));
    EXPECT_EQ(groups.pendingMask(), 0u);
    EXPECT_EQ(groups.tapTableCard(2), Tap::Locked) << "the five alone now fits";
}

TEST(PendingGroups, TenTakesAPairAndATen) {
    auto groups = turnOver({pip(4), pip(10, 0), pip(6), pip(2)});
    groups.choose(3, pip(10));
    EXPECT_EQ(groups.tapTableCard(0), Tap::Pending);
    EXPECT_EQ(groups.tapTableCard(2), Tap::Locked);
    EXPECT_EQ(groups.tapTableCard(1), Tap::Locked);
    EXPECT_EQ(groups.groupCount(), 2);
    // Groups keep the order in which they locked: 4 + 6 at indexes 0 and 2 first, then the single
    // ten at index 1.
    EXPECT_EQ(groups.group(0), 0b0101u);
    EXPECT_EQ(groups.group(1), 0b0010u);
    EXPECT_EQ(groups.tapTableCard(3), Tap::Pending);
    const auto move = groups.confirm();
    ASSERT_TRUE(move.has_value());
    // confirm() joins the locked groups, 0b0101 | 0b0010 = 0b0111. The two at bit 3 was still
    // pending and adds nothing.
    EXPECT_EQ(move->taken, 0b0111u) << "the pending two is dropped";
}

TEST(PendingGroups, ReleaseKeepsLockedGroups) {
    auto groups = turnOver({pip(4), pip(6), pip(3), pip(2)});
    groups.choose(0, pip(10));
    groups.tapTableCard(0);
    groups.tapTableCard(1);
    groups.tapTableCard(2);
    // 4 + 6 has already locked at indexes 0 and 1, so only the 3 is pending when the highlight is
    // tapped.
    EXPECT_TRUE(groups.tapPendingHighlight(2));
    EXPECT_EQ(groups.groupedMask(), 0b0011u);
    EXPECT_FALSE(groups.tapPendingHighlight(0)) << "a locked card has no pending highlight";
}

TEST(PendingGroups, AnotherHandCardOrCancelDropsEverything) {
    auto groups = turnOver({pip(4), pip(6), pip(3)});
    groups.choose(0, pip(10));
    groups.tapTableCard(0);
    groups.tapTableCard(1);
    groups.tapTableCard(2);
    groups.choose(4, pip(3));
    EXPECT_EQ(groups.chosenSlot(), 4);
    // The two masks are joined so that a bit left over in either one fails the check.
    EXPECT_EQ(groups.groupedMask() | groups.pendingMask(), 0u);
    EXPECT_EQ(groups.chosenMode(), CardMode::Chosen);
    groups.tapTableCard(2);
    groups.cancel();
    EXPECT_FALSE(groups.hasChoice());
    EXPECT_EQ(groups.tableMode(2), CardMode::FreeOnTable);
    EXPECT_EQ(groups.tapTableCard(2), Tap::NoChoice);
}

TEST(PendingGroups, OkWithOnlyPendingCardsTakesNothing) {
    auto groups = turnOver({pip(3), pip(2)});
    groups.choose(1, pip(9));
    groups.tapTableCard(0);
    groups.tapTableCard(1);
    const auto move = groups.confirm();
    // 3 + 2 never reaches 9, yet a move still comes back, because a hand card was chosen. An empty
    // optional means no choice, while a move whose takes() is false means a card played without
    // taking.
    ASSERT_TRUE(move.has_value());
    EXPECT_FALSE(move->takes());
    EXPECT_EQ(groups.tableMode(0), CardMode::FreeOnTable);
}

TEST(PendingGroups, BadInputIsRefused) {
    PendingGroups groups;
    EXPECT_FALSE(groups.setTable(std::vector<int>{pip(3), 77}));
    // One bad card refuses the whole table; the valid 3 in front of it is not kept.
    EXPECT_EQ(groups.tableSize(), 0);
    // Fifty-three copies of one card are both longer than a 52-card deck and full of repeats.
    EXPECT_FALSE(groups.setTable(std::vector<int>(53, 1)));
    ASSERT_TRUE(groups.setTable(std::vector<int>{pip(3)}));
    EXPECT_FALSE(groups.choose(0, -5));
    EXPECT_FALSE(groups.choose(6, pip(3)));
    EXPECT_FALSE(groups.hasChoice());
    groups.choose(0, pip(3));
    EXPECT_EQ(groups.tapTableCard(-1), Tap::Ignored);
    EXPECT_EQ(groups.tapTableCard(1), Tap::Ignored);
    // Asking about an index off the table answers FreeOnTable instead of failing.
    EXPECT_EQ(groups.tableMode(40), CardMode::FreeOnTable);
}
