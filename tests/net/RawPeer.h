#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/net/FrameCodec.h"
#include "platform/net/Packet.h"

// A hand-written client on a plain blocking socket, for what no well-behaved client would do: frames
// sent in pieces or not at all, answers never read, requests pipelined by the hundred.
class RawPeer {
  public:
    // receiveBuffer > 0 shrinks the socket's receive buffer (a reader that takes nothing).
    explicit RawPeer(std::uint16_t port, int receiveBuffer = 0) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (receiveBuffer > 0)
            ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    ~RawPeer() { close(); }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    bool connected() const { return connected_; }
    void close() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    bool sendBytes(const std::string& bytes) {
        std::size_t off = 0;
        while (off < bytes.size()) {
            const auto n = ::send(fd_, bytes.data() + off, bytes.size() - off, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            off += static_cast<std::size_t>(n);
        }
        return true;
    }
    bool send(const platform::net::Packet& p) {
        return sendBytes(platform::net::FrameCodec::encode(p.serialize()));
    }
    // The next packet within the time, or nullopt (also once the service hung up: see hungUp()).
    std::optional<platform::net::Packet> next(int ms = 2000) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            // The codec takes at most one frame at a time; the rest waits here.
            while (!pending_.empty()) {
                const auto taken = codec_.feed(pending_.data(), pending_.size());
                pending_.erase(0, taken);
                if (taken == 0)
                    break;
                if (auto payload = codec_.next())
                    return platform::net::Packet::parse(*payload);
            }
            if (auto payload = codec_.next())
                return platform::net::Packet::parse(*payload);
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            if (left.count() <= 0 || hungUp_)
                return std::nullopt;
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
                continue;
            char buf[16384];
            const auto n = ::recv(fd_, buf, sizeof buf, 0);
            if (n <= 0) {
                hungUp_ = true;
                continue;
            }
            pending_.append(buf, static_cast<std::size_t>(n));
        }
    }
    // The answer with this request id, skipping pushes and others.
    std::optional<platform::net::Packet> answerTo(std::uint32_t id, int ms = 2000) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            auto p = next(static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                               until - std::chrono::steady_clock::now())
                                               .count()));
            if (!p)
                return std::nullopt;
            if (p->id == id)
                return p;
        }
        return std::nullopt;
    }
    // Waits until the service closes the connection; true when it did within the time.
    bool waitHangUp(int ms) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!hungUp_ && std::chrono::steady_clock::now() < until) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            char buf[16384];
            const auto n = ::recv(fd_, buf, sizeof buf, 0);
            if (n <= 0)
                hungUp_ = true;
        }
        return hungUp_;
    }
    bool hungUp() const { return hungUp_; }

  private:
    int fd_ = -1;
    bool connected_ = false;
    bool hungUp_ = false;
    platform::net::FrameCodec codec_{1 << 20};
    std::string pending_;
};
