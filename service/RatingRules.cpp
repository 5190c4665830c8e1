/*
 * Picks the change from the outcome's sign and the rating gap; whole-number division drops part
 * hundreds, so 1000 beating 1250 gains 4.
 */
#include "service/RatingRules.h"

namespace service {

int RatingRules::change(int own, int other, int outcome) {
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

} // namespace service
