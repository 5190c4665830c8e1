#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Handlers attached under a key (click handlers of an object, key handlers of the stage). Each is held by
// shared_ptr so a running snapshot can tell whether a handler is still the one attached.
template <class Signature>
using KeyedHandlers = std::vector<std::pair<std::string, std::shared_ptr<std::function<Signature>>>>;

// Runs every handler of the list in order while the handlers themselves may detach handlers (their own or
// others') or destroy the list's owner: works on a copy, stops as soon as `alive` (the owner's life
// token) expires, and skips a handler that is no longer attached when its turn comes.
template <class Signature, class... Args>
void runAttachedHandlers(const KeyedHandlers<Signature>& handlers, const std::weak_ptr<void>& alive,
                         Args&&... args) {
    const KeyedHandlers<Signature> snapshot = handlers;
    for (const auto& entry : snapshot) {
        if (alive.expired())
            return;
        const auto& handler = entry.second;
        const bool attached = std::any_of(handlers.begin(), handlers.end(),
                                          [&handler](const auto& other) { return other.second == handler; });
        if (attached && *handler)
            (*handler)(args...);
    }
}

} // namespace platform
