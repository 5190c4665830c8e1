#pragma once

#include "mascot/LoaderHolder.h"

#include <string>

namespace mascot {

// Loads a text document into a holder: the figure's part lists are built in, so the holder's `Xml` is
// set before the constructor returns, for exactly the two part-list names, and left unset otherwise.
class QW_LoaderPlus {
  public:
    QW_LoaderPlus(LoaderHolder& holder, const std::string& link);
};

} // namespace mascot
