#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include <asio.hpp>
#include <nlohmann/json.hpp>

#include "service/KeyedBackoff.h"
#include "service/KeyedQuota.h"
#include "service/Storage.h"

namespace platform::net {
struct Packet;
}

namespace service {

class Mailer;
class Session;
class SocialVerifier;
struct ServiceContext;

// The account requests: registration, sign-in by name and password or by session token, social-network
// sign-in, password recovery and reset. Slow steps run off the logic thread (argon2id on the hashing
// pool; mail and the social check on the blocking pool); their results come back to the logic thread
// before anything is stored or answered. What costs is throttled: a few slow requests per connection, a
// bounded hash queue, back-off on failed sign-ins per name and address, quotas on registrations and
// recoveries per address and e-mail. A storage failure is answered `Internal`, once.
class AccountDesk {
  public:
    AccountDesk(ServiceContext& context, std::unique_ptr<Mailer> mailer,
                std::unique_ptr<SocialVerifier> social);
    ~AccountDesk();

    void handle(const std::shared_ptr<Session>& session, const platform::net::Packet& packet);
    // The live session of a token.
    std::optional<StoredSession> sessionOfToken(const std::string& token);
    // Forgets throttle entries that have run out.
    void prune();

  private:
    using Work = std::function<void()>;

    void registerUser(const std::shared_ptr<Session>& s, std::uint32_t id, const nlohmann::json& b);
    void signIn(const std::shared_ptr<Session>& s, std::uint32_t id, const nlohmann::json& b);
    void resume(const std::shared_ptr<Session>& s, std::uint32_t id, const nlohmann::json& b);
    void socialSignIn(const std::shared_ptr<Session>& s, std::uint32_t id, const nlohmann::json& b);
    void recover(const std::shared_ptr<Session>& s, std::uint32_t id, const nlohmann::json& b);
    void resetPassword(const std::shared_ptr<Session>& s, std::uint32_t id, const nlohmann::json& b);
    // Opens a session for the user on this connection and answers with its token.
    void grant(const std::shared_ptr<Session>& s, std::uint32_t id, const std::string& user);
    // Runs slow on the pool and then done on the logic thread, both only while the connection is open
    // (work of a closed connection is dropped before it runs). done is guarded: a throw is answered
    // Internal.
    void offload(asio::thread_pool& pool, const std::shared_ptr<Session>& s, std::uint32_t id,
                 std::function<std::function<void(const std::shared_ptr<Session>&)>()> slow);
    // Runs fn; when it throws (storage failed), logs and answers Internal.
    void guarded(const std::shared_ptr<Session>& s, std::uint32_t id, const Work& fn);
    bool hashQueueFull(const std::shared_ptr<Session>& s, std::uint32_t id);
    void mail(const std::string& to, const std::string& subject, const std::string& body);

    ServiceContext& context_;
    std::shared_ptr<Mailer> mailer_;
    std::shared_ptr<SocialVerifier> social_;
    std::string dummyHash_; // verified against for unknown names, so timing tells nothing
    std::size_t pendingHashes_ = 0;
    std::unordered_map<std::string, int> pendingHashesOf_; // by address
    std::shared_ptr<std::atomic<int>> pendingMails_ = std::make_shared<std::atomic<int>>(0);
    KeyedBackoff nameFailures_;
    KeyedBackoff addressFailures_;
    KeyedQuota hourly_{3600};
};

} // namespace service
