#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace base {
class SceneSteps;
}
namespace platform {
class DisplayObject;
}

namespace online {

// Plays a screen's scripted mascot scene: each step after its delay from the one before, only while the
// scene's generation holds and the screen shows; after the last, optionally again from step loopTo.
// A newer scene or a hidden screen ends it, so nothing has to be cancelled.
class ScenePlayer {
  public:
    struct Step {
        double after;
        std::function<void()> action;
    };

    ScenePlayer(base::SceneSteps& scenes, const platform::DisplayObject& screen)
        : scenes_(scenes), screen_(screen) {}

    // Takes a fresh generation and runs the steps; returns the generation. loopTo < 0: no repeat.
    int play(std::vector<Step> steps, int loopTo = -1, double loopAfter = 0);

  private:
    using Steps = std::shared_ptr<const std::vector<Step>>;
    // The player itself may be gone by the time a step runs; the steps hold only what outlives it.
    static void run(base::SceneSteps& scenes, const platform::DisplayObject& screen, Steps scene, int token,
                    std::size_t index, double after, int loopTo, double loopAfter);

    base::SceneSteps& scenes_;
    const platform::DisplayObject& screen_;
};

} // namespace online
