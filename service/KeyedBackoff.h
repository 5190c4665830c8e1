#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace service {

// Failed attempts per key (a name, an address) with exponential back-off: the first freeFailures
// cost nothing, each further one doubles a wait (1 s, 2 s, 4 s ... up to maxWaitSeconds) during which
// the key is refused without doing the costly work. A success clears the key; keys idle for twice the
// longest wait are forgotten. Times are the service clock's seconds.
class KeyedBackoff {
  public:
    KeyedBackoff(int freeFailures, std::int64_t maxWaitSeconds)
        : freeFailures_(freeFailures), maxWait_(maxWaitSeconds) {}

    // Seconds the key must still wait (0: it may try now).
    std::int64_t wait(const std::string& key, std::int64_t now) const;
    void fail(const std::string& key, std::int64_t now);
    void clear(const std::string& key) { entries_.erase(key); }
    void prune(std::int64_t now);
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        int failures = 0;
        std::int64_t until = 0;
        std::int64_t last = 0;
    };
    static constexpr std::size_t kMaxEntries = 200000;

    int freeFailures_;
    std::int64_t maxWait_;
    std::unordered_map<std::string, Entry> entries_;
};

} // namespace service
