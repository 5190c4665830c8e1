#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace platform {

// The one source of randomness: uniform numbers in [0, 1). The app seeds it from the clock, tests script it.
class Random {
  public:
    virtual ~Random() = default;
    virtual double next() = 0;

    // A pick among n choices as the game makes it: int(r * (n - 0.01)), so the last choice is slightly rarer.
    int pick(int n) { return static_cast<int>(next() * (n - 0.01)); }
    // A two-way choice: r > 0.5.
    bool coin() { return next() > 0.5; }
};

// Deterministic generator for the app and for seeded tests.
class SeededRandom final : public Random {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

  private:
    std::mt19937_64 engine_;
};

// Plays back a fixed list of numbers (then repeats the last one, or 0 when empty); for tests.
class ScriptedRandom final : public Random {
  public:
    explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}
    double next() override {
        if (values_.empty())
            return 0.0;
        double v = values_[pos_ < values_.size() ? pos_ : values_.size() - 1];
        ++pos_;
        return v;
    }
    void push(double v) { values_.push_back(v); }

  private:
    std::vector<double> values_;
    std::size_t pos_ = 0;
};

} // namespace platform
