#pragma once

#include "mascot/QW_Zumbel.h"

namespace shell {

// The mascot figure type the shell drives (the computer figure and the player's figure).
using Figure = mascot::QW_Zumbel;

} // namespace shell
