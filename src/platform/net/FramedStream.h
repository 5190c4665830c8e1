#pragma once

#include <atomic>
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
// and a peer that does not read (queue above maxQueuedBytes) end in onClosed, called once. The service
// adds a Guard: idle and half-sent-frame time-outs and a budget of unsent bytes shared by all its streams.
class FramedStream : public std::enable_shared_from_this<FramedStream> {
  public:
    using Tcp = asio::ip::tcp;
    struct Handlers {
        std::function<void(std::string payload)> onFrame;
        std::function<void(const std::string& reason)> onClosed;
        // A garbled or oversized frame: may queue a last refusal; the stream then closes after flushing.
        std::function<void(const std::string& reason)> onBadFrame;
    };

    // Limits a server puts on a peer it does not trust. Zero durations are off.
    struct Guard {
        std::chrono::milliseconds idle{0};                // no complete frame for this long closes the stream
        std::chrono::milliseconds frameTime{0};           // a frame begun and not complete for this long, too
        std::atomic<std::size_t>* sharedQueued = nullptr; // unsent bytes of every guarded stream
        std::size_t sharedBudget = 0; // past it, a stream holding more than a little unsent output is cut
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

    // Before start().
    void setGuard(const Guard& guard) { guard_ = guard; }
    // Changes the idle time-out of a started stream (a signed-in peer may stay quiet longer).
    void setIdle(std::chrono::milliseconds idle);

    void send(std::shared_ptr<const std::string> frame);
    // Queues without writing, for a caller that queues on many streams and then writes each once: true
    // when that caller must call flush() (false when the frame was dropped or a write is already due).
    bool enqueue(std::shared_ptr<const std::string> frame);
    void flush();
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
    void writePlain();
    void writeTls();
    void finish(const std::string& reason);
    void linger();
    void watch();
    void release(std::size_t bytes);
    std::size_t charge();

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
    std::vector<std::shared_ptr<const std::string>> inflight_; // TLS: the frames of the write under way
    std::vector<asio::const_buffer> buffers_;                  // kept to spare an allocation per write
    std::size_t frontSent_ = 0;                                // plain: bytes of the first frame sent
    std::size_t queuedBytes_ = 0;
    bool writing_ = false;
    bool open_ = false;
    bool started_ = false;
    bool closing_ = false;
    bool handshaking_ = false;
    bool flushPending_ = false; // a flush() is due (posted, or owed by the caller of enqueue)
    std::string closingReason_;
    std::unique_ptr<asio::steady_timer> lingerTimer_;
    std::size_t lingeredBytes_ = 0;
    static constexpr std::size_t kUncharged = 16 * 1024;
    Guard guard_;
    std::size_t charged_ = 0;
    std::unique_ptr<asio::steady_timer> watchTimer_;
    std::chrono::steady_clock::time_point lastFrame_;
    std::chrono::steady_clock::time_point partialSince_;
    bool partial_ = false;
};

} // namespace platform::net
