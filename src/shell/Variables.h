#pragma once

#include "platform/ObjectRef.h"

#include <map>
#include <string>

namespace platform {
class DisplayObject;
}

namespace shell {

// The registry of objects made at run time, by key: the two figures and the avatar editor's part clips
// and hit areas. The display tree owns the objects; an entry whose object is gone reads as absent.
class Variables {
  public:
    void set(const std::string& key, platform::DisplayObject& obj);
    void erase(const std::string& key) { entries_.erase(key); }
    platform::DisplayObject* get(const std::string& key) const;
    template <class T> T* as(const std::string& key) const { return dynamic_cast<T*>(get(key)); }
    bool has(const std::string& key) const { return get(key) != nullptr; }
    std::size_t size() const { return entries_.size(); }

  private:
    std::map<std::string, platform::ObjectRef<platform::DisplayObject>> entries_;
};

} // namespace shell
