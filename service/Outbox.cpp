/*
 * Hands work from other threads to the network thread in batches. Each overload wraps its
 * arguments in one item that names either a single stream or a group, and appends it under the
 * mutex. The first hand-over since the last swap posts a drain, which takes the whole batch,
 * queues frames and runs tasks in order, and flushes at the end.
 */
#include "service/Outbox.h"

#include "platform/net/FrameCodec.h"
#include "platform/net/FramedStream.h"

namespace service {

void Outbox::send(std::shared_ptr<Stream> to, Frame frame) {
    handOver(Item{std::move(to), nullptr, std::move(frame)});
}

void Outbox::send(std::shared_ptr<const Streams> to, Frame frame) {
    handOver(Item{nullptr, std::move(to), std::move(frame)});
}

void Outbox::send(std::shared_ptr<Stream> to, platform::net::Packet packet) {
    handOver(Item{std::move(to), nullptr, std::move(packet)});
}

void Outbox::run(std::shared_ptr<Stream> on, std::function<void(Stream&)> task) {
    handOver(Item{std::move(on), nullptr, std::move(task)});
}

void Outbox::handOver(Item item) {
    bool post = false;
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(item));
        // Later hand-overs need no post of their own: the pending drain takes the list under this
        // same lock, so it sees them too.
        post = !drainPosted_;
        drainPosted_ = true;
    }
    if (post)
        asio::post(net_, [this] { drain(); });
}

void Outbox::queue(Stream& stream, const Frame& frame) {
    if (stream.enqueue(frame))
        toFlush_.push_back(&stream);
}

void Outbox::drain() {
    {
        std::lock_guard lock(mutex_);
        // taken_ was cleared by the previous drain, so the swap leaves waiting_ empty. Tasks run
        // after the lock is released and may hand over more work without deadlock.
        taken_.swap(waiting_);
        drainPosted_ = false;
    }
    for (Item& item : taken_) {
        if (auto* frame = std::get_if<Frame>(&item.work)) {
            if (item.many) {
                for (const auto& stream : *item.many)
                    queue(*stream, *frame);
            } else {
                queue(*item.one, *frame);
            }
        } else if (auto* packet = std::get_if<platform::net::Packet>(&item.work)) {
            queue(*item.one, std::make_shared<const std::string>(
                                 platform::net::FrameCodec::encode(packet->serialize())));
        } else {
            std::get<std::function<void(Stream&)>>(item.work)(*item.one);
        }
    }
    // The items still hold every stream named here.
    for (Stream* stream : toFlush_)
        stream->flush();
    toFlush_.clear();
    taken_.clear();
}

} // namespace service
