#pragma once

#include <optional>
#include <string>

namespace service {

// Checks a social-network sign-in token. Runs on the worker pool.
class SocialVerifier {
  public:
    struct Identity {
        std::string socialId; // the network's stable id of the person
        std::string name;     // the user id to give a new account
    };
    virtual ~SocialVerifier() = default;
    // The identity behind a valid token; nullopt when the token is refused.
    virtual std::optional<Identity> verify(const std::string& token) = 0;
};

} // namespace service
