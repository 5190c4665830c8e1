#pragma once

#include "platform/EventLoop.h"

#include <functional>

namespace platform {
struct Runtime;
}
namespace mascot {
class QW_Zumbel;
}

namespace base {

class ScreenHost;
struct SettingsState;
struct Stores;

// What every subsystem's context shares: the settings record, the local stores, the runtime, the host of
// the screens, the two figures and the app's timers. GameRoot builds it once and owns everything it refers
// to; a subsystem's own context adds its state and its ways out on top.
struct AppContext {
    SettingsState& settings;
    Stores& stores;
    platform::Runtime& rt;
    ScreenHost& host;

    // The computer figure and the player's figure; null until they are made.
    std::function<mascot::QW_Zumbel*()> pcFigure;
    std::function<mascot::QW_Zumbel*()> playerFigure;

    // A one-shot timer that does nothing once the app is gone.
    std::function<platform::TimerId(double, std::function<void()>)> Delay;
};

} // namespace base
