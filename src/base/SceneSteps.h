#pragma once

#include <functional>

namespace platform {
class DisplayObject;
}

namespace base {

// Timed mascot comments stopped by a generation token: a scene takes a fresh generation when it starts,
// and each step acts only while that generation still holds and its screen is still shown. The shell
// implements it; the tables see only this.
class SceneSteps {
  public:
    virtual ~SceneSteps() = default;

    // Starts a new generation and returns it as the scene's token; anything waiting on an older one ends.
    virtual int Begin() = 0;
    // Whether a step of the scene with this token may act on this screen now.
    virtual bool Holds(const platform::DisplayObject& screen, int token) const = 0;
    // One guarded step: after ms, runs action only while Holds(screen, token).
    virtual void Step(const platform::DisplayObject& screen, int token, double ms,
                      std::function<void()> action) = 0;
};

} // namespace base
