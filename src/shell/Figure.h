#pragma once

#include "shell/ZumbelStandIn.h"

namespace shell {

// The mascot figure type the shell drives (the computer figure and the player's figure).
using Figure = ZumbelStandIn;

} // namespace shell
