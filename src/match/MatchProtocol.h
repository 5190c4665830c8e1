#pragma once

#include "match/CommandPhase.h"
#include "platform/net/RoomConnection.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace platform::net {
class RoomMessage;
}

namespace match {

class MatchScreen;

// The match room's messages both ways and the lock-step they drive. Both clients announce each step as a
// "Command"; the room relays everything to both in one order, and a client takes up the opponent's step
// only once its own echo has come back. Two guards end a match whose opponent went silent, the keep-alive
// and the server watchdog one whose room did. The room checks no move, so every relayed move is checked
// here before it touches the table; a Command is heard only from the user the room seated at its place.
class MatchProtocol {
  public:
    static constexpr double kRetestMs = 500;
    static constexpr double kPeerGuardMs = 15000;
    static constexpr double kOwnGuardMs = 60000;
    static constexpr double kCancelReturnMs = 3000;
    static constexpr int kKeepAliveTicks = 14;
    static constexpr int kWatchdogLimit = 37;

    explicit MatchProtocol(MatchScreen& screen) : screen_(screen) {}
    ~MatchProtocol();

    // A match against a person is entered: the places are not known yet, the room's nine handlers and
    // the lost-connection handler are registered on the match connection.
    void begin();
    // Takes the handlers off, leaves the room when still connected and forgets the connection.
    void CloseMatchConnectionNow();

    // Sends a Command [phase, own place, a, b, cards, tag] while connected; else nothing.
    void sendCommand(CommandPhase phase, int a, int b, const std::string& cards = "NoCards");
    // Sends "Winner" [place] while connected.
    void sendWinner(int place);
    // The tick's match half: the clock face on top and, against a person, the keep-alive and the server
    // watchdog.
    void tick();
    // Ends the match at once as the watchdog does: no result, the mascot's "Sorry", back to the room.
    void abandon();

    // The room's messages.
    void MatchRoomInfo(const platform::net::RoomMessage& m);
    void PlayerCancelMatch(const platform::net::RoomMessage& m);
    void PlayerJoinedMatch(const platform::net::RoomMessage& m);
    void PlayerLeftMatch(const platform::net::RoomMessage& m);
    void MatchPrepare(const platform::net::RoomMessage& m);
    void ServerDeckCards(const platform::net::RoomMessage& m);
    void MatchCommand(const platform::net::RoomMessage& m);
    void MatchWinner(const platform::net::RoomMessage& m);

  private:
    void detach();
    void lost();
    void resetWatchdog();
    // The user id a Command from that place must carry.
    std::string seatedAt(int place) const;
    void ownEcho(CommandPhase phase);
    void opponents(CommandPhase phase, int a, int b);
    // Runs `go` once `ready` holds: tested at once and every 500 ms while the match runs.
    void once(std::function<bool()> ready, std::function<void()> go);
    void retest(std::function<bool()> ready, std::function<void()> go, const std::string& challenge);
    // A guard leaves the match silently after ms if its state, the deck pointer and the challenge all
    // still hold and the match still runs.
    void armGuard(double ms, std::function<bool()> stateHolds);
    void armPeerGuard();
    void armOwnGuard();
    // Checks and applies a relayed move; a move that breaks the rules ends the match.
    void applyMove(int place, int a, int b, const std::string& cards);

    MatchScreen& screen_;
    std::vector<platform::net::RoomConnection::HandlerId> handlers_;
    platform::net::RoomConnection::HandlerId lostHandler_ = 0;
    // The user the room seated at each place.
    std::array<std::string, 2> placeIds_;
};

} // namespace match
