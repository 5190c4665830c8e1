/*
 * Builds a frame in one call, and recovers payloads from received bytes by alternating feed() and
 * next(). feed() fills the buffer up to the end of one frame and has checkHeader() judge the
 * header on the way; next() empties the buffer for the following frame. An error is never reset,
 * so the codec is finished after one.
 */
#include "platform/net/FrameCodec.h"

#include <limits>

namespace platform::net {

std::string FrameCodec::encode(std::string_view payload) {
    if (payload.size() > std::numeric_limits<std::uint32_t>::max())
        return {};
    const auto n = static_cast<std::uint32_t>(payload.size());
    std::string out;
    out.reserve(kHeaderSize + payload.size());
    // Most significant byte first: a 300-byte payload gives 0, 0, 1, 44, then the version byte.
    out.push_back(static_cast<char>((n >> 24) & 0xFFu));
    out.push_back(static_cast<char>((n >> 16) & 0xFFu));
    out.push_back(static_cast<char>((n >> 8) & 0xFFu));
    out.push_back(static_cast<char>(n & 0xFFu));
    out.push_back(static_cast<char>(kVersion));
    out.append(payload);
    return out;
}

bool FrameCodec::checkHeader() {
    const auto b = [this](std::size_t i) {
        // Going through unsigned char matters where char is signed: byte 0xC8 would otherwise
        // widen to 0xFFFFFFC8 and spoil the other bytes of the length.
        return static_cast<std::uint32_t>(static_cast<unsigned char>(buffer_[i]));
    };
    const std::uint32_t n = (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
    if (b(4) != kVersion)
        error_ = Error::BadVersion;
    else if (n == 0)
        error_ = Error::Empty;
    else if (n > maxPayload_)
        error_ = Error::Oversized;
    if (error_ != Error::None)
        return false;
    expected_ = n;
    haveHeader_ = true;
    return true;
}

std::size_t FrameCodec::feed(const char* data, std::size_t size) {
    std::size_t taken = 0;
    while (taken < size && error_ == Error::None) {
        // Take only what completes the current header or frame, so the buffer stays within one frame.
        const std::size_t want =
            haveHeader_ ? kHeaderSize + expected_ - buffer_.size() : kHeaderSize - buffer_.size();
        if (want == 0)
            break; // a complete frame waits to be taken with next()
        const std::size_t n = std::min(want, size - taken);
        buffer_.append(data + taken, n);
        taken += n;
        // Runs as soon as the fifth byte is in, before any payload byte is stored. The bytes of a
        // refused header still count as taken.
        if (!haveHeader_ && buffer_.size() == kHeaderSize && !checkHeader())
            break;
    }
    // Less than size without an error means a frame is complete: call next(), then feed the rest.
    return taken;
}

std::optional<std::string> FrameCodec::next() {
    if (error_ != Error::None || !haveHeader_ || buffer_.size() < kHeaderSize + expected_)
        return std::nullopt;
    std::string payload = buffer_.substr(kHeaderSize, expected_);
    buffer_.clear();
    haveHeader_ = false;
    expected_ = 0;
    return payload;
}

const char* FrameCodec::describe(Error e) {
    switch (e) {
    case Error::None:
        return "no error";
    case Error::Empty:
        return "empty frame";
    case Error::Oversized:
        return "frame too large";
    case Error::BadVersion:
        return "unsupported protocol version";
    }
    return "unknown error";
}

} // namespace platform::net
