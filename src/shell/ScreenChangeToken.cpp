/*
 * Compares two counters with the values copied at construction, so a new scene or quit start in
 * between voids the token; the screen is held by reference and must outlive it.
 */
#include "shell/ScreenChangeToken.h"

#include "platform/DisplayObject.h"
#include "shell/GameRoot.h"
#include "shell/QuitFlow.h"

namespace shell {

ScreenChangeToken::ScreenChangeToken(GameRoot& root, const platform::DisplayObject& screen)
    : root_(root), screen_(screen), sceneGeneration_(root.shell.WaitSecondId),
      quitStarts_(root.quitFlow().Starts()) {}

bool ScreenChangeToken::Holds() const {
    return screen_.visible() && root_.shell.WaitSecondId == sceneGeneration_ &&
           root_.quitFlow().Starts() == quitStarts_;
}

} // namespace shell
