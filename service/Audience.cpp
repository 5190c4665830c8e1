/*
 * Holds one list of streams per outbox and replaces that list on each join or leave instead of
 * editing it. Sending passes the current list by shared pointer, so a list already handed to an
 * outbox keeps its contents whatever joins or leaves afterwards.
 */
#include "service/Audience.h"

#include <algorithm>

#include "platform/net/FramedStream.h"
#include "service/Session.h"

namespace service {

Audience::Group& Audience::groupOf(const Session& session) {
    Outbox* outbox = &session.outbox();
    const auto it =
        std::find_if(groups_.begin(), groups_.end(), [outbox](const Group& g) { return g.outbox == outbox; });
    if (it != groups_.end())
        return *it;
    // A group is kept after its last stream leaves, so a later join on the same outbox finds it
    // again and send has to skip empty lists.
    groups_.push_back(Group{outbox, std::make_shared<const Streams>()});
    return groups_.back();
}

void Audience::add(const Session& session) {
    Group& g = groupOf(session);
    auto streams = std::make_shared<Streams>(*g.streams);
    streams->push_back(session.stream());
    g.streams = std::move(streams);
    ++size_;
}

void Audience::remove(const Session& session) {
    Group& g = groupOf(session);
    const auto it = std::find(g.streams->begin(), g.streams->end(), session.stream());
    if (it == g.streams->end())
        return;
    // Builds the new list from the parts before and after the leaving stream, which keeps the
    // order: A, B, C without B becomes A, C.
    auto streams = std::make_shared<Streams>();
    streams->reserve(g.streams->size() - 1);
    streams->insert(streams->end(), g.streams->begin(), it);
    streams->insert(streams->end(), it + 1, g.streams->end());
    g.streams = std::move(streams);
    --size_;
}

void Audience::send(const Outbox::Frame& frame) const {
    for (const Group& g : groups_) {
        if (g.streams->empty())
            continue;
        g.outbox->send(g.streams, frame);
    }
}

} // namespace service
