#pragma once

#include "platform/Random.h"

#include <deque>

// Random numbers handed out from a queue, then a fixed fallback: lets a test choose every pick.
class QueueRandom final : public platform::Random {
  public:
    double next() override {
        if (queue.empty())
            return fallback;
        const double v = queue.front();
        queue.pop_front();
        return v;
    }
    std::deque<double> queue;
    double fallback = 0.0;
};
