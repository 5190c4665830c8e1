/*
 * Chains a scene's steps one at a time: the callback of a step runs its action, then schedules the
 * next under the same token.
 */
#include "online/ScenePlayer.h"

#include "base/SceneSteps.h"

namespace online {

int ScenePlayer::play(std::vector<Step> steps, int loopTo, double loopAfter) {
    const int token = scenes_.Begin();
    // The token is taken before this check, so an empty list still ends the scene before it.
    if (steps.empty())
        return token;
    auto scene = std::make_shared<const std::vector<Step>>(std::move(steps));
    run(scenes_, screen_, scene, token, 0, (*scene)[0].after, loopTo, loopAfter);
    return token;
}

void ScenePlayer::run(base::SceneSteps& scenes, const platform::DisplayObject& screen, Steps scene, int token,
                      std::size_t index, double after, int loopTo, double loopAfter) {
    scenes.Step(screen, token, after, [&scenes, &screen, scene, token, index, loopTo, loopAfter] {
        (*scene)[index].action();
        // With four steps and loopTo 1, next reaches 4 after the last action, and step 1 follows
        // after loopAfter.
        const std::size_t next = index + 1;
        if (next < scene->size())
            run(scenes, screen, scene, token, next, (*scene)[next].after, loopTo, loopAfter);
        else if (loopTo >= 0 && static_cast<std::size_t>(loopTo) < scene->size())
            run(scenes, screen, scene, token, static_cast<std::size_t>(loopTo), loopAfter, loopTo, loopAfter);
    });
}

} // namespace online
