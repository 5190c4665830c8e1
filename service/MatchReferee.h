#pragma once

#include <array>
#include <optional>

namespace service {

// Settles the "Winner" reports of the two places of a match. A report naming the reporter's opponent is
// a concession and decides at once; otherwise the two reports must agree (same place, or both a draw),
// and disagreeing reports or a missing second report (timedOut) leave the match undecided (-2). So a
// dishonest client can keep a result from being booked, never book one in its favour. A claim outside
// -1..1 is no report at all.
class MatchReferee {
  public:
    static constexpr int kDraw = -1;
    static constexpr int kUndecided = -2;

    // A report by place 0 or 1. Returns the verdict once there is one.
    std::optional<int> report(int reporterPlace, int claimedWinner);
    // The wait for the second report ran out.
    int timedOut();
    bool awaitingSecond() const { return reports_[0].has_value() != reports_[1].has_value(); }
    std::optional<int> verdict() const { return verdict_; }

  private:
    std::array<std::optional<int>, 2> reports_;
    std::optional<int> verdict_;
};

} // namespace service
