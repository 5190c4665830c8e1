#pragma once

#include <memory>

namespace platform {

// A reference to an object someone else owns (a display object, in practice) that reads as null once the
// object is gone: the pointer plus the object's life token. Lists of controls, pending callbacks and caches
// keep these instead of raw pointers so that a destroyed object is skipped rather than touched.
// T needs lifeToken(), a weak token that expires with the object.
template <class T> class ObjectRef {
  public:
    ObjectRef() = default;
    ObjectRef(T& obj) : life_(obj.lifeToken()), obj_(&obj) {}
    ObjectRef(T* obj) : life_(obj ? obj->lifeToken() : std::weak_ptr<void>()), obj_(obj) {}

    // The object while it lives, else nullptr.
    T* get() const { return life_.expired() ? nullptr : obj_; }
    bool expired() const { return life_.expired(); }
    explicit operator bool() const { return !expired(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() { *this = ObjectRef(); }

  private:
    std::weak_ptr<void> life_;
    T* obj_ = nullptr;
};

} // namespace platform
