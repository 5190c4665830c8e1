#pragma once

#include "platform/net/DatabaseObject.h"

namespace platform {
class Clip;
class TextField;
} // namespace platform

namespace online {

// What the sign-in road keeps beyond the plain online fields: the loaded registration counter and the
// player's own record (read and changed by every later online screen), the shared message line, and the
// sign-in generation that every answer and delayed step of the road must still find unchanged.
struct AccountState {
    platform::net::DatabaseObject RegisteredUsersObject;
    platform::net::DatabaseObject PlayerObject;
    bool HasPlayerObject = false;
    // The message line of the sign-in and lobby-choice screens; made by the sign-in screen.
    platform::TextField* OnlyTextMessageField = nullptr;
    // The frame that lies just above the message line wherever the line is shown.
    platform::Clip* OnlyTextMessageMask = nullptr;
    // Raised on every entry into the sign-in screen and on leaving it.
    int SignInGeneration = 0;
};

} // namespace online
