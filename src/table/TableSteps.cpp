#include "table/TableSteps.h"

#include "base/AppContext.h"
#include "table/TableContext.h"
#include "table/TableState.h"

namespace table {

bool TableSteps::Holds(MainMode mode, int generation) const {
    return generation == generation_ && ctx_.table.MainMode == mode;
}

void TableSteps::After(double ms, MainMode mode, std::function<void()> fn) {
    const int gen = generation_;
    ctx_.app.Delay(ms, [this, mode, gen, fn = std::move(fn)] {
        if (Holds(mode, gen))
            fn();
    });
}

void TableSteps::AfterInDeal(double ms, std::function<void()> fn) {
    const int gen = generation_;
    ctx_.app.Delay(ms, [this, gen, fn = std::move(fn)] {
        if (gen == generation_)
            fn();
    });
}

void TableSteps::WaitUntil(MainMode mode, double stepMs, std::function<bool()> ready,
                           std::function<void()> go, std::function<void()> abandoned) {
    poll(mode, generation_, stepMs, std::move(ready), std::move(go), std::move(abandoned));
}

void TableSteps::poll(MainMode mode, int generation, double stepMs, std::function<bool()> ready,
                      std::function<void()> go, std::function<void()> abandoned) {
    if (generation != generation_)
        return;
    if (ctx_.table.MainMode != mode) {
        if (abandoned)
            abandoned();
        return;
    }
    if (ready()) {
        go();
        return;
    }
    ctx_.app.Delay(stepMs, [this, mode, generation, stepMs, ready = std::move(ready), go = std::move(go),
                            abandoned = std::move(abandoned)]() mutable {
        poll(mode, generation, stepMs, std::move(ready), std::move(go), std::move(abandoned));
    });
}

} // namespace table
