/*
 * Turns the callback-driven room calls of the client into plain state that a test can poll. A test
 * calls createJoin or join, pumps its loop until answered() holds, then looks at the connection or
 * the error, and later at the messages and the lost flag. The callbacks keep a pointer to the
 * recorder, so it must neither move nor be destroyed while the client or the connection can still
 * call them.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/RoomConnection.h"
#include "platform/net/ServiceClient.h"

// Joins a room and records every message it receives, in order, and whether the connection was lost.
class RoomRecorder {
  public:
    using TextMap = platform::net::ServiceClient::TextMap;

    static TextMap lobbyJoinData(const std::string& name, const std::string& status = "0") {
        TextMap m{
            {"name", name}, {"Flag", "7"}, {"Rating", "1000"}, {"Avatar", "1"}, {"CurrentStatus", status}};
        // Gives every numbered key its own value, so Avatar3 becomes "3". The plain Avatar key set
        // above is not touched.
        for (int k = 1; k <= 12; ++k)
            m["Avatar" + std::to_string(k)] = std::to_string(k);
        return m;
    }
    // Same data as for a lobby, except that the status is dropped and a register number is added.
    static TextMap matchJoinData(const std::string& name) {
        TextMap m = lobbyJoinData(name);
        m.erase("CurrentStatus");
        m["RegisterId"] = "1";
        return m;
    }

    void createJoin(platform::net::ServiceClient& client, const std::string& id, const std::string& type,
                    const TextMap& roomData, const TextMap& joinData) {
        client.createJoinRoom(
            id, type, true, roomData, joinData,
            [this](std::shared_ptr<platform::net::RoomConnection> c) { attach(c); },
            [this](const platform::net::ServiceError& e) { error = e; });
    }
    void join(platform::net::ServiceClient& client, const std::string& id, const TextMap& joinData) {
        client.joinRoom(
            id, joinData, [this](std::shared_ptr<platform::net::RoomConnection> c) { attach(c); },
            [this](const platform::net::ServiceError& e) { error = e; });
    }
    // Relies on a failure carrying a non-empty code. Neither field is reset by a new join, so use
    // a fresh recorder for each join you wait on.
    bool answered() const { return connection != nullptr || !error.code.empty(); }

    std::vector<platform::net::RoomMessage> of(const std::string& type) const {
        std::vector<platform::net::RoomMessage> out;
        for (const auto& m : messages)
            if (m.type() == type)
                out.push_back(m);
        return out;
    }
    std::size_t count(const std::string& type) const { return of(type).size(); }

    std::shared_ptr<platform::net::RoomConnection> connection;
    platform::net::ServiceError error;
    std::vector<platform::net::RoomMessage> messages;
    bool lost = false;

  private:
    void attach(std::shared_ptr<platform::net::RoomConnection> c) {
        connection = std::move(c);
        // The handler stores messages of any type in order of arrival, and of() picks out one type
        // afterwards by exact match.
        connection->addMessageHandler("*",
                                      [this](const platform::net::RoomMessage& m) { messages.push_back(m); });
        connection->addDisconnectHandler([this] { lost = true; });
    }
};
