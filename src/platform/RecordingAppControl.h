#pragma once

#include "platform/AppControl.h"

namespace platform {

// Counts exit requests, for tests and for main loops that poll exitRequested().
class RecordingAppControl final : public AppControl {
  public:
    void requestExit() override { ++exits; }
    bool exitRequested() const override { return exits > 0; }
    int exits = 0;
};

} // namespace platform
