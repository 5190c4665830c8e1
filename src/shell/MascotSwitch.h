#pragma once

#include "platform/ObjectRef.h"

#include <vector>

namespace platform {
class Clip;
}

namespace shell {

class GameRoot;

// The mascot switch shared by every screen with a mascot toggle: shows or hides the computer figure
// everywhere, flips all toggles (frame 1 shown, 2 hidden) and stores the choice at once.
class MascotSwitch {
  public:
    explicit MascotSwitch(GameRoot& root) : root_(root) {}

    // Screens register their toggles when they make them.
    void addToggle(platform::Clip& toggle);
    // The click handler of every toggle.
    void ZumbelShowing();
    // The frame a toggle shows for the stored state.
    int toggleFrame() const;

  private:
    GameRoot& root_;
    std::vector<platform::ObjectRef<platform::Clip>> toggles_;
};

} // namespace shell
