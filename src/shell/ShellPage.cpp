/*
 * Gives the base page its name from the id and keeps the whole root within reach of the shell's
 * screens.
 */
#include "shell/ShellPage.h"

#include "shell/GameRoot.h"

namespace shell {

ShellPage::ShellPage(GameRoot& root, ScreenId id)
    : base::ScreenPage(root, screenName(id)), root_(root), id_(id) {}

} // namespace shell
