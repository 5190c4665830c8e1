#include "platform/net/FramedStream.h"

#include "platform/net/Packet.h"

namespace platform::net {

namespace {
// The read buffer starts small (an idle connection costs little) and grows for a peer that fills it.
constexpr std::size_t kFirstReadChunk = 1024;
constexpr std::size_t kReadChunk = 16 * 1024;
constexpr std::size_t kMaxFramesPerWrite = 64;
} // namespace

FramedStream::FramedStream(asio::io_context& io, asio::ssl::context* tls, std::size_t maxPayload,
                           std::size_t maxQueuedBytes)
    : io_(io), codec_(maxPayload), maxQueued_(maxQueuedBytes), readBuffer_(kFirstReadChunk) {
    if (tls)
        tls_ = std::make_unique<asio::ssl::stream<Tcp::socket>>(io, *tls);
    else
        plain_ = std::make_unique<Tcp::socket>(io);
}

FramedStream::~FramedStream() {
    std::error_code ec;
    socket().close(ec);
}

FramedStream::Tcp::socket& FramedStream::socket() {
    return tls_ ? tls_->next_layer() : *plain_;
}

std::string FramedStream::remoteAddress() const {
    std::error_code ec;
    const auto& s = tls_ ? tls_->next_layer() : *plain_;
    const auto ep = s.remote_endpoint(ec);
    return ec ? std::string("?") : ep.address().to_string() + ":" + std::to_string(ep.port());
}

void FramedStream::connect(const std::string& host, std::uint16_t port,
                           std::function<void(std::error_code)> done) {
    auto resolver = std::make_shared<Tcp::resolver>(io_);
    auto self = shared_from_this();
    resolver->async_resolve(
        host, std::to_string(port),
        [self, resolver, done = std::move(done)](std::error_code ec, Tcp::resolver::results_type results) {
            if (ec) {
                done(ec);
                return;
            }
            asio::async_connect(self->socket(), results,
                                [self, done](std::error_code ec2, const Tcp::endpoint&) {
                                    if (!ec2) {
                                        std::error_code ignored;
                                        self->socket().set_option(Tcp::no_delay(true), ignored);
                                    }
                                    done(ec2);
                                });
        });
}

void FramedStream::start(Handlers handlers, bool clientSide) {
    handlers_ = std::move(handlers);
    open_ = true;
    started_ = true;
    std::error_code ignored;
    socket().set_option(Tcp::no_delay(true), ignored);
    lastFrame_ = std::chrono::steady_clock::now();
    watch();
    if (!tls_) {
        // Writes are tried at once and wait only when the kernel's buffer is full (see writePlain).
        plain_->non_blocking(true, ignored);
        read();
        writeNext();
        return;
    }
    handshaking_ = true;
    auto self = shared_from_this();
    tls_->async_handshake(clientSide ? asio::ssl::stream_base::client : asio::ssl::stream_base::server,
                          [self](std::error_code ec) {
                              self->handshaking_ = false;
                              if (ec) {
                                  self->finish("TLS handshake failed");
                                  return;
                              }
                              self->read();
                              self->writeNext();
                          });
}

void FramedStream::read() {
    if (!open_)
        return;
    auto self = shared_from_this();
    auto handler = [self](std::error_code ec, std::size_t n) {
        if (ec) {
            self->finish(self->closing_           ? self->closingReason_
                         : ec == asio::error::eof ? "closed by peer"
                                                  : "connection error");
            return;
        }
        if (self->closing_) {
            // Draining after a refusal: drop the bytes, give up on a peer that keeps sending.
            self->lingeredBytes_ += n;
            if (self->lingeredBytes_ > kLingerBytes) {
                self->finish(self->closingReason_);
                return;
            }
        } else {
            self->handleBytes(n);
            if (n == self->readBuffer_.size() && n < kReadChunk)
                self->readBuffer_.resize(n * 2);
        }
        self->read();
    };
    if (tls_)
        tls_->async_read_some(asio::buffer(readBuffer_), handler);
    else
        plain_->async_read_some(asio::buffer(readBuffer_), handler);
}

void FramedStream::setIdle(std::chrono::milliseconds idle) {
    guard_.idle = idle;
    watch();
}

// Arms the time-out timer at the nearest deadline (idle, or a frame begun and not finished); when it
// fires and the deadline has passed, the stream closes. One timer per stream, re-armed only when a
// deadline moves earlier or it fires.
void FramedStream::watch() {
    if (!open_ || (guard_.idle.count() <= 0 && guard_.frameTime.count() <= 0))
        return;
    using Clock = std::chrono::steady_clock;
    auto deadline = Clock::time_point::max();
    if (guard_.idle.count() > 0)
        deadline = lastFrame_ + guard_.idle;
    if (partial_ && guard_.frameTime.count() > 0)
        deadline = std::min(deadline, partialSince_ + guard_.frameTime);
    if (deadline == Clock::time_point::max())
        return;
    if (Clock::now() >= deadline) {
        finish(partial_ && deadline == partialSince_ + guard_.frameTime ? "frame too slow" : "idle");
        return;
    }
    if (!watchTimer_)
        watchTimer_ = std::make_unique<asio::steady_timer>(io_);
    else if (watchTimer_->expiry() <= deadline && watchTimer_->expiry() > Clock::now())
        return; // the armed wait comes first and re-checks
    watchTimer_->expires_at(deadline);
    auto self = shared_from_this();
    watchTimer_->async_wait([self](std::error_code ec) {
        if (!ec)
            self->watch();
    });
}

void FramedStream::release(std::size_t bytes) {
    queuedBytes_ -= bytes;
    charge();
}

// Only a backlog past a few frames is charged to the shared budget: a stream that keeps up never
// touches the shared counter, so a million frames a second do not all meet on one cache line.
std::size_t FramedStream::charge() {
    if (!guard_.sharedQueued)
        return 0;
    const std::size_t due = queuedBytes_ > kUncharged ? queuedBytes_ : 0;
    if (due == charged_)
        return due == 0 ? 0 : guard_.sharedQueued->load(std::memory_order_relaxed);
    std::size_t total = 0;
    if (due > charged_)
        total = (*guard_.sharedQueued += due - charged_);
    else
        total = (*guard_.sharedQueued -= charged_ - due);
    charged_ = due;
    return total;
}

void FramedStream::handleBytes(std::size_t n) {
    std::size_t offset = 0;
    for (;;) {
        offset += codec_.feed(readBuffer_.data() + offset, n - offset);
        while (auto payload = codec_.next()) {
            lastFrame_ = std::chrono::steady_clock::now();
            if (handlers_.onFrame)
                handlers_.onFrame(std::move(*payload));
            if (!open_ || closing_)
                return;
        }
        if (codec_.error() != FrameCodec::Error::None) {
            const std::string reason = FrameCodec::describe(codec_.error());
            if (handlers_.onBadFrame)
                handlers_.onBadFrame(reason);
            closeAfterFlush(reason);
            return;
        }
        if (offset >= n)
            break;
    }
    const bool partial = codec_.buffered() > 0;
    if (partial && !partial_)
        partialSince_ = std::chrono::steady_clock::now();
    const bool moved = partial != partial_;
    partial_ = partial;
    if (moved && partial)
        watch();
}

void FramedStream::send(std::shared_ptr<const std::string> frame) {
    if (!enqueue(std::move(frame)))
        return;
    // Write on the next turn of the loop, so that frames queued meanwhile (a burst of room messages)
    // leave in one system call.
    auto self = shared_from_this();
    asio::post(io_, [self] { self->flush(); });
}

bool FramedStream::enqueue(std::shared_ptr<const std::string> frame) {
    if (!open_ && started_)
        return false;
    if (closing_ || !frame || frame->empty())
        return false;
    queuedBytes_ += frame->size();
    const std::size_t shared = charge();
    queue_.push_back(std::move(frame));
    if (queuedBytes_ > maxQueued_) {
        finish("peer too slow");
        return false;
    }
    // When everyone's unsent output together passes the budget, the streams that hold more than a
    // few frames are the slow ones; they go first.
    if (guard_.sharedQueued && shared > guard_.sharedBudget && queuedBytes_ > maxQueued_ / 8) {
        finish("output budget spent");
        return false;
    }
    if (writing_ || flushPending_)
        return false;
    flushPending_ = true;
    return true;
}

void FramedStream::flush() {
    flushPending_ = false;
    writeNext();
}

void FramedStream::sendPacket(const Packet& packet) {
    send(std::make_shared<const std::string>(FrameCodec::encode(packet.serialize())));
}

void FramedStream::writeNext() {
    if (!open_ || writing_ || handshaking_)
        return;
    if (queue_.empty()) {
        if (closing_)
            linger();
        return;
    }
    if (tls_)
        writeTls();
    else
        writePlain();
}

// Plain TCP: hands the kernel what it takes now, up to kMaxFramesPerWrite frames in one system call, and
// waits for room only when its buffer is full. For a reader that keeps up a frame leaves in the turn it
// was queued, with no asynchronous operation, no completion handler and no allocation.
void FramedStream::writePlain() {
    while (!queue_.empty()) {
        buffers_.clear();
        std::size_t offered = 0;
        for (auto it = queue_.begin(); it != queue_.end() && buffers_.size() < kMaxFramesPerWrite; ++it) {
            const std::size_t skip = it == queue_.begin() ? frontSent_ : 0;
            buffers_.emplace_back((*it)->data() + skip, (*it)->size() - skip);
            offered += (*it)->size() - skip;
        }
        std::error_code ec;
        // One frame, the common case, goes with send() rather than sendmsg(): no vector to copy in.
        std::size_t n = buffers_.size() == 1 ? plain_->write_some(buffers_.front(), ec)
                                             : plain_->write_some(buffers_, ec);
        if (ec == asio::error::would_block || ec == asio::error::try_again)
            n = 0;
        else if (ec) {
            finish("connection error");
            return;
        }
        for (std::size_t left = n; left > 0;) {
            const std::size_t rest = queue_.front()->size() - frontSent_;
            if (left < rest) {
                frontSent_ += left;
                break;
            }
            left -= rest;
            frontSent_ = 0;
            const std::size_t size = queue_.front()->size();
            queue_.pop_front();
            release(size);
        }
        if (n < offered) {
            // The kernel's buffer is full: wait until the peer has read some of it.
            writing_ = true;
            auto self = shared_from_this();
            plain_->async_wait(Tcp::socket::wait_write, [self](std::error_code waitEc) {
                self->writing_ = false;
                if (waitEc) {
                    self->finish(self->closing_ ? self->closingReason_ : "connection error");
                    return;
                }
                self->writeNext();
            });
            return;
        }
    }
    if (closing_)
        linger();
}

void FramedStream::writeTls() {
    inflight_.clear();
    buffers_.clear();
    while (!queue_.empty() && inflight_.size() < kMaxFramesPerWrite) {
        inflight_.push_back(std::move(queue_.front()));
        queue_.pop_front();
        buffers_.emplace_back(asio::buffer(*inflight_.back()));
    }
    writing_ = true;
    auto self = shared_from_this();
    asio::async_write(*tls_, buffers_, [self](std::error_code ec, std::size_t) {
        self->writing_ = false;
        for (const auto& f : self->inflight_)
            self->release(f->size());
        self->inflight_.clear();
        if (ec) {
            self->finish("connection error");
            return;
        }
        self->writeNext();
    });
}

void FramedStream::closeAfterFlush(const std::string& reason) {
    if (!open_ || closing_)
        return;
    closing_ = true;
    closingReason_ = reason;
    if (!writing_ && queue_.empty())
        linger();
}

void FramedStream::linger() {
    if (!open_ || lingerTimer_)
        return;
    if (tls_) {
        finish(closingReason_);
        return;
    }
    // Half-close: the peer reads everything queued, then its end of file; the read loop keeps draining
    // until the peer closes too or the time runs out.
    std::error_code ec;
    socket().shutdown(Tcp::socket::shutdown_send, ec);
    lingerTimer_ = std::make_unique<asio::steady_timer>(io_, kLingerTime);
    auto self = shared_from_this();
    lingerTimer_->async_wait([self](std::error_code timerEc) {
        if (!timerEc)
            self->finish(self->closingReason_);
    });
}

void FramedStream::close(const std::string& reason) {
    finish(reason);
}

void FramedStream::finish(const std::string& reason) {
    if (!open_ && started_)
        return;
    const bool wasOpen = open_;
    open_ = false;
    started_ = true;
    if (lingerTimer_)
        lingerTimer_->cancel();
    if (watchTimer_)
        watchTimer_->cancel();
    std::error_code ec;
    socket().shutdown(Tcp::socket::shutdown_both, ec);
    socket().close(ec);
    queue_.clear();
    frontSent_ = 0;
    queuedBytes_ = 0; // frames in flight are given back by their write handler
    for (const auto& f : inflight_)
        queuedBytes_ += f->size();
    charge();
    queue_.shrink_to_fit();
    auto onClosed = std::move(handlers_.onClosed);
    handlers_ = {};
    if (wasOpen && onClosed)
        onClosed(reason);
}

} // namespace platform::net
