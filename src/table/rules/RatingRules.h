#pragma once

namespace rules {

// How a match result moves a player's rating, the one rule the service books and the game shows: a win
// over a stronger player earns 2 plus a point per full 100 of difference, a win over a similar one 1, over
// a much weaker one (200 or more below) nothing; a loss to a weaker player costs 2 plus a point per full
// 100 of difference, a loss to a stronger or equal one 1; a draw changes nothing. Whole numbers only (the
// part of a hundred is dropped), so a rating stays a whole number.
class RatingRules {
  public:
    static constexpr int kComputerOpponents = 10;

    // The change for a player rated own against an opponent rated other; outcome 1 won, 0 draw, -1 lost.
    static constexpr int change(int own, int other, int outcome) {
        if (outcome > 0) {
            if (other > own)
                return 2 + (other - own) / 100;
            return own < other + 200 ? 1 : 0;
        }
        if (outcome < 0) {
            if (other < own)
                return -2 - (own - other) / 100;
            return -1;
        }
        return 0;
    }

    // The rating of computer opponent 0..9 (900 in steps of 50, the last one 1400); 0 for any other index.
    static constexpr int computerRating(int index) {
        if (index < 0 || index >= kComputerOpponents)
            return 0;
        return index == kComputerOpponents - 1 ? 1400 : 900 + 50 * index;
    }
};

} // namespace rules
