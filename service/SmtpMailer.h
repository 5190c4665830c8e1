#pragma once

#include <cstdint>
#include <string>

#include "service/Mailer.h"

namespace service {

// Hands mail to an SMTP relay through libcurl: connect and total time-outs, STARTTLS (required once a
// login is set, so the password never crosses the wire in the clear), and a login from the settings.
// Runs on the blocking pool, so a silent relay holds up nothing but mail.
class SmtpMailer final : public Mailer {
  public:
    struct Options {
        std::string host;
        std::uint16_t port = 25;
        std::string from;
        std::string user; // empty: no login
        std::string password;
        bool startTls = true;
        int connectTimeoutSeconds = 10;
        int timeoutSeconds = 30;
    };

    explicit SmtpMailer(Options options);
    bool send(const std::string& to, const std::string& subject, const std::string& body) override;

    // "host:port" into its parts; false when malformed.
    static bool parseRelay(const std::string& relay, std::string& host, std::uint16_t& port);
    // The message as sent: headers, a blank line, the body with CRLF line ends.
    static std::string message(const std::string& from, const std::string& to, const std::string& subject,
                               const std::string& body);

  private:
    Options options_;
};

} // namespace service
