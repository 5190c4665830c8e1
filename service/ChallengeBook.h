#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace service {

// Challenges under way between users, across the lobby rooms. The lobby opens one on "Challenge",
// lets answers and "StartMatch" through only between its two users, and marks it accepted on "Yes"; the
// match room then admits exactly its two users. Entries expire.
class ChallengeBook {
  public:
    struct Challenge {
        std::string challenger;
        std::string target;
        std::string id;
        bool accepted = false;
        std::string matchRoom; // set once the challenger created the match room
        std::int64_t opened = 0;
    };

    void open(const std::string& challenger, const std::string& target, const std::string& id,
              std::int64_t now);
    // The challenge with this id between the two users, in either direction; null when none.
    Challenge* between(const std::string& a, const std::string& b, const std::string& id);
    // The newest accepted challenge of this challenger that has no match room yet.
    Challenge* acceptedWithoutRoom(const std::string& challenger);
    void drop(const Challenge* c);
    void dropRoom(const std::string& roomId);
    void prune(std::int64_t now, std::int64_t ttlSeconds);
    std::size_t size() const { return entries_.size(); }

  private:
    std::vector<Challenge> entries_;
};

} // namespace service
