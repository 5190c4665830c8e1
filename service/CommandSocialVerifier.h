#pragma once

#include <string>

#include "service/SocialVerifier.h"

namespace service {

// Asks a program the operator configures: it gets the token on standard input (never on its command
// line, where other users could read it), and a valid token makes it exit 0 after printing one line,
// "<social id> <user name>". Anything else, or no answer within the time limit, refuses the token.
class CommandSocialVerifier final : public SocialVerifier {
  public:
    explicit CommandSocialVerifier(std::string program, int timeoutMs = 10000);
    std::optional<Identity> verify(const std::string& token) override;

  private:
    std::string program_;
    int timeoutMs_;
};

} // namespace service
