/*
 * Records a click handler only when addClick reports it as added, so detachAll leaves alone a key
 * that was already there.
 */
#include "base/HandlerSet.h"

#include "platform/DisplayObject.h"

namespace base {

void HandlerSet::attach(platform::DisplayObject& obj, const std::string& key, std::function<void()> handler) {
    if (!obj.addClick(key, std::move(handler)))
        return;
    attached_.push_back({obj, key});
}

void HandlerSet::detachAll() {
    for (auto& e : attached_)
        if (e.obj)
            e.obj->removeClick(e.key);
    attached_.clear();
}

} // namespace base
