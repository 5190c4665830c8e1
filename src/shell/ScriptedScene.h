#pragma once

#include <functional>
#include <vector>

namespace shell {

// A mascot scene as data: steps with the delay from the previous step, and optionally a loop back to an
// earlier step after a pause, so a scene can run for as long as its screen stays shown.
struct ScriptedScene {
    struct Step {
        double after;
        std::function<void()> action;
    };
    std::vector<Step> steps;
    int loopTo = -1;        // step index to run again after the last one, -1 for none
    double loopAfter = 0.0; // the delay before that step when it runs again
};

} // namespace shell
