#pragma once

#include <string_view>

namespace platform::net {

// The e-mail rule the sign-in screen and the service both apply: with a the position of the last "@",
// d that of the last "." (each -1 when absent) and n the length, an address passes when a >= 2,
// d >= a + 3, n >= 8 and d <= n - 3: two characters or more before the "@", between it and the last
// ".", and after that, and eight or more in all.
inline bool emailRuleHolds(std::string_view email) {
    const auto n = static_cast<long>(email.size());
    const auto at = email.rfind('@');
    const auto dot = email.rfind('.');
    const long a = at == std::string_view::npos ? -1 : static_cast<long>(at);
    const long d = dot == std::string_view::npos ? -1 : static_cast<long>(dot);
    return a >= 2 && d >= a + 3 && n >= 8 && d <= n - 3;
}

} // namespace platform::net
