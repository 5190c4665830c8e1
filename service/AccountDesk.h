#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform::net {
struct Packet;
}

namespace service {

class Mailer;
class Session;
class SocialVerifier;
struct ServiceContext;

// The account requests: registration, sign-in by name and password or by session token, social-network
// sign-in, password recovery and reset. Slow steps (argon2id, mail, the social check) run on the pool;
// their results come back to the logic thread before anything is stored or answered.
class AccountDesk {
  public:
    AccountDesk(ServiceContext& context, std::unique_ptr<Mailer> mailer,
                std::unique_ptr<SocialVerifier> social);
    ~AccountDesk();

    void handle(const std::shared_ptr<Session>& session, const platform::net::Packet& packet);
    // The signed-in user of a session token, when the token is live.
    std::optional<std::string> userOfToken(const std::string& token);
    // Ends the session of the token carried and signs this connection out; needs no game id.
    void signOut(const std::shared_ptr<Session>& session, const platform::net::Packet& packet);
    // Sets a new password with a one-time reset code and ends every session of the account. done gets
    // an empty text on success, else the refusal's code. Runs on the logic thread, as does done.
    using ResetDone = std::function<void(const std::string& errorCode)>;
    void resetWithCode(const std::string& code, const std::string& password, ResetDone done);
    // Where the recovery mail's link points; set by the service once its reset page is up.
    void setResetLink(std::string base) { resetLink_ = std::move(base); }

  private:
    void registerUser(const std::shared_ptr<Session>& s, std::uint32_t id, const nlohmann::json& b);
    void signIn(const std::shared_ptr<Session>& s, std::uint32_t id, const nlohmann::json& b);
    void resume(const std::shared_ptr<Session>& s, std::uint32_t id, const nlohmann::json& b);
    void socialSignIn(const std::shared_ptr<Session>& s, std::uint32_t id, const nlohmann::json& b);
    void recover(const std::shared_ptr<Session>& s, std::uint32_t id, const nlohmann::json& b);
    void resetPassword(const std::shared_ptr<Session>& s, std::uint32_t id, const nlohmann::json& b);
    // Opens a session for the user on this connection and answers with its token.
    void grant(const std::shared_ptr<Session>& s, std::uint32_t id, const std::string& user);

    ServiceContext& context_;
    std::shared_ptr<Mailer> mailer_;
    std::shared_ptr<SocialVerifier> social_;
    std::string resetLink_; // empty: the mail carries the bare code
    std::string dummyHash_; // verified against for unknown names, so timing tells nothing
};

} // namespace service
