#include "service/ChallengeBook.h"

#include <algorithm>

namespace service {

namespace {
constexpr std::size_t kMaxEntries = 20000;
} // namespace

void ChallengeBook::open(const std::string& challenger, const std::string& target, const std::string& id,
                         std::int64_t now) {
    if (auto* old = between(challenger, target, id))
        drop(old);
    if (entries_.size() >= kMaxEntries)
        entries_.erase(entries_.begin());
    entries_.push_back(Challenge{challenger, target, id, false, {}, now});
}

ChallengeBook::Challenge* ChallengeBook::between(const std::string& a, const std::string& b,
                                                 const std::string& id) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->id == id &&
            ((it->challenger == a && it->target == b) || (it->challenger == b && it->target == a)))
            return &*it;
    return nullptr;
}

ChallengeBook::Challenge* ChallengeBook::acceptedWithoutRoom(const std::string& challenger) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->challenger == challenger && it->accepted && it->matchRoom.empty())
            return &*it;
    return nullptr;
}

void ChallengeBook::drop(const Challenge* c) {
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [c](const Challenge& e) { return &e == c; }),
        entries_.end());
}

void ChallengeBook::dropRoom(const std::string& roomId) {
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(),
                       [&](const Challenge& e) { return !roomId.empty() && e.matchRoom == roomId; }),
        entries_.end());
}

void ChallengeBook::prune(std::int64_t now, std::int64_t ttlSeconds) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&](const Challenge& e) { return now - e.opened > ttlSeconds; }),
                   entries_.end());
}

} // namespace service
