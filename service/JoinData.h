#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace service {

// The join data of a lobby or match room, checked: a map of short texts with the player's name (which
// must be the signed-in user), flag, rating, avatar and twelve part values, plus the status (lobby) or
// the registration number (match). The rating a room shows is the service's own, not this one.
struct JoinData {
    std::string name;
    int flag = 1;
    int avatar = 1;
    std::array<int, 12> parts{};
    int status = 0;
    std::int64_t registerId = 0;

    enum class Kind { Lobby, Match };
    // Nullopt with a reason for anything malformed.
    static std::optional<JoinData> parse(const nlohmann::json& j, Kind kind, std::string& why);
};

} // namespace service
