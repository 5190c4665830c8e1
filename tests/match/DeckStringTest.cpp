/*
 * Checks the text forms of decks and captures, and the test a relayed move must pass before it is
 * carried out. The string tests feed good and malformed texts to the parser. The move test holds
 * one fixed board and varies the move, so a refused row points at the rule it breaks.
 */
#include "match/DeckString.h"
#include "match/RelayedMove.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace {

std::string orderedDeck() {
    std::vector<int> cards(52);
    std::iota(cards.begin(), cards.end(), 0);
    return match::DeckString::write(cards);
}

TEST(DeckString, OnlyTwoAndFiftyCardNumbersEachOnceMakeADeck) {
    struct Case {
        const char* name;
        std::string text;
        bool deck;
    };
    // Swapping the leading "0|" for "1|" keeps 52 fields but leaves card 0 out and has card 1
    // twice, so a check of count and range alone would pass it.
    std::string repeated = orderedDeck();
    repeated.replace(0, 2, "1|");
    const Case cases[] = {
        {"ordered", orderedDeck(), true},
        {"no closing bar", orderedDeck().substr(0, orderedDeck().size() - 1), false},
        {"a card twice", repeated, false},
        {"51 cards", orderedDeck().substr(2), false},
        {"a card past 51", "52|" + orderedDeck().substr(2), false},
        {"a leading zero", "00|" + orderedDeck().substr(2), false},
        {"a sign", "-0|" + orderedDeck().substr(2), false},
        {"empty", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(match::DeckString::isDeck(match::DeckString::split(c.text)), c.deck) << c.name;
}

TEST(DeckString, CaptureStringsNameDeckPositionsOrNothing) {
    struct Case {
        const char* text;
        std::optional<std::vector<int>> positions;
    };
    // A capture string puts the bar before each position, where a deck string puts it after each
    // card. An empty text is a valid capture of nothing, while nullopt means the text is
    // malformed.
    const Case cases[] = {
        {"", std::vector<int>{}},      {"|3|7|12", std::vector<int>{3, 7, 12}},
        {"|51", std::vector<int>{51}}, {"3|7", std::nullopt},
        {"|", std::nullopt},           {"|3||7", std::nullopt},
        {"|52", std::nullopt},         {"|x", std::nullopt},
        {"|-1", std::nullopt},         {"NoCards", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(match::DeckString::positions(c.text), c.positions) << c.text;
    EXPECT_EQ(match::DeckString::capture({3, 7, 12}), "|3|7|12");
    EXPECT_EQ(match::DeckString::capture({}), "");
}

// Card numbers: rank 1 ace .. 13 king, suit 0 clubs .. 3.
constexpr int C(int rank, int suit = 1) {
    // With the default suit a seven is (7 - 1) * 4 + 1 = 25; C(7, 2) is 26, the same rank in
    // another suit.
    return (rank - 1) * 4 + suit;
}

// Place 0 holds a seven (position 10) and an empty slot; the table holds a 3, a 4 and a 7 at positions
// 0, 1, 2; position 3 is in the stock.
struct Board {
    std::array<int, 52> numbers{};
    std::array<rules::CardMode, 52> modes{};
    std::vector<int> hand{10, -1, -1, -1, -1, -1};
    std::vector<int> table{0, 1, 2};
    Board() {
        modes.fill(rules::CardMode::InStock);
        numbers[0] = C(3);
        numbers[1] = C(4);
        numbers[2] = C(7, 2);
        numbers[10] = C(7);
        for (int p : table)
            modes[static_cast<std::size_t>(p)] = rules::CardMode::FreeOnTable;
        modes[10] = rules::CardMode::InHand0;
    }
    // The last two values are the place to move and the deck pointer; a move has to repeat both,
    // as the "out of turn" and "stale deck pointer" rows show.
    match::RelayedMove::Table view() const { return {hand, table, numbers, modes, 0, 16}; }
};

TEST(RelayedMove, OnlyAMoveTheRulesAllowIsCarriedOut) {
    struct Case {
        const char* name;
        match::RelayedMove::Move move;
        bool legal;
    };
    // A move lists place, deck pointer, hand slot and captured positions. The seven in slot 0
    // takes 3 + 4, the other seven, or both groups at once; the 3 alone does not add up.
    const Case cases[] = {
        {"takes nothing", {0, 16, 0, {}}, true},     {"three and four", {0, 16, 0, {0, 1}}, true},
        {"the other seven", {0, 16, 0, {2}}, true},  {"both groups", {0, 16, 0, {0, 1, 2}}, true},
        {"out of turn", {1, 16, 0, {}}, false},      {"stale deck pointer", {0, 15, 0, {}}, false},
        {"empty slot", {0, 16, 1, {}}, false},       {"slot past the hand", {0, 16, 6, {}}, false},
        {"negative slot", {0, 16, -1, {}}, false},   {"does not add up", {0, 16, 0, {0}}, false},
        {"a card twice", {0, 16, 0, {2, 2}}, false}, {"a card in the stock", {0, 16, 0, {3}}, false},
        {"past the deck", {0, 16, 0, {60}}, false},  {"no such place", {2, 16, 0, {}}, false},
    };
    const Board board;
    for (const auto& c : cases)
        EXPECT_EQ(match::RelayedMove::legal(c.move, board.view()), c.legal) << c.name;
}

} // namespace
