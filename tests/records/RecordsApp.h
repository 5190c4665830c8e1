#pragma once

#include "harness/GameApp.h"
#include "harness/QueueRandom.h"
#include "shell/GameRoot.h"

#include <memory>

// One app on the virtual clock with its own store folder, which outlives restart() so a second app reads
// what the first one wrote. The random source answers every draw with one settable number.
class RecordsApp : public harness::GameApp {
  public:
    RecordsApp() : GameApp(options(), std::make_unique<harness::QueueRandom>()) { startAndSettle(); }

    harness::QueueRandom& random() { return static_cast<harness::QueueRandom&>(GameApp::random()); }

    // Ends the app and starts a new one on the same store folder, with a fresh clock and stage.
    shell::GameRoot& restart() {
        renewRuntime();
        startAndSettle();
        return root();
    }

  private:
    void startAndSettle() {
        start();
        advance(5000);
    }
    static Options options() {
        Options o;
        o.tag = "records";
        o.ads = false;
        return o;
    }
};
