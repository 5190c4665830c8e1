#pragma once

#include "platform/EventLoop.h"

#include <functional>

namespace platform {
class ProtectedStorage;
struct Runtime;
class StoreFolder;
} // namespace platform
namespace mascot {
class QW_Zumbel;
}

namespace base {

class ScreenHost;
struct SettingsState;
struct Stores;

// What every subsystem's context shares: the settings record, the local stores, their folder and the
// protected storage, the runtime, the host of the screens, the two figures, the app's timers and its ad
// steps. GameRoot builds it once and owns everything it refers to; a subsystem's own context adds its state
// and its ways out on top.
struct AppContext {
    SettingsState& settings;
    Stores& stores;
    platform::StoreFolder& storeFolder;
    // Where secrets (the saved password) are kept, out of the plain stores.
    platform::ProtectedStorage& protectedStorage;
    platform::Runtime& rt;
    ScreenHost& host;

    // The computer figure and the player's figure; null until they are made.
    std::function<mascot::QW_Zumbel*()> pcFigure;
    std::function<mascot::QW_Zumbel*()> playerFigure;

    // A one-shot timer that does nothing once the app is gone.
    std::function<platform::TimerId(double, std::function<void()>)> Delay;

    // Hides the bottom banner; a failure of the ad back end is ignored.
    std::function<void()> HideBanner;
    // One ad pacing step: an interstitial when one is due, else the banner.
    std::function<void()> ShowAdMobNew;

    // Runs fn on the computer figure when it exists: figure steps before it is made are skipped.
    void WithPC(const std::function<void(mascot::QW_Zumbel&)>& fn) const {
        if (auto* f = pcFigure())
            fn(*f);
    }
};

} // namespace base
