/*
 * Keeps two maps in step: the open sessions by serial and a count of them per peer address. A
 * caller has to ask admits() before add(), which enforces no cap itself. Closing runs over a
 * separate list or map, so a close that leads back to remove() cannot disturb the loop.
 */
#include "service/SessionRegistry.h"

#include <vector>

#include "service/Session.h"

namespace service {

bool SessionRegistry::admits(const std::string& address) const {
    if (sessions_.size() >= maxTotal_)
        return false;
    const auto it = perAddress_.find(address);
    return it == perAddress_.end() || it->second < maxPerAddress_;
}

void SessionRegistry::add(const std::shared_ptr<Session>& session) {
    sessions_[session->serial()] = session;
    ++perAddress_[session->address()];
}

void SessionRegistry::remove(const Session& session) {
    // A second removal, or one after closeAll(), finds no serial here and must leave the address
    // count alone.
    if (sessions_.erase(session.serial()) == 0)
        return;
    const auto it = perAddress_.find(session.address());
    if (it != perAddress_.end() && --it->second == 0)
        perAddress_.erase(it);
}

std::size_t SessionRegistry::endAllOf(const std::string& user, const Session* except) {
    if (user.empty())
        return 0;
    std::vector<std::shared_ptr<Session>> ending;
    for (const auto& [serial, s] : sessions_)
        if (s->user() == user)
            ending.push_back(s);
    std::size_t closed = 0;
    for (const auto& s : ending) {
        s->signOut();
        if (s.get() == except)
            continue;
        s->close("the account's sessions were ended");
        ++closed;
    }
    return closed;
}

void SessionRegistry::closeAll(const std::string& reason) {
    auto all = std::move(sessions_);
    sessions_.clear();
    perAddress_.clear();
    for (auto& [serial, s] : all)
        s->close(reason);
}

} // namespace service
