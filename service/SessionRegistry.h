#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace service {

class Session;

// The open connections of the service, by serial and by peer address, so the service can cap how many
// one address holds and can end every connection of an account at once (a password reset). Lives on
// the logic thread.
class SessionRegistry {
  public:
    SessionRegistry(std::size_t maxTotal, std::size_t maxPerAddress)
        : maxTotal_(maxTotal), maxPerAddress_(maxPerAddress) {}

    // Whether one more connection from this address is taken.
    bool admits(const std::string& address) const;
    void add(const std::shared_ptr<Session>& session);
    void remove(const Session& session);
    std::size_t size() const { return sessions_.size(); }
    // Signs out and closes every connection signed in as this user (the caller's own, when given, is
    // only signed out: it still gets its answer). Returns how many were closed.
    std::size_t endAllOf(const std::string& user, const Session* except = nullptr);
    // Closes everything (service stop).
    void closeAll(const std::string& reason);

  private:
    std::size_t maxTotal_;
    std::size_t maxPerAddress_;
    std::map<std::uint64_t, std::shared_ptr<Session>> sessions_;
    std::unordered_map<std::string, std::size_t> perAddress_;
};

} // namespace service
