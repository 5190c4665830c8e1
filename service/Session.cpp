/*
 * Carries one client connection between the network thread that owns its stream and the logic
 * thread that owns its state. Incoming frames are posted to the logic loop, rate limited, parsed
 * and handed to the dispatch callback; answers go back through the outbox. start must follow
 * construction by a shared_ptr, because the stream's handlers hold the session weakly.
 */
#include "service/Session.h"

#include "platform/net/Packet.h"
#include "platform/net/Protocol.h"
#include "service/Outbox.h"
#include "service/ServiceContext.h"

namespace service {

namespace proto = platform::net::protocol;
using platform::net::Packet;

namespace {
// Frames past the rate limit are dropped with a refusal; this many in a row closes the connection.
constexpr int kMaxLimitStrikes = 50;
} // namespace

Session::Session(ServiceContext& context, Outbox& outbox, std::shared_ptr<platform::net::FramedStream> stream,
                 std::uint64_t serial, std::string address)
    : context_(context), outbox_(outbox), stream_(std::move(stream)), serial_(serial),
      address_(std::move(address)),
      limiter_(context.settings.rateLimitPerSecond, context.settings.rateBurst) {}

void Session::start(Dispatch dispatch, Closed closed) {
    dispatch_ = std::move(dispatch);
    // The stream's handlers must not own the session: it owns the stream, so a strong pointer here
    // would form a cycle and neither would be freed.
    std::weak_ptr<Session> weak = weak_from_this();
    asio::io_context* logic = &context_.io;
    platform::net::FramedStream::Handlers h;
    // These run on the network thread; the session is touched only on the logic thread.
    h.onFrame = [weak, logic](std::string payload) {
        asio::post(*logic, [weak, payload = std::move(payload)]() mutable {
            if (auto self = weak.lock())
                self->onFrame(std::move(payload));
        });
    };
    std::weak_ptr<platform::net::FramedStream> weakStream = stream_;
    // Answers straight from the network thread, where the stream may be used directly, with id 0
    // because no request could be read.
    h.onBadFrame = [weakStream](const std::string& reason) {
        if (auto stream = weakStream.lock())
            stream->sendPacket(
                Packet{proto::kErr, 0, {{"code", proto::error::kProtocol}, {"message", reason}}});
    };
    h.onClosed = [weak, logic, closed = std::move(closed)](const std::string&) {
        asio::post(*logic, [weak, closed] {
            // The local strong pointer keeps the session alive while the callback drops it from
            // the registry. Clearing open_ first turns later sends into no-ops.
            if (auto self = weak.lock()) {
                self->open_ = false;
                closed(self);
            }
        });
    };
    outbox_.run(stream_, [h = std::move(h)](platform::net::FramedStream& stream) mutable {
        stream.start(std::move(h), false);
    });
}

void Session::push(const std::shared_ptr<const std::string>& frame) {
    if (!open_)
        return;
    outbox_.send(stream_, frame);
}

void Session::sendPacket(Packet packet) {
    if (!open_)
        return;
    outbox_.send(stream_, std::move(packet));
}

void Session::close(const std::string& reason) {
    outbox_.run(stream_, [reason](platform::net::FramedStream& stream) { stream.close(reason); });
}

void Session::signIn(std::string user, std::int64_t expires) {
    user_ = std::move(user);
    expires_ = expires;
    // The idle limit is switched from the unauthenticated one at the first sign-in only; signing
    // in again on the same connection just replaces user and expiry.
    if (!idleRelaxed_ && open_) {
        idleRelaxed_ = true;
        const auto idle = std::chrono::milliseconds(std::int64_t{context_.settings.idleSeconds} * 1000);
        outbox_.run(stream_, [idle](platform::net::FramedStream& stream) { stream.setIdle(idle); });
    }
}

void Session::signOut() {
    user_.clear();
    expires_ = 0;
}

bool Session::sessionLive() const {
    // The expiry second itself is already too late: with expires_ at 1000, a session is live at
    // 999 and not at 1000.
    return !user_.empty() && context_.settings.now() < expires_;
}

void Session::onFrame(std::string payload) {
    if (!limiter_.allow()) {
        // The first frame over the limit gets a warning, the 2nd to 49th in a row are dropped
        // silently, and the 50th closes the connection. One allowed frame resets the count.
        // Refusals carry id 0 since the frame is not parsed yet.
        if (++limitStrikes_ >= kMaxLimitStrikes)
            refuseAndClose(0, proto::error::kRateLimited, "too many messages");
        else if (limitStrikes_ == 1)
            refuse(0, proto::error::kRateLimited, "too many messages; slow down");
        return;
    }
    limitStrikes_ = 0;
    auto packet = Packet::parse(payload);
    if (!packet) {
        refuseAndClose(0, proto::error::kProtocol, "malformed packet");
        return;
    }
    dispatch_(shared_from_this(), std::move(*packet));
}

void Session::answer(std::uint32_t id, nlohmann::json body) {
    sendPacket(Packet{proto::kOk, id, std::move(body)});
}

void Session::refuse(std::uint32_t id, const std::string& code, const std::string& message) {
    sendPacket(Packet{proto::kErr, id, {{"code", code}, {"message", message}}});
}

void Session::refuseAndClose(std::uint32_t id, const std::string& code, const std::string& message) {
    // The refusal is queued before the close, which waits for the flush, so the client can still
    // read why it was cut off.
    refuse(id, code, message);
    outbox_.run(stream_, [message](platform::net::FramedStream& stream) { stream.closeAfterFlush(message); });
}

} // namespace service
