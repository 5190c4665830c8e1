#pragma once

#include <functional>
#include <string>

#include <asio.hpp>

#include "service/ServiceSettings.h"

namespace service {

class Storage;
class Secrets;
class SessionRegistry;

// What the parts of a running service share: its logic thread's io_context (every part's state lives
// on that thread), a pool for password hashing, a separate pool for calls that wait on the outside
// (mail, the social verifier), the settings, the store, the secrets and the open connections. Owned by
// the Service; the parts hold it by reference.
struct ServiceContext {
    asio::io_context& io;
    asio::thread_pool& pool;
    asio::thread_pool& blockingPool;
    SessionRegistry& sessions;
    const ServiceSettings& settings;
    Storage& storage;
    const Secrets& secrets;
    std::function<void(const std::string&)> log;
};

} // namespace service
