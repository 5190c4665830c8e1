#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "service/Outbox.h"

namespace service {

class Session;

// The connections a room sends to, grouped by the network thread that owns them, so a message to a room
// of hundreds costs one hand-over per network thread rather than one per receiver. Each group is an
// immutable list that its network thread reads while the logic thread may already have replaced it: a
// join or a leave copies only its own thread's group, a message copies nothing. Logic thread only.
class Audience {
  public:
    void add(const Session& session);
    void remove(const Session& session);
    // Queues the frame on every connection, in the order messages are sent.
    void send(const Outbox::Frame& frame) const;
    std::size_t size() const { return size_; }

  private:
    using Streams = Outbox::Streams;
    struct Group {
        Outbox* outbox;
        std::shared_ptr<const Streams> streams;
    };

    Group& groupOf(const Session& session);

    std::vector<Group> groups_;
    std::size_t size_ = 0;
};

} // namespace service
