#pragma once

#include "mascot/LoaderHolder.h"

#include <string>

namespace mascot {

// Picks a loader by the link's type, the text after its last "." (case counts): "xml" documents go to
// QW_LoaderPlus; other types load nothing. Finishes before the constructor returns.
class QW_LoaderUniversal {
  public:
    QW_LoaderUniversal(LoaderHolder& holder, const std::string& link);
};

} // namespace mascot
