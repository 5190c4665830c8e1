#pragma once

#include "mascot/QW_Zumbel.h"
#include "platform/Runtime.h"

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// A mascot figure that loads no part clips and is "Ready" at once. It only remembers what the app asked
// of it, so screen and table tests can check a scene's poses, glides and remarks without the real
// figure's own timed animations getting in the way.
class ZumbelStandIn : public mascot::QW_Zumbel {
  public:
    ZumbelStandIn(mascot::ZumbelContext context, std::string partList)
        : QW_Zumbel(context, std::move(partList), WithoutParts{}) {}

    void ShowAll(const std::vector<int>& pose) override { lastPose = pose; }
    void ChangeAnimation(int part, const std::vector<int>& frames) override {
        lastChangedPart = part;
        lastChangeFrames = frames;
    }
    void ChangePart(int part, int value) override {
        lastChangedPart = part;
        lastChangeFrames = {value};
    }
    // Jumps straight to the target: the stand-in has no glide.
    void Move(double x, double y, int steps) override {
        if (steps > 0)
            setPosition(x, y);
        ++moves;
    }
    void SpecialAnimation(const std::string& label) override { animations.push_back(label); }

    std::vector<int> lastPose;
    int lastChangedPart = -1;
    std::vector<int> lastChangeFrames;
    int moves = 0;
    std::vector<std::string> animations;

    // The figure factory that makes stand-ins on the given runtime.
    static auto factory(const platform::Runtime& rt) {
        const mascot::ZumbelContext context = mascot::ZumbelContext::from(rt);
        return [context](const std::string& list) -> std::unique_ptr<mascot::QW_Zumbel> {
            return std::make_unique<ZumbelStandIn>(context, list);
        };
    }
    // The stand-in behind a figure pointer, or null when the figure is absent or real.
    static ZumbelStandIn* of(mascot::QW_Zumbel* figure) { return dynamic_cast<ZumbelStandIn*>(figure); }
};

} // namespace testing_support
