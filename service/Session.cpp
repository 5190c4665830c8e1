#include "service/Session.h"

#include "platform/net/Packet.h"
#include "platform/net/Protocol.h"
#include "service/ServiceContext.h"

namespace service {

namespace proto = platform::net::protocol;
using platform::net::Packet;

namespace {
// Frames past the rate limit are dropped with a refusal; this many in a row closes the connection.
constexpr int kMaxLimitStrikes = 50;
} // namespace

Session::Session(ServiceContext& context, std::shared_ptr<platform::net::FramedStream> stream, std::uint64_t serial)
    : context_(context), stream_(std::move(stream)), serial_(serial),
      limiter_(context.settings.rateLimitPerSecond, context.settings.rateBurst) {}

void Session::start(Dispatch dispatch, Closed closed) {
    dispatch_ = std::move(dispatch);
    std::weak_ptr<Session> weak = weak_from_this();
    platform::net::FramedStream::Handlers h;
    h.onFrame = [weak](std::string payload) {
        if (auto self = weak.lock())
            self->onFrame(std::move(payload));
    };
    h.onBadFrame = [weak](const std::string& reason) {
        if (auto self = weak.lock())
            self->refuse(0, proto::error::kProtocol, reason);
    };
    h.onClosed = [weak, closed = std::move(closed)](const std::string&) {
        if (auto self = weak.lock())
            closed(self);
    };
    stream_->start(std::move(h), false);
}

void Session::signIn(std::string user, std::int64_t expires) {
    user_ = std::move(user);
    expires_ = expires;
}

bool Session::sessionLive() const { return !user_.empty() && context_.settings.now() < expires_; }

void Session::onFrame(std::string payload) {
    if (!limiter_.allow()) {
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
    Packet p{proto::kOk, id, std::move(body)};
    stream_->sendPacket(p);
}

void Session::refuse(std::uint32_t id, const std::string& code, const std::string& message) {
    Packet p{proto::kErr, id, {{"code", code}, {"message", message}}};
    stream_->sendPacket(p);
}

void Session::refuseAndClose(std::uint32_t id, const std::string& code, const std::string& message) {
    refuse(id, code, message);
    stream_->closeAfterFlush(message);
}

} // namespace service
