#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/net/ClientSettings.h"
#include "platform/net/DatabaseObject.h"
#include "platform/net/RoomListing.h"
#include "platform/net/ServiceError.h"

namespace platform {
class EventLoop;
}

namespace platform::net {

class ClientChannel;
class ClientRuntime;
class RoomConnection;

// The client of our multiplayer service, as the online screens use it: the account calls (each
// answering with this client, signed in, or an error), the database calls, and the rooms. Every answer
// is delivered later on the app's event loop, never inside the call; each call gets exactly one of its
// two callbacks. The network work runs on the client's own thread. Used on the app's thread only.
class ServiceClient {
  public:
    using ErrorFn = std::function<void(const ServiceError&)>;
    using ClientFn = std::function<void(ServiceClient&)>;
    using ObjectFn = std::function<void(DatabaseObject)>;
    using RoomsFn = std::function<void(std::vector<RoomListing>)>;
    using ConnectionFn = std::function<void(std::shared_ptr<RoomConnection>)>;
    using TextMap = std::map<std::string, std::string>;

    ServiceClient(EventLoop& loop, ClientSettings settings);
    ~ServiceClient();
    ServiceClient(const ServiceClient&) = delete;
    ServiceClient& operator=(const ServiceClient&) = delete;

    // Accounts.
    void registerUser(const std::string& gameId, const std::string& name, const std::string& password,
                      const std::string& email, ClientFn onSuccess, ErrorFn onError);
    void signIn(const std::string& gameId, const std::string& name, const std::string& password,
                ClientFn onSuccess, ErrorFn onError);
    // Sign-in with a session token kept from an earlier sign-in.
    void signInWithToken(const std::string& gameId, const std::string& token, ClientFn onSuccess,
                         ErrorFn onError);
    void signInSocial(const std::string& gameId, const std::string& socialToken, ClientFn onSuccess,
                      ErrorFn onError);
    void recoverPassword(const std::string& gameId, const std::string& email, std::function<void()> onSuccess,
                         ErrorFn onError);
    void resetPassword(const std::string& gameId, const std::string& resetCode,
                       const std::string& newPassword, std::function<void()> onSuccess, ErrorFn onError);

    // Ends the session on the service and forgets the user id and the token at once; done (optional)
    // runs once the service has answered or the call failed, never inside the call.
    void signOut(std::function<void()> done = {});

    bool signedIn() const { return !userId_.empty(); }
    const std::string& userId() const { return userId_; }
    // The session token (for protected storage); empty before sign-in.
    const std::string& sessionToken() const { return token_; }

    // Database.
    void load(const std::string& table, const std::string& key, ObjectFn onSuccess, ErrorFn onError);
    void loadMyPlayerObject(ObjectFn onSuccess, ErrorFn onError);
    // Not awaited by the game; the callbacks are optional.
    void save(const DatabaseObject& object, std::function<void()> onSuccess = {}, ErrorFn onError = {});

    // The result of a match against computer opponent `opponent` (0-9): outcome 1 won, -1 lost, 0 a draw.
    // The service books the change by its own rule and answers the new rating and the change; a win too
    // soon after the last booked match is refused (RateLimited) and books nothing.
    using RatingFn = std::function<void(int rating, int change)>;
    void reportComputerMatch(int opponent, int outcome, RatingFn onSuccess, ErrorFn onError);

    // Rooms.
    void listRooms(const std::string& type, const TextMap& criteria, int limit, int offset, RoomsFn onSuccess,
                   ErrorFn onError);
    void createJoinRoom(const std::string& roomId, const std::string& type, bool visible,
                        const TextMap& roomData, const TextMap& joinData, ConnectionFn onSuccess,
                        ErrorFn onError);
    void joinRoom(const std::string& roomId, const TextMap& joinData, ConnectionFn onSuccess,
                  ErrorFn onError);

    // Refusals not tied to a call (rate limit, a broken request) on the main connection.
    void setErrorHandler(ErrorFn handler) { errorHandler_ = std::move(handler); }

  private:
    using Answer = std::function<void(nlohmann::json)>;
    void call(const char* kind, nlohmann::json body, Answer onAnswer, ErrorFn onError);
    void accountCall(const char* kind, nlohmann::json body, ClientFn onSuccess, ErrorFn onError);
    void roomCall(const char* kind, nlohmann::json body, const std::string& roomId, ConnectionFn onSuccess,
                  ErrorFn onError);

    EventLoop& loop_;
    std::shared_ptr<ClientRuntime> runtime_;
    std::shared_ptr<ClientChannel> main_; // touched on the network thread only
    std::shared_ptr<bool> alive_;
    std::string userId_;
    std::string token_;
    std::string gameId_; // of the last account call, for resuming the session
    ErrorFn errorHandler_;
};

} // namespace platform::net
