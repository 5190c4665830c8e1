#pragma once

#include "platform/ObjectRef.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
}

namespace base {

// The click handlers one screen attaches, so its detach operation removes exactly those. Attaching is
// keyed (a key attached twice stays one handler) and removing skips objects that are gone.
class HandlerSet {
  public:
    // Attaches handler under key to obj unless obj already has that key.
    void attach(platform::DisplayObject& obj, const std::string& key, std::function<void()> handler);
    // Removes every handler attached through this set that is still attached.
    void detachAll();
    std::size_t size() const { return attached_.size(); }

  private:
    struct Entry {
        platform::ObjectRef<platform::DisplayObject> obj;
        std::string key;
    };
    std::vector<Entry> attached_;
};

} // namespace base
