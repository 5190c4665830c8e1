#pragma once

#include <chrono>

namespace service {

// Token bucket: a connection may send `perSecond` frames on average and `burst` at once.
class RateLimiter {
  public:
    RateLimiter(double perSecond, double burst);
    // Takes one token if there is one.
    bool allow(std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());

  private:
    double perSecond_;
    double burst_;
    double tokens_;
    std::chrono::steady_clock::time_point last_;
};

} // namespace service
