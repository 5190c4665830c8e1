#pragma once

#include <string>

namespace platform {

// Opens a web address (a store page) in place of the app's view.
class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    virtual void open(const std::string& url) = 0;
};

} // namespace platform
