/*
 * Refills by elapsed time on each call instead of by a timer; the bucket starts full.
 */
#include "service/RateLimiter.h"

#include <algorithm>

namespace service {

RateLimiter::RateLimiter(double perSecond, double burst)
    : perSecond_(perSecond), burst_(std::max(1.0, burst)), tokens_(burst_),
      last_(std::chrono::steady_clock::now()) {}

bool RateLimiter::allow(std::chrono::steady_clock::time_point now) {
    const double elapsed = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    // At 10 per second, 5 tokens and 0.5 s give 10, capped at burst_. A time before last_ adds
    // nothing.
    tokens_ = std::min(burst_, tokens_ + std::max(0.0, elapsed) * perSecond_);
    if (tokens_ < 1.0)
        return false;
    tokens_ -= 1.0;
    return true;
}

} // namespace service
