#pragma once

#include "platform/UrlOpener.h"

#include <string>
#include <vector>

namespace platform {

// Remembers the addresses asked for, for tests.
class RecordingUrlOpener final : public UrlOpener {
  public:
    void open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

} // namespace platform
