#pragma once

#include <memory>

namespace match {

class MatchCommentary;
class MatchScreen;
class MoveInput;
class MultiMatchEnd;
class TurnClock;

// The player's side of a running match on the match screen: the move input, the turn's clock, the end of
// a deal and of the match with the resign dialog, and the mascot's match remarks, each given the screen's
// controls, its room and its deal cycle.
class MatchPlay {
  public:
    explicit MatchPlay(MatchScreen& screen);
    ~MatchPlay();

    MatchCommentary& commentary() { return *commentary_; }
    MoveInput& input() { return *input_; }
    TurnClock& clock() { return *clock_; }
    MultiMatchEnd& end() { return *end_; }

  private:
    std::unique_ptr<MatchCommentary> commentary_;
    std::unique_ptr<MoveInput> input_;
    std::unique_ptr<TurnClock> clock_;
    std::unique_ptr<MultiMatchEnd> end_;
};

} // namespace match
