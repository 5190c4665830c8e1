#pragma once

// Names shared by the service and its client: packet kinds and error codes. Requests carry an id and
// are answered by "ok" or "err" with the same id; "msg" is a room message pushed by the service; "send"
// is a room message sent by a client on a room connection (no answer).
namespace platform::net::protocol {

// Account requests (no session needed).
inline constexpr const char* kRegister = "register";
inline constexpr const char* kSignIn = "signIn";
inline constexpr const char* kResume = "resume"; // sign-in with a session token
inline constexpr const char* kSocialSignIn = "socialSignIn";
inline constexpr const char* kRecover = "recover";
inline constexpr const char* kResetPassword = "resetPassword";
// Ends the session of the token it carries (no game id needed).
inline constexpr const char* kSignOut = "signOut";
// Requests of a signed-in connection.
inline constexpr const char* kLoad = "load";
inline constexpr const char* kLoadMyPlayer = "loadMyPlayer";
inline constexpr const char* kSave = "save";
inline constexpr const char* kListRooms = "listRooms";
// The result of a match against one of the computer opponents, booked on the player's own standing.
inline constexpr const char* kReportComputerMatch = "reportComputerMatch";
// The first request on a room connection (carries the session token).
inline constexpr const char* kCreateJoinRoom = "createJoinRoom";
inline constexpr const char* kJoinRoom = "joinRoom";
// Answers and pushes.
inline constexpr const char* kOk = "ok";
inline constexpr const char* kErr = "err";
inline constexpr const char* kMsg = "msg";
inline constexpr const char* kSend = "send";

namespace error {
inline constexpr const char* kProtocol = "Protocol";
inline constexpr const char* kRateLimited = "RateLimited";
inline constexpr const char* kUnknownGame = "UnknownGame";
inline constexpr const char* kInvalidName = "InvalidName";
inline constexpr const char* kInvalidPassword = "InvalidPassword";
inline constexpr const char* kInvalidEmail = "InvalidEmail";
inline constexpr const char* kNameTaken = "NameTaken";
inline constexpr const char* kWrongCredentials = "WrongCredentials";
inline constexpr const char* kSessionExpired = "SessionExpired";
inline constexpr const char* kNotSignedIn = "NotSignedIn";
inline constexpr const char* kAccessDenied = "AccessDenied";
inline constexpr const char* kNotFound = "NotFound";
inline constexpr const char* kRoomFull = "RoomFull";
inline constexpr const char* kJoinRefused = "JoinRefused";
inline constexpr const char* kInvalidJoinData = "InvalidJoinData";
inline constexpr const char* kSocialUnavailable = "SocialSignInUnavailable";
inline constexpr const char* kSocialRejected = "SocialTokenRejected";
inline constexpr const char* kInvalidToken = "InvalidToken";
inline constexpr const char* kTooLarge = "TooLarge";
inline constexpr const char* kInternal = "Internal";
inline constexpr const char* kConnectionLost = "ConnectionLost";
inline constexpr const char* kTimeout = "Timeout";
} // namespace error

} // namespace platform::net::protocol
