#pragma once

#include <string>

namespace match {

class MatchScreen;

// What only a match against an online computer opponent has: the two deck strings shuffled here instead
// of by a match room, the local count-down that starts the match, and the computer's move for its match
// place (card choice and capture search at the opponent's strength), handed to the match's move step.
class OnlineOpponent {
  public:
    static constexpr double kCountDownStepMs = 1000;

    explicit OnlineOpponent(MatchScreen& screen) : screen_(screen) {}

    // Both deals' deck strings ("n|" for each of the 52 shuffled card numbers) and their parts.
    void LocalDecks();
    // Two players, then four 1000 ms steps: the pictures 3, 2, 1 and the start. A step acts only while
    // the app is online and the hand-over it belongs to is still the current one.
    void ZumbelMatchPrepare();
    // The computer's move for match place `place`: only online, on the match screen, while the match runs.
    void RobotMultiMoveNow(int place);

  private:
    void countDown(int step, const std::string& token);
    bool stillCounting(const std::string& token) const;

    MatchScreen& screen_;
};

} // namespace match
