#pragma once

#include "base/SceneSteps.h"
#include "shell/ScriptedScene.h"

#include <functional>
#include <memory>

namespace platform {
class DisplayObject;
}

namespace shell {

class GameRoot;

// Timed mascot comments, stopped by a generation token instead of by cancelling timers: a scene takes a
// fresh WaitSecondId when it starts, and each step acts only while that value still holds and its screen
// is still shown. A pending step is never cancelled; it simply finds its test false and ends the scene.
class Scenes : public base::SceneSteps {
  public:
    explicit Scenes(GameRoot& root) : root_(root) {}

    // Starts a new generation (WaitSecondId + 1) and returns it as the scene's token.
    int Begin() override;
    // Whether a step of the scene with this token may act on this screen now.
    bool Holds(const platform::DisplayObject& screen, int token) const override;
    // One guarded step: after ms, runs action only while Holds(screen, token).
    void Step(const platform::DisplayObject& screen, int token, double ms,
              std::function<void()> action) override;
    // Begin, then the scene's steps one after another; returns the token.
    int Play(const platform::DisplayObject& screen, ScriptedScene scene);

  private:
    void runStep(const platform::DisplayObject& screen, int token, std::shared_ptr<const ScriptedScene> scene,
                 std::size_t index, double after);

    GameRoot& root_;
};

} // namespace shell
