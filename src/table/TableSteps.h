#pragma once

#include "table/MainMode.h"

#include <functional>

namespace table {

struct TableContext;

// Delayed steps of the table, stopped by state instead of by cancelling timers: a step acts only while
// MainMode still holds the state that started it and the deal that armed it is still the current one.
// The deal generation keeps a step of an abandoned deal from touching the next one, even when a new
// match starts before every pending step of the old one has found the table left.
class TableSteps {
  public:
    explicit TableSteps(TableContext& ctx) : ctx_(ctx) {}

    // A new deal (or match) begins: every step armed before is void.
    void NewGeneration() { ++generation_; }
    int generation() const { return generation_; }
    bool Holds(MainMode mode, int generation) const;

    // After ms, runs fn while MainMode is `mode` and the generation is unchanged.
    void After(double ms, MainMode mode, std::function<void()> fn);
    // After ms, runs fn while the generation is unchanged (whatever the mode).
    void AfterInDeal(double ms, std::function<void()> fn);
    // A waiting step: tests `ready` at once and again after each `stepMs`, while MainMode is `mode`;
    // runs `go` once it holds. When the mode is gone, runs `abandoned` (if any) and stops.
    void WaitUntil(MainMode mode, double stepMs, std::function<bool()> ready, std::function<void()> go,
                   std::function<void()> abandoned = {});

  private:
    void poll(MainMode mode, int generation, double stepMs, std::function<bool()> ready,
              std::function<void()> go, std::function<void()> abandoned);

    TableContext& ctx_;
    int generation_ = 0;
};

} // namespace table
