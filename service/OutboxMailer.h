#pragma once

#include <atomic>
#include <string>

#include "service/Mailer.h"

namespace service {

// Writes each mail as a file into the outbox folder, for a machine without a reachable mail server (and
// for tests, which read the recovery link from there). Files are readable by the owner only.
class OutboxMailer final : public Mailer {
  public:
    OutboxMailer(std::string folder, std::string from);
    bool send(const std::string& to, const std::string& subject, const std::string& body) override;
    const std::string& folder() const { return folder_; }

  private:
    std::string folder_;
    std::string from_;
    std::atomic<unsigned> counter_{0};
};

} // namespace service
