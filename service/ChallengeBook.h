#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace service {

// Challenges under way between users, across the lobby rooms. The lobby opens one on "Challenge",
// lets answers and "StartMatch" through only between its two users, and marks it accepted on "Yes"; the
// match room then admits exactly its two users. Entries are indexed by their two users and id, each
// challenger holds at most a few (the oldest goes first), and entries expire.
class ChallengeBook {
  public:
    struct Challenge {
        std::string challenger;
        std::string target;
        std::string id;
        bool accepted = false;
        std::string matchRoom; // set once the challenger created the match room
        std::int64_t opened = 0;
        std::uint64_t order = 0; // opening order, to find a challenger's oldest and newest
        bool roomClosed = false; // the match room is gone: the challenge starts nothing more
    };

    explicit ChallengeBook(std::size_t maxPerChallenger = 8) : maxPerChallenger_(maxPerChallenger) {}

    void open(const std::string& challenger, const std::string& target, const std::string& id,
              std::int64_t now);
    // The challenge with this id between the two users, in either direction; null when none.
    Challenge* between(const std::string& a, const std::string& b, const std::string& id);
    // The newest accepted challenge of this challenger that has no match room yet.
    Challenge* acceptedWithoutRoom(const std::string& challenger);
    void drop(const Challenge* c);
    // Records the match room made for an accepted challenge.
    void setRoom(Challenge* c, const std::string& roomId);
    // The match room is gone. Its challenge stays until it expires, so an answer that was on its way on
    // the lobby connection (a call-off) still reaches the other player.
    void closeRoom(const std::string& roomId);
    void prune(std::int64_t now, std::int64_t ttlSeconds);
    std::size_t size() const { return entries_.size(); }

  private:
    // Keyed by the two users in a fixed order and the id, so either direction finds it.
    using Key = std::tuple<std::string, std::string, std::string>;
    static Key keyOf(const std::string& a, const std::string& b, const std::string& id);
    void erase(std::map<Key, Challenge>::iterator it);

    std::size_t maxPerChallenger_;
    std::uint64_t nextOrder_ = 0;
    std::map<Key, Challenge> entries_;
    std::multimap<std::string, Key> byChallenger_;
    std::multimap<std::string, Key> byRoom_;
};

} // namespace service
