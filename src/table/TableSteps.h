#pragma once

#include "base/AppContext.h"
#include "table/MainMode.h"

#include <functional>
#include <utility>

namespace table {

struct TableContext;

// Delayed steps stopped by state instead of by cancelling timers: a step acts only while the mode field
// it watches still holds the state that started it and the deal that armed it is still the current one.
// The deal generation keeps a step of an abandoned deal from touching the next one, even when a new
// match starts before every pending step of the old one has found the table left. The tables watch
// MainMode; the online match watches its own mode field.
template <class Mode> class ModeSteps {
  public:
    ModeSteps(base::AppContext& app, const Mode& field) : app_(app), field_(field) {}

    // A new deal (or match) begins: every step armed before is void.
    void NewGeneration() { ++generation_; }
    int generation() const { return generation_; }
    bool Holds(Mode mode, int generation) const { return generation == generation_ && field_ == mode; }

    // After ms, runs fn while the field is `mode` and the generation is unchanged.
    void After(double ms, Mode mode, std::function<void()> fn) {
        const int gen = generation_;
        app_.Delay(ms, [this, mode, gen, fn = std::move(fn)] {
            if (Holds(mode, gen))
                fn();
        });
    }
    // After ms, runs fn while the generation is unchanged (whatever the mode).
    void AfterInDeal(double ms, std::function<void()> fn) {
        const int gen = generation_;
        app_.Delay(ms, [this, gen, fn = std::move(fn)] {
            if (gen == generation_)
                fn();
        });
    }
    // A waiting step: tests `ready` at once and again after each `stepMs`, while the field is `mode`;
    // runs `go` once it holds. When the mode is gone, runs `abandoned` (if any) and stops.
    void WaitUntil(Mode mode, double stepMs, std::function<bool()> ready, std::function<void()> go,
                   std::function<void()> abandoned = {}) {
        poll(mode, generation_, stepMs, std::move(ready), std::move(go), std::move(abandoned));
    }

  private:
    void poll(Mode mode, int generation, double stepMs, std::function<bool()> ready, std::function<void()> go,
              std::function<void()> abandoned) {
        if (generation != generation_)
            return;
        if (field_ != mode) {
            if (abandoned)
                abandoned();
            return;
        }
        if (ready()) {
            go();
            return;
        }
        app_.Delay(stepMs, [this, mode, generation, stepMs, ready = std::move(ready), go = std::move(go),
                            abandoned = std::move(abandoned)]() mutable {
            poll(mode, generation, stepMs, std::move(ready), std::move(go), std::move(abandoned));
        });
    }

    base::AppContext& app_;
    const Mode& field_;
    int generation_ = 0;
};

// The tables' steps, under MainMode.
class TableSteps : public ModeSteps<MainMode> {
  public:
    explicit TableSteps(TableContext& ctx);
};

} // namespace table
