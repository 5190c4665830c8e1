#pragma once

#include "harness/GameApp.h"
#include "harness/ZumbelStandIn.h"
#include "platform/Clip.h"
#include "platform/Random.h"
#include "platform/TextField.h"
#include "shell/FigureLoader.h"
#include "shell/GameRoot.h"
#include "shell/MascotSwitch.h"
#include "table/Card.h"

#include <memory>

// One app for the shell's tests: a seeded random source and protected values kept in a file of the data
// folder, so a restarted app finds them too.
class ShellApp : public harness::GameApp {
  public:
    ShellApp() : GameApp(options(), std::make_unique<platform::SeededRandom>(7)) {}

  private:
    static Options options() {
        Options o;
        o.tag = "shell";
        o.fileSecrets = true;
        return o;
    }
};
