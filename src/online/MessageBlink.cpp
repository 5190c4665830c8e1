/*
 * Fades the message line by a chain of single delays: each tick shifts the alpha by step_ and
 * books the next one. IsBlinkingNow keeps a second chain from starting until the running one ends.
 */
#include "online/MessageBlink.h"

#include "base/AppContext.h"
#include "online/AccountState.h"
#include "online/OnlineContext.h"
#include "online/OnlineState.h"
#include "platform/TextField.h"

namespace online {

void MessageBlink::BlinkMessage() {
    auto& o = ctx_.state;
    if (o.IsBlinkingNow)
        return;
    o.IsBlinkingNow = true;
    step_ = -0.1;
    count_ = 0;
    ctx_.app.Delay(kFirstTickMs, [this] { tick(); });
}

void MessageBlink::tick() {
    auto* line = ctx_.account.OnlyTextMessageField;
    auto end = [this, line] {
        if (line)
            line->setAlpha(1);
        ctx_.state.IsBlinkingNow = false;
    };
    if (ctx_.MainMode != table::MainMode::Multi || !line)
        return end();
    ++count_;
    // Ten steps of 0.1 from 1 land a hair off 0 or 1; the tolerance keeps each tenth step.
    const double next = line->alpha() + step_;
    if (next >= -1e-9 && next <= 1 + 1e-9)
        line->setAlpha(next);
    if (count_ >= kTicks)
        return end();
    // The turn comes after the step is applied: starting from alpha 1, tick 10 reaches 0, tick 20
    // is back at 1, tick 30 at 0 and tick 40 ends at 1.
    if (count_ == 10 || count_ == 20 || count_ == 30)
        step_ = -step_;
    ctx_.app.Delay(kTickMs, [this] { tick(); });
}

} // namespace online
