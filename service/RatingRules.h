#pragma once

namespace service {

// Rating changes of a human match, on the same scale as the game's computer opponents: a win over a
// stronger player earns 2 plus a point per 100 of difference, a win over a similar one 1, over a much
// weaker one (200 or more below) nothing; a loss to a weaker player costs 2 plus a point per 100 of
// difference, a loss to a stronger or equal one 1; a draw changes nothing. Whole numbers only.
class RatingRules {
  public:
    // The change for a player rated own against an opponent rated other; outcome 1 won, 0 draw, -1 lost.
    static int change(int own, int other, int outcome);
};

} // namespace service
