/*
 * Turns the players' claims into one verdict that, once set, no later report or time-out changes.
 */
#include "service/MatchReferee.h"

namespace service {

std::optional<int> MatchReferee::report(int reporterPlace, int claimedWinner) {
    if (verdict_)
        return verdict_;
    if (reporterPlace != 0 && reporterPlace != 1)
        return std::nullopt;
    if (claimedWinner < kDraw || claimedWinner > 1)
        return std::nullopt; // not a report; the caller answers the sender alone
    if (claimedWinner == 1 - reporterPlace) {
        verdict_ = claimedWinner; // conceding is always believed
        return verdict_;
    }
    reports_[static_cast<std::size_t>(reporterPlace)] = claimedWinner;
    // Claims naming the opponent returned above, so place 0 has stored 0 or -1 and place 1 has
    // stored 1 or -1: only two draws can agree.
    if (reports_[0] && reports_[1])
        verdict_ = *reports_[0] == *reports_[1] ? *reports_[0] : kUndecided;
    return verdict_;
}

int MatchReferee::timedOut() {
    if (!verdict_)
        verdict_ = kUndecided;
    return *verdict_;
}

} // namespace service
