#pragma once

#include "platform/Container.h"

#include <string>
#include <vector>

namespace shell {

// A mascot figure that loads no part clips and is "Ready" at once: it keeps the shell running until the
// real figure is built in. It has the figure's surface (Mode, Speaking, BlockCap, poses, glides, special
// animations) and remembers the last calls, so tests can see what a scene did.
class ZumbelStandIn : public platform::Container {
  public:
    explicit ZumbelStandIn(std::string partList) : ThisObjectXmlLink(std::move(partList)) {}

    std::string Mode = "Ready";
    bool Speaking = true;
    bool BlockCap = false;
    std::string ThisObjectXmlLink;

    void ShowAll(const std::vector<int>& pose) { lastPose = pose; }
    void ChangeAnimation(int part, const std::vector<int>& frames) {
        lastChangedPart = part;
        lastChangeFrames = frames;
    }
    void ChangePart(int part, int value) {
        lastChangedPart = part;
        lastChangeFrames = {value};
    }
    // Jumps straight to the target: the stand-in has no glide.
    void Move(double x, double y, int steps) {
        if (steps > 0)
            setPosition(x, y);
        ++moves;
    }
    void SpecialAnimation(const std::string& label) { animations.push_back(label); }

    std::vector<int> lastPose;
    int lastChangedPart = -1;
    std::vector<int> lastChangeFrames;
    int moves = 0;
    std::vector<std::string> animations;
};

} // namespace shell
