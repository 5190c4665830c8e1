#pragma once

#include "platform/Key.h"

namespace platform {

// A key press as handlers see it; a handler may suppress the platform's default action (for Back:
// leaving the app).
class KeyEvent {
  public:
    explicit KeyEvent(Key key) : key_(key) {}
    Key key() const { return key_; }
    void preventDefault() { prevented_ = true; }
    bool isDefaultPrevented() const { return prevented_; }

  private:
    Key key_;
    bool prevented_ = false;
};

} // namespace platform
