/*
 * Remembers failures per key and turns them into a time before which the key must wait. fail moves
 * that time forward, and wait only reads what is left of it, giving 0 for an unknown key.
 */
#include "service/KeyedBackoff.h"

#include <algorithm>

namespace service {

std::int64_t KeyedBackoff::wait(const std::string& key, std::int64_t now) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? 0 : std::max<std::int64_t>(0, it->second.until - now);
}

void KeyedBackoff::fail(const std::string& key, std::int64_t now) {
    if (entries_.size() >= kMaxEntries)
        prune(now);
    Entry& e = entries_[key];
    // The ceiling keeps the counter from overflowing.
    e.failures = std::min(e.failures + 1, 1 << 20);
    e.last = now;
    if (e.failures > freeFailures_) {
        // With 3 free failures, the fourth waits 1 << 0 = 1 second and the sixth 1 << 2 = 4, up to
        // maxWait_. The limit of 30 keeps the shift in range.
        const int doublings = std::min(e.failures - freeFailures_ - 1, 30);
        e.until = now + std::min<std::int64_t>(maxWait_, std::int64_t{1} << doublings);
    }
}

void KeyedBackoff::prune(std::int64_t now) {
    for (auto it = entries_.begin(); it != entries_.end();)
        it = now - it->second.last > 2 * maxWait_ ? entries_.erase(it) : std::next(it);
    // Under a flood of distinct keys, keep the ones that are waiting.
    if (entries_.size() >= kMaxEntries)
        for (auto it = entries_.begin(); it != entries_.end();)
            it = it->second.until <= now ? entries_.erase(it) : std::next(it);
}

} // namespace service
