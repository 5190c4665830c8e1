#pragma once

#include <memory>
#include <string>
#include <vector>

#include "service/Audience.h"
#include "service/Room.h"

namespace service {

class ChallengeBook;
class Storage;
struct ServiceContext;

// The "Lobby" room: announces joins and leaves, relays status, chat and rating to everyone in one
// order (the sender's echo included, the sender named as the service knows it), and passes challenges,
// their answers and the match start only between the two users of a pending challenge.
class LobbyRoom final : public Room {
  public:
    LobbyRoom(ServiceContext& context, ChallengeBook& challenges, std::string id, bool visible,
              nlohmann::json roomData);

    std::size_t userCount() const override { return members_.size(); }
    std::optional<platform::net::ServiceError> admit(const std::string& user, const nlohmann::json& joinData,
                                                     JoinData& parsed) override;
    void join(const std::shared_ptr<Session>& session, const JoinData& data) override;
    void message(const std::shared_ptr<Session>& session, const platform::net::RoomMessage& m) override;
    void leave(const std::shared_ptr<Session>& session) override;
    // The service's lobby rooms stay when empty.
    bool disposable() const override { return false; }

    static constexpr std::size_t kMaxChatLength = 500;

  private:
    struct Member {
        std::shared_ptr<Session> session;
        JoinData data;
        int rating = 1000;
    };

    Member* find(const std::string& user);
    Member* memberOf(const std::shared_ptr<Session>& session);
    void broadcast(const platform::net::RoomMessage& m);
    void sendTo(Member& to, const platform::net::RoomMessage& m);
    platform::net::RoomMessage announcement(const Member& m) const;
    void onChallenge(Member& from, const platform::net::RoomMessage& m);
    void onChallengeAnswer(Member& from, const platform::net::RoomMessage& m);
    void onStartMatch(Member& from, const platform::net::RoomMessage& m);

    ServiceContext& context_;
    ChallengeBook& challenges_;
    std::vector<Member> members_; // in join order
    Audience audience_;           // the members' connections, for what goes to everyone
};

} // namespace service
