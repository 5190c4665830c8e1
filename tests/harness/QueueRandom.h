#pragma once

#include "platform/Random.h"

#include <deque>
#include <initializer_list>

namespace harness {

// Hands out queued numbers first, then a fixed fallback, so a test can script one phase (a shuffle, a pick,
// a reaction) without counting every draw the rest of the app makes.
class QueueRandom final : public platform::Random {
  public:
    double next() override {
        if (queue_.empty())
            return fallback_;
        const double v = queue_.front();
        queue_.pop_front();
        return v;
    }
    void push(double v) { queue_.push_back(v); }
    // Replaces whatever is still queued.
    void queue(std::initializer_list<double> values) { queue_.assign(values); }
    void clear() { queue_.clear(); }
    void setFallback(double v) { fallback_ = v; }
    std::size_t pending() const { return queue_.size(); }

  private:
    std::deque<double> queue_;
    double fallback_ = 0.0;
};

// The draw that makes a pick among n choices (Random::pick) land on k.
inline double pickOf(int k, int n) {
    return (k + 0.5) / (n - 0.01);
}

} // namespace harness
