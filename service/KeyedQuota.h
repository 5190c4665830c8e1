#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace service {

// How many times each key (an address, an e-mail address) did something in the current window:
// registrations and recoveries are counted per key and refused past the limit until the window ends.
class KeyedQuota {
  public:
    explicit KeyedQuota(std::int64_t windowSeconds) : window_(windowSeconds) {}

    // Counts one use and says whether it was within the limit (a refused use is not counted).
    bool take(const std::string& key, int limit, std::int64_t now);
    void prune(std::int64_t now);

  private:
    struct Entry {
        std::int64_t start = 0;
        int count = 0;
    };
    static constexpr std::size_t kMaxEntries = 200000;

    std::int64_t window_;
    std::unordered_map<std::string, Entry> entries_;
};

} // namespace service
