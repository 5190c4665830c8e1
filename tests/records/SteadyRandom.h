#pragma once

#include "platform/Random.h"

// Returns the same number on every draw, so a test can choose which remark a pick lands on without
// counting the draws the rest of the app makes.
class SteadyRandom final : public platform::Random {
  public:
    double next() override { return value_; }
    void set(double v) { value_ = v; }
    // The number that makes a pick among n choices land on k.
    void pickOf(int k, int n) { value_ = (k + 0.5) / (n - 0.01); }

  private:
    double value_ = 0.0;
};
