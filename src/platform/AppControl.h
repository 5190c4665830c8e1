#pragma once

namespace platform {

// Ending the application: the main loop stops after the current step.
class AppControl {
  public:
    virtual ~AppControl() = default;
    virtual void requestExit() = 0;
    virtual bool exitRequested() const = 0;
};

} // namespace platform
