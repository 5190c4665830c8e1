#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/net/RoomMessage.h"
#include "platform/net/ServiceError.h"
#include "service/JoinData.h"

namespace service {

class Session;

// A room on the service: its id, type, listed flag and room data, and the logic that admits users and
// decides what each message does. Rooms live on the logic thread; the room desk owns them.
class Room : public std::enable_shared_from_this<Room> {
  public:
    Room(std::string id, std::string type, bool visible, nlohmann::json roomData)
        : id_(std::move(id)), type_(std::move(type)), visible_(visible), roomData_(std::move(roomData)) {}
    virtual ~Room() = default;

    const std::string& id() const { return id_; }
    const std::string& type() const { return type_; }
    bool visible() const { return visible_; }
    const nlohmann::json& roomData() const { return roomData_; }
    // The user who made the room (empty for the service's own rooms).
    const std::string& creator() const { return creator_; }
    void setCreator(std::string user) { creator_ = std::move(user); }

    virtual std::size_t userCount() const = 0;
    // Whether this user may join with this join data; fills parsed on success.
    virtual std::optional<platform::net::ServiceError>
    admit(const std::string& user, const nlohmann::json& joinData, JoinData& parsed) = 0;
    // Called after the join's answer has gone out, so the joiner's handlers see everything that follows.
    virtual void join(const std::shared_ptr<Session>& session, const JoinData& data) = 0;
    virtual void message(const std::shared_ptr<Session>& session, const platform::net::RoomMessage& m) = 0;
    virtual void leave(const std::shared_ptr<Session>& session) = 0;
    // True once the room can be forgotten.
    virtual bool disposable() const { return userCount() == 0; }

    // The frame of a pushed room message, encoded once for every receiver.
    static std::shared_ptr<const std::string> frameOf(const platform::net::RoomMessage& m);

  private:
    std::string id_;
    std::string type_;
    bool visible_;
    nlohmann::json roomData_;
    std::string creator_;
};

} // namespace service
