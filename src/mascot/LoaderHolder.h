#pragma once

#include "platform/Container.h"

#include <optional>
#include <string>

namespace mascot {

// An empty display container that a loader fills: `Xml` receives a loaded text document.
class LoaderHolder : public platform::Container {
  public:
    std::optional<std::string> Xml;
};

} // namespace mascot
