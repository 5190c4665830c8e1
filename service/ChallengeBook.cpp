/*
 * Stores each challenge once in entries_, while two indexes, by challenger and by match room, hold
 * only its key. Opening a challenge and setting its room add to the indexes, and every removal
 * goes through erase, which keeps all three maps in step. The lookups return pointers into the
 * map, valid until that entry is erased.
 */
#include "service/ChallengeBook.h"

#include <vector>

namespace service {

// The smaller name goes first, so bob to amy and amy to bob with id 7 both give {amy, bob, 7}. Who
// challenged whom is kept in the Challenge itself.
ChallengeBook::Key ChallengeBook::keyOf(const std::string& a, const std::string& b, const std::string& id) {
    return a < b ? Key{a, b, id} : Key{b, a, id};
}

void ChallengeBook::erase(std::map<Key, Challenge>::iterator it) {
    const auto unlink = [&](std::multimap<std::string, Key>& index, const std::string& by) {
        auto [first, last] = index.equal_range(by);
        // One challenger can have several rows under the same name, so the full key picks the row
        // to remove.
        for (auto i = first; i != last; ++i)
            if (i->second == it->first) {
                index.erase(i);
                return;
            }
    };
    unlink(byChallenger_, it->second.challenger);
    if (!it->second.matchRoom.empty())
        unlink(byRoom_, it->second.matchRoom);
    // This goes last because unlink still reads the key and the names stored in this entry.
    entries_.erase(it);
}

void ChallengeBook::open(const std::string& challenger, const std::string& target, const std::string& id,
                         std::int64_t now) {
    const Key key = keyOf(challenger, target, id);
    // The same pair and id may already be open, perhaps from the other side. Erasing it first also
    // removes the index row under its old challenger.
    if (auto it = entries_.find(key); it != entries_.end())
        erase(it);
    // A challenger past the cap loses its oldest open challenge.
    while (byChallenger_.count(challenger) >= maxPerChallenger_ && maxPerChallenger_ > 0) {
        // With a cap of 8, a ninth challenge removes the one with the lowest order before it is
        // stored. A cap of 0 means no limit.
        auto [first, last] = byChallenger_.equal_range(challenger);
        auto oldest = entries_.end();
        for (auto i = first; i != last; ++i) {
            auto e = entries_.find(i->second);
            if (e != entries_.end() && (oldest == entries_.end() || e->second.order < oldest->second.order))
                oldest = e;
        }
        // If no index row leads to an entry, nothing can be erased and the loop would never end.
        if (oldest == entries_.end())
            break;
        erase(oldest);
    }
    entries_[key] = Challenge{challenger, target, id, false, {}, now, nextOrder_++};
    byChallenger_.emplace(challenger, key);
}

ChallengeBook::Challenge* ChallengeBook::between(const std::string& a, const std::string& b,
                                                 const std::string& id) {
    const auto it = entries_.find(keyOf(a, b, id));
    return it == entries_.end() ? nullptr : &it->second;
}

ChallengeBook::Challenge* ChallengeBook::acceptedWithoutRoom(const std::string& challenger) {
    Challenge* newest = nullptr;
    auto [first, last] = byChallenger_.equal_range(challenger);
    for (auto i = first; i != last; ++i) {
        auto e = entries_.find(i->second);
        if (e != entries_.end() && e->second.accepted && e->second.matchRoom.empty() &&
            (!newest || e->second.order > newest->order))
            newest = &e->second;
    }
    return newest;
}

void ChallengeBook::drop(const Challenge* c) {
    if (!c)
        return;
    // The key is rebuilt from the fields of c, so c must still be live on entry; it dangles
    // afterwards.
    if (auto it = entries_.find(keyOf(c->challenger, c->target, c->id)); it != entries_.end())
        erase(it);
}

void ChallengeBook::setRoom(Challenge* c, const std::string& roomId) {
    // The field and the index row are set together because erase looks for the row only when
    // matchRoom is filled.
    c->matchRoom = roomId;
    byRoom_.emplace(roomId, keyOf(c->challenger, c->target, c->id));
}

void ChallengeBook::closeRoom(const std::string& roomId) {
    if (roomId.empty())
        return;
    auto [first, last] = byRoom_.equal_range(roomId);
    for (auto i = first; i != last; ++i)
        if (auto it = entries_.find(i->second); it != entries_.end() && it->second.matchRoom == roomId)
            it->second.roomClosed = true;
}

void ChallengeBook::prune(std::int64_t now, std::int64_t ttlSeconds) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Taken before the erase, which invalidates only the erased iterator in a std::map.
        auto next = std::next(it);
        if (now - it->second.opened > ttlSeconds)
            erase(it);
        it = next;
    }
}

} // namespace service
