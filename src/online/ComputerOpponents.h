#pragma once

#include "platform/ListControl.h"

#include <string>

namespace online {

class RoomsScreen;

// The ten online computer opponents of lobby rooms 1 and 10. A challenge to one never leaves this
// client: the client answers it itself, shows the opponent on the panel and, 2000 ms later, hands a
// local match to the match screen. The other users only see this player's status go to 2, then 3.
class ComputerOpponents {
  public:
    static constexpr double kStartMs = 2000;
    static constexpr int kFlagFrame = 64;

    explicit ComputerOpponents(RoomsScreen& screen) : screen_(screen) {}

    // Whether a names row is a computer opponent's (its local mark, never its name).
    static bool isLocal(const platform::ListControl::Row& row);
    // The panel's medal frame of an opponent by its index.
    static int medalFrame(int index);

    // The client's own answer to the challenge just opened (only online, before a match runs).
    void ZumbelChallengeAnswer();
    // The start of the local match; `token` is the answer's progress token.
    void ZumbelStartMatch(const std::string& token);

  private:
    RoomsScreen& screen_;
};

} // namespace online
