#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace platform::net {

// One room of a room list: its id, type, room data (a map of texts) and how many users are in it.
struct RoomListing {
    std::string id;
    std::string type;
    nlohmann::json roomData = nlohmann::json::object();
    int onlineUsers = 0;
};

} // namespace platform::net
