#pragma once

#include "base/ScreenPage.h"
#include "shell/ScreenId.h"

namespace shell {

class GameRoot;

// A screen of the shell itself: the shell's screens see the whole GameRoot, the one place they belong to.
class ShellPage : public base::ScreenPage {
  public:
    ShellPage(GameRoot& root, ScreenId id);

    ScreenId id() const { return id_; }

  protected:
    GameRoot& root_;

  private:
    ScreenId id_;
};

} // namespace shell
