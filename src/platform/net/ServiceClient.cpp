/*
 * Turns account, database and room requests into packets for the network thread and brings the
 * answers back to the app's event loop. Account and database requests go through call(), which
 * shares one main channel, opens it on demand and resumes the session on a new one. Room joins go
 * through roomCall(), which gives each join its own channel and hands it to a RoomConnection on
 * success. The user id, token and game id stay on the app's thread and are copied into the work
 * posted to the network. A shared alive flag, cleared by the destructor, stops late answers from
 * reaching a client that is gone.
 */
#include "platform/net/ServiceClient.h"

#include <future>

#include <asio.hpp>

#include "platform/EventLoop.h"
#include "platform/net/ClientChannel.h"
#include "platform/net/ClientRuntime.h"
#include "platform/net/Protocol.h"
#include "platform/net/RoomConnection.h"

namespace platform::net {

namespace proto = protocol;

namespace {

nlohmann::json toJson(const ServiceClient::TextMap& m) {
    // Made an object explicitly, because a default json is null and an empty map would then be
    // sent as null instead of {}.
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : m)
        j[k] = v;
    return j;
}

// A missing table or key reads as an empty text, and data that is no object leaves the default of
// DatabaseObject in place.
DatabaseObject objectOf(const nlohmann::json& body) {
    DatabaseObject o;
    o.table = body.value("table", std::string());
    o.key = body.value("key", std::string());
    if (const auto d = body.find("data"); d != body.end() && d->is_object())
        o.data = *d;
    return o;
}

} // namespace

ServiceClient::ServiceClient(EventLoop& loop, ClientSettings settings)
    : loop_(loop), runtime_(std::make_shared<ClientRuntime>(std::move(settings))),
      alive_(std::make_shared<bool>(true)) {}

// The alive flag is cleared first, so answers already queued on the loop are dropped when their
// turn comes.
ServiceClient::~ServiceClient() {
    *alive_ = false;
    // The main channel belongs to the network thread; close it there before the runtime may go.
    std::promise<void> done;
    auto future = done.get_future();
    asio::post(runtime_->io(), [this, &done] {
        if (main_)
            main_->close();
        main_.reset();
        done.set_value();
    });
    // The posted handler uses this object and the local promise, so both must stay until it has
    // run. It needs the network thread to be running, and this must not be called on that thread,
    // or the wait would never end.
    future.wait();
}

// The result crosses threads twice: the request is posted to the network thread, and its outcome
// is posted back to the loop, where one of the two callbacks runs. The kind is kept as a bare
// pointer until the request is sent, so pass a constant, not a temporary text.
void ServiceClient::call(const char* kind, nlohmann::json body, Answer onAnswer, ErrorFn onError) {
    // Copies of the shared flag outlive the client, so a late closure can test it without touching
    // the client itself.
    auto alive = alive_;
    EventLoop* loop = &loop_;
    auto result = [alive, loop, onAnswer = std::move(onAnswer), onError = std::move(onError)](
                      std::optional<nlohmann::json> answer, std::optional<ServiceError> error) mutable {
        loop->post([alive, onAnswer = std::move(onAnswer), onError = std::move(onError),
                    answer = std::move(answer), error = std::move(error)]() mutable {
            // Tested on the loop, right before the callbacks, because the client may have been
            // destroyed while this closure waited in the queue.
            if (!*alive)
                return;
            if (answer) {
                if (onAnswer)
                    onAnswer(std::move(*answer));
            } else if (onError) {
                onError(error.value_or(ServiceError{proto::error::kInternal, "no answer"}));
            }
        });
    };
    // The token and game id are copied here, on the app's thread, because the network thread must
    // not read the members while a sign-in or sign-out changes them.
    asio::post(runtime_->io(), [this, kind, body = std::move(body), result = std::move(result),
                                token = token_, gameId = gameId_, alive, loop]() mutable {
        // Only the network thread looks at main_, so it alone decides whether the channel must be
        // made anew; after a lost connection the next call does so.
        if (!main_ || main_->closed()) {
            // A new connection; a signed-in client resumes its session on it first.
            main_ = std::make_shared<ClientChannel>(*runtime_);
            // The handler is looked up when the error arrives on the loop, so one set after the
            // connection was made is used too.
            main_->onError = [alive, loop, this](const ServiceError& e) {
                loop->post([alive, this, e] {
                    if (*alive && errorHandler_)
                        errorHandler_(e);
                });
            };
            // The resume goes out ahead of the actual request, and its answer is ignored: if it
            // fails, the caller learns of it only through the answer to the request itself.
            if (!token.empty())
                main_->request(Packet{proto::kResume, 0, {{"gameId", gameId}, {"token", token}}},
                               [](std::optional<nlohmann::json>, std::optional<ServiceError>) {});
        }
        main_->request(Packet{kind, 0, std::move(body)}, std::move(result));
    });
}

// Shared by the calls that start a session. The game id is stored at once, even if the call then
// fails, while the user id and token change only on success, so a failed sign-in keeps an earlier
// session's values.
void ServiceClient::accountCall(const char* kind, nlohmann::json body, ClientFn onSuccess, ErrorFn onError) {
    gameId_ = body.value("gameId", std::string());
    call(
        kind, std::move(body),
        [this, onSuccess = std::move(onSuccess)](nlohmann::json answer) {
            // Stored before onSuccess runs, so the callback already sees the new session. Using
            // this is allowed here because call() drops the answer once the client is gone.
            userId_ = answer.value("userId", std::string());
            token_ = answer.value("token", std::string());
            if (onSuccess)
                onSuccess(*this);
        },
        std::move(onError));
}

void ServiceClient::registerUser(const std::string& gameId, const std::string& name,
                                 const std::string& password, const std::string& email, ClientFn onSuccess,
                                 ErrorFn onError) {
    accountCall(proto::kRegister,
                {{"gameId", gameId}, {"name", name}, {"password", password}, {"email", email}},
                std::move(onSuccess), std::move(onError));
}

void ServiceClient::signIn(const std::string& gameId, const std::string& name, const std::string& password,
                           ClientFn onSuccess, ErrorFn onError) {
    accountCall(proto::kSignIn, {{"gameId", gameId}, {"name", name}, {"password", password}},
                std::move(onSuccess), std::move(onError));
}

// Sends the same kind of packet as the automatic resume in call(), but here the answer is kept and
// fills in the user id and token.
void ServiceClient::signInWithToken(const std::string& gameId, const std::string& token, ClientFn onSuccess,
                                    ErrorFn onError) {
    accountCall(proto::kResume, {{"gameId", gameId}, {"token", token}}, std::move(onSuccess),
                std::move(onError));
}

void ServiceClient::signInSocial(const std::string& gameId, const std::string& socialToken,
                                 ClientFn onSuccess, ErrorFn onError) {
    accountCall(proto::kSocialSignIn, {{"gameId", gameId}, {"token", socialToken}}, std::move(onSuccess),
                std::move(onError));
}

// Goes through call() rather than accountCall(), so the stored session and game id stay as they
// are.
void ServiceClient::recoverPassword(const std::string& gameId, const std::string& email,
                                    std::function<void()> onSuccess, ErrorFn onError) {
    call(
        proto::kRecover, {{"gameId", gameId}, {"email", email}},
        [onSuccess = std::move(onSuccess)](nlohmann::json) {
            if (onSuccess)
                onSuccess();
        },
        std::move(onError));
}

// The reset code travels as "resetToken". Success does not sign the user in: no user id or token
// is taken from the answer.
void ServiceClient::resetPassword(const std::string& gameId, const std::string& resetCode,
                                  const std::string& newPassword, std::function<void()> onSuccess,
                                  ErrorFn onError) {
    call(
        proto::kResetPassword, {{"gameId", gameId}, {"resetToken", resetCode}, {"password", newPassword}},
        [onSuccess = std::move(onSuccess)](nlohmann::json) {
            if (onSuccess)
                onSuccess();
        },
        std::move(onError));
}

void ServiceClient::signOut(std::function<void()> done) {
    // The token is taken out before call() copies the member, so a connection opened just for this
    // request does not resume the session first; the request carries the token in its body
    // instead.
    const std::string token = std::move(token_);
    token_.clear();
    userId_.clear();
    // Both callbacks below need the same function, and it can be moved into only one of them, so
    // they share it. Failure also counts as done, since the local session is already forgotten.
    auto finish = std::make_shared<std::function<void()>>(std::move(done));
    call(
        proto::kSignOut, {{"token", token}},
        [finish](nlohmann::json) {
            if (*finish)
                (*finish)();
        },
        [finish](const ServiceError&) {
            if (*finish)
                (*finish)();
        });
}

void ServiceClient::load(const std::string& table, const std::string& key, ObjectFn onSuccess,
                         ErrorFn onError) {
    call(
        proto::kLoad, {{"table", table}, {"key", key}},
        [onSuccess = std::move(onSuccess)](nlohmann::json answer) {
            if (onSuccess)
                onSuccess(objectOf(answer));
        },
        std::move(onError));
}

// The body names no player, so the service can tell whose object is meant only from the session on
// the main connection.
void ServiceClient::loadMyPlayerObject(ObjectFn onSuccess, ErrorFn onError) {
    call(
        proto::kLoadMyPlayer, nlohmann::json::object(),
        [onSuccess = std::move(onSuccess)](nlohmann::json answer) {
            if (onSuccess)
                onSuccess(objectOf(answer));
        },
        std::move(onError));
}

void ServiceClient::save(const DatabaseObject& object, std::function<void()> onSuccess, ErrorFn onError) {
    // The object is copied into the body now, so later changes by the caller do not reach this
    // save.
    call(
        proto::kSave, {{"table", object.table}, {"key", object.key}, {"data", object.data}},
        [onSuccess = std::move(onSuccess)](nlohmann::json) {
            if (onSuccess)
                onSuccess();
        },
        std::move(onError));
}

void ServiceClient::reportComputerMatch(int opponent, int outcome, RatingFn onSuccess, ErrorFn onError) {
    call(
        proto::kReportComputerMatch, {{"opponent", opponent}, {"outcome", outcome}},
        [onSuccess = std::move(onSuccess), onError](nlohmann::json b) {
            const auto rating = b.find("rating");
            const auto change = b.find("change");
            // Both fields must be JSON integers: a rating of 1512.0 or a missing change keeps
            // onSuccess from running.
            if (rating == b.end() || change == b.end() || !rating->is_number_integer() ||
                !change->is_number_integer()) {
                if (onError)
                    onError(ServiceError{proto::error::kProtocol, "the answer holds no rating"});
                return;
            }
            if (onSuccess)
                onSuccess(rating->get<int>(), change->get<int>());
        },
        std::move(onError));
}

void ServiceClient::listRooms(const std::string& type, const TextMap& criteria, int limit, int offset,
                              RoomsFn onSuccess, ErrorFn onError) {
    call(
        proto::kListRooms,
        {{"type", type},
         {"criteria", toJson(criteria)},
         {"limit", std::max(0, limit)},
         {"offset", std::max(0, offset)}},
        [onSuccess = std::move(onSuccess)](nlohmann::json answer) {
            // An answer without a "rooms" array still counts as success and gives an empty list.
            std::vector<RoomListing> rooms;
            if (const auto r = answer.find("rooms"); r != answer.end() && r->is_array())
                for (const auto& e : *r) {
                    // One odd entry is skipped instead of failing the list; value() below would
                    // throw on anything but an object.
                    if (!e.is_object())
                        continue;
                    RoomListing l;
                    l.id = e.value("id", std::string());
                    l.type = e.value("type", std::string());
                    if (const auto d = e.find("roomData"); d != e.end() && d->is_object())
                        l.roomData = *d;
                    l.onlineUsers = e.value("onlineUsers", 0);
                    rooms.push_back(std::move(l));
                }
            if (onSuccess)
                onSuccess(std::move(rooms));
        },
        std::move(onError));
}

// Joins a room on a channel of its own. The main channel's session does not apply there, so the
// token goes into the body, read here on the app's thread.
void ServiceClient::roomCall(const char* kind, nlohmann::json body, const std::string& roomId,
                             ConnectionFn onSuccess, ErrorFn onError) {
    body["token"] = token_;
    auto alive = alive_;
    EventLoop* loop = &loop_;
    // Network-side closures hold the runtime weakly: its last owner must be on the app's thread.
    std::weak_ptr<ClientRuntime> weakRuntime = runtime_;
    ClientRuntime* rt = runtime_.get();
    asio::post(runtime_->io(), [kind, body = std::move(body), roomId, alive, loop, rt, weakRuntime,
                                onSuccess = std::move(onSuccess), onError = std::move(onError)]() mutable {
        auto channel = std::make_shared<ClientChannel>(*rt);
        // The connection object is made on the app's thread when the join succeeds; until then pushes
        // wait in order behind the success on the loop.
        auto holder = std::make_shared<std::weak_ptr<RoomConnection>>();
        // Parsed on the network thread and delivered on the loop; a push that is no valid message
        // is dropped. The holder is a shared box around a weak reference, so these closures see
        // the connection once it is made but do not keep it alive.
        channel->onPush = [loop, holder](Packet&& p) {
            auto m = RoomMessage::fromJson(p.body);
            if (!m)
                return;
            loop->post([holder, m = std::move(*m)] {
                if (auto c = holder->lock())
                    c->deliver(m);
            });
        };
        channel->onClosed = [loop, holder] {
            loop->post([holder] {
                if (auto c = holder->lock())
                    c->lost();
            });
        };
        // The request's result holds the channel until the join is answered; then the connection does.
        channel->request(Packet{kind, 0, std::move(body)}, [loop, alive, weakRuntime, holder, channel, roomId,
                                                            onSuccess = std::move(onSuccess),
                                                            onError = std::move(onError)](
                                                               std::optional<nlohmann::json> answer,
                                                               std::optional<ServiceError> error) mutable {
            // This copy keeps the channel alive on its way to the loop, after the request has let
            // go of its result.
            auto channelRef = channel;
            loop->post([loop, alive, weakRuntime, holder, channelRef, roomId, answer = std::move(answer),
                        error = std::move(error), onSuccess = std::move(onSuccess),
                        onError = std::move(onError)]() mutable {
                // Held for the rest of this closure. If the runtime is already gone, neither
                // callback runs.
                auto runtime = weakRuntime.lock();
                if (!runtime)
                    return;
                if (answer && channelRef) {
                    auto connection = std::make_shared<RoomConnection>(*loop, runtime, channelRef, roomId);
                    *holder = connection;
                    // Without an owner (the app is gone) the connection closes itself.
                    if (*alive && onSuccess)
                        onSuccess(connection);
                    return;
                }
                if (channelRef) {
                    // Closing belongs on the network thread; the captured reference keeps the
                    // channel until that has happened.
                    asio::post(runtime->io(), [channelRef] { channelRef->close(); });
                }
                if (*alive && onError)
                    onError(error.value_or(
                        ServiceError{proto::error::kConnectionLost, "the connection was closed"}));
            });
        });
    });
}

void ServiceClient::createJoinRoom(const std::string& roomId, const std::string& type, bool visible,
                                   const TextMap& roomData, const TextMap& joinData, ConnectionFn onSuccess,
                                   ErrorFn onError) {
    // The room id is passed twice: in the body for the service, and beside it for the
    // RoomConnection made on success.
    roomCall(proto::kCreateJoinRoom,
             {{"id", roomId},
              {"type", type},
              {"visible", visible},
              {"roomData", toJson(roomData)},
              {"joinData", toJson(joinData)}},
             roomId, std::move(onSuccess), std::move(onError));
}

void ServiceClient::joinRoom(const std::string& roomId, const TextMap& joinData, ConnectionFn onSuccess,
                             ErrorFn onError) {
    roomCall(proto::kJoinRoom, {{"id", roomId}, {"joinData", toJson(joinData)}}, roomId, std::move(onSuccess),
             std::move(onError));
}

} // namespace platform::net
