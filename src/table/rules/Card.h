#pragma once

namespace rules {

// A card number 0..51 is rank * 4 + suit. Ranks run ace, two..ten, jack, queen, king; suit 0 is clubs and
// suit 2 diamonds (the other two suits only differ in the art). Everything here is a pure function of the
// number, so the tables, the computer player and the online match can share it without any card object.
class Card {
  public:
    static constexpr int kDeckSize = 52;
    static constexpr int kTwoOfClubs = 4;
    static constexpr int kTenOfDiamonds = 38;
    static constexpr int kAceValue = 1;
    static constexpr int kMaxValue = 14;
    // Card points in a full deck: 4 aces, 4 tens (the ten of diamonds twice), 12 court cards, two of clubs.
    static constexpr int kDeckPoints = 22;
    static constexpr int kDeckStyleFrames = 55;
    static constexpr int kFirstBackFrame = 166;

    static constexpr bool isValid(int card) { return card >= 0 && card < kDeckSize; }
    static constexpr int rank(int card) { return card / 4; }
    static constexpr int suit(int card) { return card % 4; }

    // Capture value: ace 1 (11 only inside the capture rule), two..ten by number, jack 12, queen 13,
    // king 14. No card has the value 11. Out-of-range numbers have value 0, which nothing can capture.
    static constexpr int value(int card) {
        if (!isValid(card))
            return 0;
        return card / 4 + 1 + (card > 39 ? 1 : 0);
    }
    static constexpr bool isAce(int card) { return isValid(card) && card < 4; }

    // Point cards: aces, tens, court cards and the two of clubs.
    static constexpr bool isPointCard(int card) { return isValid(card) && (card < 5 || card > 35); }
    // Points a taken card brings: 1 for a point card, 2 for the ten of diamonds.
    static constexpr int points(int card) {
        return (isPointCard(card) ? 1 : 0) + (card == kTenOfDiamonds ? 1 : 0);
    }
    // The two cards the computer prefers to take over another card of the same rank.
    static constexpr bool isSpecial(int card) { return card == kTwoOfClubs || card == kTenOfDiamonds; }

    // Art frames of the card clip: face of card n in deck style d, back in back style b.
    static constexpr int faceFrame(int card, int deckStyle) {
        return card + kDeckStyleFrames * deckStyle + 1;
    }
    static constexpr int backFrame(int backStyle) { return kFirstBackFrame + backStyle; }
};

} // namespace rules
