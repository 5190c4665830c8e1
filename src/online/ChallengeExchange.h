#pragma once

#include <array>
#include <string>

namespace platform::net {
class RoomMessage;
}

namespace online {

class RoomsScreen;

// The challenge handshake between two clients of a lobby room, shown on the room's challenge panel:
// "Challenge" out, "ChallengeAnswer" back, the three time-outs and the reset that returns both sides to
// the room with status 1. Every step tests the progress token (OkChallengeInfo) when it runs; nothing is
// cancelled. Messages act only from the other party of the open exchange and at the stage they belong to.
class ChallengeExchange {
  public:
    static constexpr double kNoAnswerMs = 15000;
    static constexpr double kAnswerMs = 7000;
    static constexpr double kConfirmationMs = 15000;

    // What ended an exchange; each has its own steps and words.
    enum class Reset {
        Cancel,
        NoAnswer,
        Decline,
        AnswerTime,
        Confirmation,
        RefusalReceived,
        MatchNotCreated,
        MatchNotJoined,
        UnexpectedStart,
    };

    explicit ChallengeExchange(RoomsScreen& screen);

    void AskForGame();
    void LobbyCancelRequest();
    void CancelRequestIfNoAnswer(const std::string& token);
    void Challenge(const platform::net::RoomMessage& m);
    void CancelAnswerTime(const std::string& token);
    void LobbyDeclineRequest();
    void LobbyAcceptRequest();
    void ReturnIfSomeError(const std::string& token);
    void ChallengeAnswer(const platform::net::RoomMessage& m);
    // The match hand-over's lobby message, and the hand-over after an accepted challenge.
    void StartMatch(const platform::net::RoomMessage& m);
    void OpenMultiGame();
    // Whether this side sent the open challenge.
    bool challenger() const { return challenger_; }
    void ChallengeReset(Reset trigger, const std::string& text = {});
    // Ends an open exchange without a word when the lobby connection is gone.
    void abandon();

    // A new challenge id: the local time to the second, a counter of this run and random hex digits.
    std::string newChallengeId();
    // The panel's medal frame for a rating.
    static int medalFrame(int rating);
    // How often an accepted challenge went on to the room creation.
    int handOvers() const { return handOvers_; }

    using Parts = std::array<int, 12>;
    // One side of the panel: 1 left (the challenger), 2 right.
    void showSide(int side, int avatar, int flag, int rating, const Parts& parts, const std::string& name);

  private:
    void showOwnSide(int side);
    void openPanel();
    bool open() const;
    bool multi() const;
    void attachPanelHandlers();

    RoomsScreen& screen_;
    bool challenger_ = false;
    int counter_ = 0;
    int handOvers_ = 0;
};

} // namespace online
