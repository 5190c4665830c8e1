/*
 * Counts uses per key in a window that starts with the key's first counted use, not at a fixed
 * clock time.
 */
#include "service/KeyedQuota.h"

namespace service {

bool KeyedQuota::take(const std::string& key, int limit, std::int64_t now) {
    if (entries_.size() >= kMaxEntries)
        prune(now);
    Entry& e = entries_[key];
    // With a window of 3600, a count begun at 1000 starts afresh at 4600.
    if (now - e.start >= window_)
        e = Entry{now, 0};
    if (e.count >= limit)
        return false;
    ++e.count;
    return true;
}

void KeyedQuota::prune(std::int64_t now) {
    for (auto it = entries_.begin(); it != entries_.end();)
        it = now - it->second.start >= window_ ? entries_.erase(it) : std::next(it);
}

} // namespace service
