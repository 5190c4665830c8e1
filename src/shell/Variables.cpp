#include "shell/Variables.h"

#include "platform/DisplayObject.h"

namespace shell {

void Variables::set(const std::string& key, platform::DisplayObject& obj) {
    entries_[key] = {obj.lifeToken(), &obj};
}

platform::DisplayObject* Variables::get(const std::string& key) const {
    const auto it = entries_.find(key);
    if (it == entries_.end() || it->second.life.expired())
        return nullptr;
    return it->second.obj;
}

} // namespace shell
