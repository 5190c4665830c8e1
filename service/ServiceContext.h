#pragma once

#include <functional>
#include <string>

#include <asio.hpp>

#include "service/ServiceSettings.h"

namespace service {

class Storage;
class Secrets;

// What the parts of a running service share: its logic thread's io_context (every part's state lives
// on that thread), a pool for slow work (password hashing, mail, token checks), the settings, the store
// and the secrets. Owned by the Service; the parts hold it by reference.
struct ServiceContext {
    asio::io_context& io;
    asio::thread_pool& pool;
    const ServiceSettings& settings;
    Storage& storage;
    const Secrets& secrets;
    std::function<void(const std::string&)> log;
};

} // namespace service
