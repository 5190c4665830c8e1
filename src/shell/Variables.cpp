/*
 * Keeps display objects under string keys: a second set replaces the entry, and get adds none for
 * an unknown key.
 */
#include "shell/Variables.h"

#include "platform/DisplayObject.h"

namespace shell {

void Variables::set(const std::string& key, platform::DisplayObject& obj) {
    entries_[key] = obj;
}

platform::DisplayObject* Variables::get(const std::string& key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : it->second.get();
}

} // namespace shell
