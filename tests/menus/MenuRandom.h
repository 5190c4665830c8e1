#pragma once

#include "platform/Random.h"

#include <deque>

// Numbers a test queues come first; after them a fixed value, so picks and coin tosses stay predictable.
class MenuRandom final : public platform::Random {
  public:
    double next() override {
        if (queue_.empty())
            return fallback_;
        const double v = queue_.front();
        queue_.pop_front();
        return v;
    }
    void push(double v) { queue_.push_back(v); }
    void clear() { queue_.clear(); }
    void setFallback(double v) { fallback_ = v; }

  private:
    std::deque<double> queue_;
    double fallback_ = 0.0;
};
