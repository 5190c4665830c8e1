#pragma once

#include <array>
#include <memory>
#include <string>

#include <asio.hpp>

#include "service/MatchReferee.h"
#include "service/Room.h"

namespace service {

class ChallengeBook;
struct ServiceContext;

// The "Match" room of one accepted challenge: admits only the challenger (place 0) and the challenged
// user (place 1); once both are in, sends the room info and two freshly shuffled decks; on the joiner's
// "Start" runs the count-down once; relays commands (only with the sender's own place) and chat to both
// in one order; referees "Winner" with rating changes from the service's own ratings; and calls the
// match off ("CancelMatch") or gives it to the one who stayed ("PlayerLeftMatch") when someone leaves.
class MatchRoom final : public Room {
  public:
    MatchRoom(ServiceContext& context, ChallengeBook& challenges, std::string id, bool visible,
              nlohmann::json roomData, std::array<std::string, 2> players);
    ~MatchRoom() override;

    // Arms the time-out for the invited player; call once the room is owned by a shared_ptr.
    void open();

    std::size_t userCount() const override;
    std::optional<platform::net::ServiceError> admit(const std::string& user, const nlohmann::json& joinData,
                                                     JoinData& parsed) override;
    void join(const std::shared_ptr<Session>& session, const JoinData& data) override;
    void message(const std::shared_ptr<Session>& session, const platform::net::RoomMessage& m) override;
    void leave(const std::shared_ptr<Session>& session) override;

    // A deck string: the 52 card numbers in a uniformly random order, each followed by "|".
    static std::string shuffledDeck();

    static constexpr std::size_t kMaxChatLength = 500;
    static constexpr std::size_t kMaxCardsLength = 256;

  private:
    enum class State { Waiting, Countdown, Running, Finished, Cancelled };
    struct Seat {
        std::string user;
        std::shared_ptr<Session> session;
    };

    int placeOf(const std::shared_ptr<Session>& session) const;
    void broadcast(const platform::net::RoomMessage& m);
    void countdownStep(std::size_t step);
    void onWinner(int place, const platform::net::RoomMessage& m);
    void decide(int winner);
    void cancel();
    platform::net::RoomMessage verdictMessage() const;
    template <class F> void after(asio::steady_timer& timer, int ms, F&& f);

    ServiceContext& context_;
    ChallengeBook& challenges_;
    std::array<Seat, 2> seats_;
    State state_ = State::Waiting;
    bool infoSent_ = false;
    MatchReferee referee_;
    int winner_ = MatchReferee::kUndecided;
    std::array<int, 2> changes_{0, 0};
    asio::steady_timer stageTimer_;  // the invited player's time-out, then the count-down
    asio::steady_timer winnerTimer_; // the wait for the second "Winner"
};

} // namespace service
