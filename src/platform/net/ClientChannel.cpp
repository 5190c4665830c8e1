/*
 * Carries requests and one-way packets over a single framed stream that is opened on demand.
 * Packets sent before the connection is up wait in a queue, which is flushed in order once the
 * stream has started. Requests also leave an entry in the pending map, which an answer, a time-out
 * or the end of the connection removes. The closed flag is final: a closed channel cannot be
 * opened again, and later requests fail at once.
 */
#include "platform/net/ClientChannel.h"

#include "platform/net/ClientRuntime.h"
#include "platform/net/FramedStream.h"
#include "platform/net/Protocol.h"

namespace platform::net {

ClientChannel::ClientChannel(ClientRuntime& runtime) : runtime_(runtime) {}

ClientChannel::~ClientChannel() = default;

void ClientChannel::open(std::optional<Packet> preamble) {
    if (opening_ || closed_)
        return;
    opening_ = true;
    // Goes ahead of packets that were queued before the channel was opened.
    if (preamble)
        queued_.insert(queued_.begin(), std::move(*preamble));
    const auto& s = runtime_.settings();
    stream_ =
        std::make_shared<FramedStream>(runtime_.io(), runtime_.tls(), s.maxFramePayload, s.maxQueuedBytes);
    // The channel must already be owned by a shared_ptr. The connect handler holds this reference,
    // keeping the channel alive while the attempt is under way.
    auto self = shared_from_this();
    runtime_.track(self);
    stream_->connect(s.host, s.port, [self](std::error_code ec) { self->connected(ec); });
}

void ClientChannel::connected(std::error_code ec) {
    if (closed_)
        return;
    if (ec) {
        shutDown("cannot reach the service");
        return;
    }
    // The channel owns the stream and the stream's handlers refer back to the channel; strong
    // references here would form a cycle.
    std::weak_ptr<ClientChannel> weak = weak_from_this();
    FramedStream::Handlers h;
    h.onFrame = [weak](std::string payload) {
        if (auto self = weak.lock())
            self->frame(std::move(payload));
    };
    h.onClosed = [weak](const std::string& reason) {
        if (auto self = weak.lock())
            self->shutDown(reason);
    };
    stream_->start(std::move(h), true);
    up_ = true;
    for (auto& p : queued_)
        stream_->sendPacket(p);
    queued_.clear();
}

void ClientChannel::request(Packet packet, Result result) {
    if (closed_) {
        result(std::nullopt,
               ServiceError{protocol::error::kConnectionLost, "the connection to the service is lost"});
        return;
    }
    packet.id = nextId_++;
    // Skips 0 when the counter wraps, so no request is ever sent with that id.
    if (nextId_ == 0)
        nextId_ = 1;
    Pending p{std::move(result), std::make_unique<asio::steady_timer>(runtime_.io())};
    p.timer->expires_after(std::chrono::milliseconds(runtime_.settings().requestTimeoutMs));
    std::weak_ptr<ClientChannel> weak = weak_from_this();
    const auto id = packet.id;
    p.timer->async_wait([weak, id](std::error_code ec) {
        if (ec)
            return;
        if (auto self = weak.lock())
            self->fail(id, ServiceError{protocol::error::kTimeout, "the service did not answer in time"});
    });
    pending_.emplace(id, std::move(p));
    post(std::move(packet));
}

void ClientChannel::post(Packet packet) {
    if (closed_)
        return;
    if (!up_) {
        queued_.push_back(std::move(packet));
        open();
        return;
    }
    stream_->sendPacket(packet);
}

void ClientChannel::fail(std::uint32_t id, const ServiceError& e) {
    // The entry may be gone: a timer that has already expired can still deliver its handler after
    // the answer came in.
    const auto it = pending_.find(id);
    if (it == pending_.end())
        return;
    auto result = std::move(it->second.result);
    // Erased before the callback runs, so the callback may start new requests on this channel.
    pending_.erase(it);
    result(std::nullopt, e);
}

void ClientChannel::frame(std::string payload) {
    auto p = Packet::parse(payload);
    if (!p)
        return;
    if (p->kind == protocol::kMsg) {
        if (onPush)
            onPush(std::move(*p));
        return;
    }
    const bool ok = p->kind == protocol::kOk;
    if (!ok && p->kind != protocol::kErr)
        return;
    const auto it = pending_.find(p->id);
    // No request waits for this id, perhaps because it timed out. A late answer is dropped, but a
    // late refusal still reaches onError.
    if (it == pending_.end()) {
        if (!ok && onError)
            onError(ServiceError::fromJson(p->body));
        return;
    }
    auto result = std::move(it->second.result);
    it->second.timer->cancel();
    pending_.erase(it);
    if (ok)
        result(std::move(p->body), std::nullopt);
    else
        result(std::nullopt, ServiceError::fromJson(p->body));
}

void ClientChannel::close() {
    if (closed_)
        return;
    closed_ = true;
    // An owner that closes the channel itself gets no onClosed call.
    onClosed = nullptr;
    onPush = nullptr;
    // What the app sent last (a room's goodbye status, say) still goes out before the hang-up.
    if (stream_)
        stream_->closeAfterFlush("closed by the client");
    // The callbacks run over a local map, so nothing they do to the channel can disturb the loop;
    // a request made from one fails immediately because the flag is already set.
    auto pending = std::move(pending_);
    for (auto& [id, p] : pending) {
        p.timer->cancel();
        p.result(std::nullopt, ServiceError{protocol::error::kConnectionLost, "the connection was closed"});
    }
}

// The caller needs its own reference to the channel, since clearing the pending results may
// release the others.
void ClientChannel::abandon() {
    closed_ = true;
    onClosed = nullptr;
    onPush = nullptr;
    queued_.clear();
    pending_.clear();
    stream_.reset();
}

void ClientChannel::shutDown(const std::string& reason) {
    if (closed_)
        return;
    closed_ = true;
    queued_.clear();
    auto pending = std::move(pending_);
    for (auto& [id, p] : pending) {
        p.timer->cancel();
        p.result(std::nullopt, ServiceError{protocol::error::kConnectionLost,
                                            "the connection to the service is lost: " + reason});
    }
    if (onClosed) {
        // Moved into a local, so the function stays alive while it runs even if it replaces the
        // handler or releases the channel. Nothing touches the channel after the call.
        auto f = std::move(onClosed);
        f();
    }
}

} // namespace platform::net
