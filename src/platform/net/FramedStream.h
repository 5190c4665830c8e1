#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <asio.hpp>
#include <asio/ssl.hpp>

#include "platform/net/FrameCodec.h"

namespace platform::net {

struct Packet;

// One TCP connection (TLS when a context is given) that carries frames both ways: a read loop that
// hands each complete payload to onFrame, and a write queue that sends frames in order, several per
// system call. Used by the service for each accepted connection and by the client for each of its
// connections. Every member runs on the io_context's thread. A broken, garbled or oversized stream
// and a peer that does not read (queue above maxQueuedBytes) end in onClosed, called once.
class FramedStream : public std::enable_shared_from_this<FramedStream> {
  public:
    using Tcp = asio::ip::tcp;
    struct Handlers {
        std::function<void(std::string payload)> onFrame;
        std::function<void(const std::string& reason)> onClosed;
        // A garbled or oversized frame: may queue a last refusal; the stream then closes after flushing.
        std::function<void(const std::string& reason)> onBadFrame;
    };

    FramedStream(asio::io_context& io, asio::ssl::context* tls, std::size_t maxPayload,
                 std::size_t maxQueuedBytes);
    ~FramedStream();
    FramedStream(const FramedStream&) = delete;
    FramedStream& operator=(const FramedStream&) = delete;

    Tcp::socket& socket();
    // Client side: resolves and connects; done gets the error (none on success). Then call start().
    void connect(const std::string& host, std::uint16_t port, std::function<void(std::error_code)> done);
    // Runs the TLS handshake when TLS is on, then reads until closed.
    void start(Handlers handlers, bool clientSide);

    void send(std::shared_ptr<const std::string> frame);
    void sendPacket(const Packet& packet);
    // Sends what is queued, then closes (used to deliver a refusal before hanging up).
    void closeAfterFlush(const std::string& reason);
    // Closes at once; onClosed runs with the reason unless already closed.
    void close(const std::string& reason);
    bool isOpen() const { return open_; }
    std::string remoteAddress() const;

  private:
    void read();
    void handleBytes(std::size_t n);
    void writeNext();
    void finish(const std::string& reason);
    void linger();

    // After a refusal: how long, and how many bytes, the stream keeps reading and dropping what the peer
    // still sends before it closes (closing with unread bytes would reset the connection and could
    // destroy the refusal before the peer has read it).
    static constexpr auto kLingerTime = std::chrono::milliseconds(500);
    static constexpr std::size_t kLingerBytes = 256 * 1024;

    asio::io_context& io_;
    std::unique_ptr<Tcp::socket> plain_;
    std::unique_ptr<asio::ssl::stream<Tcp::socket>> tls_;
    FrameCodec codec_;
    std::size_t maxQueued_;
    Handlers handlers_;
    std::vector<char> readBuffer_;
    std::deque<std::shared_ptr<const std::string>> queue_;
    std::vector<std::shared_ptr<const std::string>> inflight_;
    std::size_t queuedBytes_ = 0;
    bool writing_ = false;
    bool open_ = false;
    bool started_ = false;
    bool closing_ = false;
    bool handshaking_ = false;
    bool flushPosted_ = false;
    std::string closingReason_;
    std::unique_ptr<asio::steady_timer> lingerTimer_;
    std::size_t lingeredBytes_ = 0;
};

} // namespace platform::net
