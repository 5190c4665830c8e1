/*
 * Runs a scripted scene as a chain of single delayed steps, each arming the next after it has
 * acted. Play raises the shared WaitSecondId, which voids the pending steps of the scene before
 * it, whatever screen that was on.
 */
#include "shell/Scenes.h"

#include "platform/DisplayObject.h"
#include "platform/ObjectRef.h"
#include "shell/GameRoot.h"

namespace shell {

int Scenes::Begin() {
    return ++root_.shell.WaitSecondId;
}

bool Scenes::Holds(const platform::DisplayObject& screen, int token) const {
    return screen.visible() && root_.shell.WaitSecondId == token;
}

void Scenes::Step(const platform::DisplayObject& screen, int token, double ms, std::function<void()> action) {
    // The reference lets the delayed step notice that the screen is gone before it is used.
    const platform::ObjectRef<const platform::DisplayObject> target(screen);
    root_.Delay(ms, [this, target, token, action = std::move(action)] {
        if (!target || !Holds(*target, token))
            return;
        action();
    });
}

int Scenes::Play(const platform::DisplayObject& screen, ScriptedScene scene) {
    const int token = Begin();
    auto shared = std::make_shared<const ScriptedScene>(std::move(scene));
    if (!shared->steps.empty())
        runStep(screen, token, shared, 0, shared->steps[0].after);
    return token;
}

void Scenes::runStep(const platform::DisplayObject& screen, int token,
                     std::shared_ptr<const ScriptedScene> scene, std::size_t index, double after) {
    // The plain reference to the screen relies on Step, which runs this action only after finding
    // the screen still there. If the action starts another scene, the step armed next finds its
    // token stale.
    Step(screen, token, after, [this, &screen, token, scene, index] {
        scene->steps[index].action();
        const std::size_t next = index + 1;
        if (next < scene->steps.size())
            runStep(screen, token, scene, next, scene->steps[next].after);
        else if (scene->loopTo >= 0 && static_cast<std::size_t>(scene->loopTo) < scene->steps.size())
            runStep(screen, token, scene, static_cast<std::size_t>(scene->loopTo), scene->loopAfter);
    });
}

} // namespace shell
