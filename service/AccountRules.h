#pragma once

#include <string>

namespace service {

// The checks on account input, the same ones the sign-in screen applies, enforced again here so that no
// client can get around them; plus the names no account may take.
class AccountRules {
  public:
    static constexpr std::size_t kMaxNameLength = 20;
    static constexpr std::size_t kMinPasswordLength = 4;
    static constexpr std::size_t kMaxPasswordLength = 128;
    static constexpr std::size_t kMaxEmailLength = 60;

    // Empty when acceptable, else the reason.
    static std::string checkName(const std::string& name);
    static std::string checkPassword(const std::string& password);
    static bool emailAcceptable(const std::string& email);
    // "Server", the notice sender, and the ten computer opponents' names.
    static bool isReserved(const std::string& name);
};

} // namespace service
