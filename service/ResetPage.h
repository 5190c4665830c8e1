#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace service {

class AccountDesk;
struct ServiceContext;

// The small web page behind the recovery mail's link: it takes a new password twice and spends the
// mail's one-time code through the account desk. It serves HTTPS when the service has a certificate,
// else plain HTTP bound to loopback only. It sets no cookie, echoes nothing unescaped and keeps no
// state; each request is handed to the logic thread and answered when that thread is done.
class ResetPage {
  public:
    ResetPage(ServiceContext& context, AccountDesk& accounts);
    ~ResetPage();
    ResetPage(const ResetPage&) = delete;
    ResetPage& operator=(const ResetPage&) = delete;

    // Binds and starts serving; throws with a clear message when the port cannot be had.
    void start();
    void stop();
    std::uint16_t port() const { return port_; }
    // The address the mail's link starts with (the page itself, without the code).
    std::string link() const;

    // The shortest and longest password the sign-in screen lets a player type.
    static constexpr std::size_t kMinPassword = 4;
    static constexpr std::size_t kMaxPassword = 20;

  private:
    // Runs the reset on the logic thread and waits for it; the answer's error code, empty on success.
    std::string resetOnLogicThread(const std::string& code, const std::string& password);

    ServiceContext& context_;
    AccountDesk& accounts_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::uint16_t port_ = 0;
    bool tls_ = false;
};

} // namespace service
