#pragma once

#include <functional>
#include <memory>
#include <string>

#include <asio.hpp>

#include "service/ServiceSettings.h"

namespace service {

class Storage;
class Secrets;
class SessionRegistry;
class Session;

// What the parts of a running service share: its logic thread's io_context (every part's state lives
// on that thread), a pool for password hashing, a separate pool for calls that wait on the outside
// (mail, the social verifier), the settings, the store, the secrets, the open connections and the one way to
// end an account's sessions. Owned by the Service; the parts hold it by reference.
struct ServiceContext {
    asio::io_context& io;
    asio::thread_pool& pool;
    asio::thread_pool& blockingPool;
    SessionRegistry& sessions;
    const ServiceSettings& settings;
    Storage& storage;
    const Secrets& secrets;
    std::function<void(const std::string&)> log;
    // Ends every session of an account, stored and open (the service's own endSessionsOf); the
    // connection that asked, when given, is only signed out so its answer still reaches it.
    std::function<void(const std::string& user, std::weak_ptr<Session> asking)> endSessionsOf;
};

} // namespace service
