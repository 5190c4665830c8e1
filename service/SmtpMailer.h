#pragma once

#include <cstdint>
#include <string>

#include "service/Mailer.h"

namespace service {

// Hands mail to an SMTP relay (plain SMTP, no authentication: a relay the operator runs for this host).
class SmtpMailer final : public Mailer {
  public:
    SmtpMailer(std::string host, std::uint16_t port, std::string from);
    bool send(const std::string& to, const std::string& subject, const std::string& body) override;

    // "host:port" into its parts; false when malformed.
    static bool parseRelay(const std::string& relay, std::string& host, std::uint16_t& port);

  private:
    std::string host_;
    std::uint16_t port_;
    std::string from_;
};

} // namespace service
