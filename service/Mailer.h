#pragma once

#include <string>

namespace service {

// Delivers one plain-text mail. Runs on the worker pool, never on the logic thread.
class Mailer {
  public:
    virtual ~Mailer() = default;
    // False when the mail could not be delivered.
    virtual bool send(const std::string& to, const std::string& subject, const std::string& body) = 0;
};

} // namespace service
