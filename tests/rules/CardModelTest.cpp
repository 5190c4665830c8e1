/*
 * Pins the plain number mappings of the card rules: a card's value, points and art frames, the
 * integers behind the card modes, and the score that sorts a capture into a comment family. The
 * tests share no state, so they can run in any order. Cards, seats and raw mode numbers outside
 * their range are tried beside good ones, because these functions answer them with a fixed
 * fallback.
 */
#include "CardNames.h"
#include "table/rules/Card.h"
#include "table/rules/CardMode.h"
#include "table/rules/CommentScore.h"

#include <gtest/gtest.h>

using namespace rules;
using namespace cards;

TEST(CardModel, ValuesByCardNumber) {
    // Both ends of a rank are tried, such as 36 and 39 for the tens. The value jumps from 10 at
    // card 39 to 12 at card 40, and -1 and 52, just outside the deck, give 0.
    const struct {
        int card;
        int value;
    } cases[] = {{0, 1},   {3, 1},   {4, 2},   {7, 2},   {36, 10}, {39, 10}, {40, 12},
                 {43, 12}, {44, 13}, {47, 13}, {48, 14}, {51, 14}, {-1, 0},  {52, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Card::value(c.card), c.value) << c.card;
    for (int n = 0; n < Card::kDeckSize; ++n) {
        EXPECT_NE(Card::value(n), 11) << "no card has the ace's second value";
        EXPECT_EQ(Card::rank(n) * 4 + Card::suit(n), n);
    }
}

TEST(CardModel, PointsOfEveryCardAddUpToTheDeck) {
    EXPECT_EQ(Card::points(kTwoOfClubs), 1);
    EXPECT_EQ(Card::points(pip(2)), 0);
    EXPECT_EQ(Card::points(pip(2, kDiamonds)), 0);
    EXPECT_EQ(Card::points(kTenOfDiamonds), 2);
    EXPECT_EQ(Card::points(pip(10, kClubs)), 1);
    EXPECT_EQ(Card::points(pip(9)), 0);
    EXPECT_EQ(Card::points(ace(0)), 1);
    EXPECT_EQ(Card::points(king(3)), 1);
    EXPECT_EQ(Card::points(-3), 0);
    // Four aces, the two of clubs, 3 + 2 for the tens and twelve court cards make 4 + 1 + 5 + 12 =
    // 22.
    int total = 0;
    for (int n = 0; n < Card::kDeckSize; ++n)
        total += Card::points(n);
    EXPECT_EQ(total, Card::kDeckPoints);
}

TEST(CardModel, ArtFrames) {
    EXPECT_EQ(Card::faceFrame(0, 0), 1);
    EXPECT_EQ(Card::faceFrame(51, 0), 52);
    // A face set spans 55 frames: 1 + 55 * 1 + 0 = 56, and 1 + 55 * 2 + 51 = 162.
    EXPECT_EQ(Card::faceFrame(0, 1), 56);
    EXPECT_EQ(Card::faceFrame(51, 2), 162);
    EXPECT_EQ(Card::backFrame(0), 166);
    EXPECT_EQ(Card::backFrame(9), 175);
}

TEST(CardModel, ModesKeepTheirNumbersAndSeats) {
    EXPECT_EQ(toInt(CardMode::FreeOnTable), 8);
    EXPECT_EQ(toInt(CardMode::InStock), 9);
    EXPECT_EQ(toInt(CardMode::Chosen), 10);
    EXPECT_EQ(toInt(CardMode::Pending), 20);
    EXPECT_EQ(toInt(CardMode::InGroup), 30);
    EXPECT_EQ(takenMode(3), CardMode::Taken3);
    EXPECT_EQ(handMode(2), CardMode::InHand2);
    EXPECT_EQ(seatOf(CardMode::Taken1), 1);
    EXPECT_EQ(seatOf(CardMode::InHand3), 3);
    EXPECT_EQ(seatOf(CardMode::Pending), -1);
    EXPECT_EQ(takenMode(7), CardMode::Taken0) << "a bad seat never leaves the enum";

    CardMode mode = CardMode::InStock;
    // A rejected number must leave the output argument as it was, so a caller's earlier mode
    // survives.
    for (int raw : {4, 7, 11, 31, 89, 94, -1}) {
        EXPECT_FALSE(modeFromInt(raw, mode)) << raw;
        EXPECT_EQ(mode, CardMode::InStock);
    }
    ASSERT_TRUE(modeFromInt(92, mode));
    EXPECT_EQ(mode, CardMode::Taken2);
}

TEST(CommentScore, CapturesAndFamilies) {
    // A plain card adds 1, a point card 10 and the ten of diamonds 100, so 6, 5 and ace give 1 + 1
    // + 10 = 12.
    const struct {
        std::vector<int> taken;
        int score;
    } cases[] = {
        {{}, 0},
        {{pip(5), pip(5, 2)}, 2},      // a five takes a five
        {{pip(6), pip(5), ace()}, 12}, // the ace is a point card
        {{king(0), king(1)}, 20},
        {{pip(10), pip(10, 0), pip(4), pip(6)}, 22},
        {{pip(10), kTenOfDiamonds}, 110}, // the ten of diamonds counts 100
        {{pip(3), kTwoOfClubs}, 11},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommentScore::ofCapture(c.taken), c.score);

    using F = CommentScore::Family;
    const struct {
        int score;
        F family;
    } bands[] = {{0, F::NoNewCards},    {1, F::NoNewPoints},    {9, F::NoNewPoints},    {10, F::YesNewPoints},
                 {19, F::YesNewPoints}, {20, F::GoodNewPoints}, {39, F::GoodNewPoints}, {40, F::Yes10Karo}};
    for (const auto& b : bands)
        EXPECT_EQ(CommentScore::family(b.score), b.family) << b.score;
}
