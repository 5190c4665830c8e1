#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::net {

// Splits a byte stream into frames and builds frames for sending. A frame is a 4-byte big-endian
// payload length, one protocol-version byte, then the payload. The decoder never buffers more than
// one frame's worth of bytes: an oversized, empty or wrong-version header stops it for good, so a
// hostile peer cannot make it grow or loop.
class FrameCodec {
  public:
    static constexpr std::uint8_t kVersion = 1;
    static constexpr std::size_t kHeaderSize = 5;
    static constexpr std::size_t kDefaultMaxPayload = 64 * 1024;

    enum class Error { None, Empty, Oversized, BadVersion };

    explicit FrameCodec(std::size_t maxPayload = kDefaultMaxPayload) : maxPayload_(maxPayload) {}

    // The frame for one payload. Payloads above the 32-bit length limit yield an empty string.
    static std::string encode(std::string_view payload);

    // Appends received bytes. Returns how many were taken; after an error nothing more is taken.
    std::size_t feed(const char* data, std::size_t size);
    // The next complete payload, if one is buffered.
    std::optional<std::string> next();

    Error error() const { return error_; }
    std::size_t maxPayload() const { return maxPayload_; }
    std::size_t buffered() const { return buffer_.size(); }
    static const char* describe(Error e);

  private:
    bool checkHeader();

    std::size_t maxPayload_;
    std::string buffer_;
    std::size_t expected_ = 0; // payload length of the frame being read, once its header is in
    bool haveHeader_ = false;
    Error error_ = Error::None;
};

} // namespace platform::net
