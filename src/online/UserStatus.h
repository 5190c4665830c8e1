#pragma once

#include <string>

namespace online {

// A lobby user's status as the lobby messages carry it (decimal text). Only a Ready user can be
// challenged; Chat is never sent by this client and shows like Initializing, as does any unknown code.
enum class UserStatus {
    Leaving = -1,
    Initializing = 0,
    Ready = 1,
    Request = 2,
    Busy = 3,
    Chat = 4,
};

inline int code(UserStatus s) {
    return static_cast<int>(s);
}

// The status list's icon clip for a received code.
inline std::string statusIcon(int status) {
    return status >= 1 && status <= 3 ? "Status" + std::to_string(status) : "Status0";
}

} // namespace online
