// libFuzzer target: the frame decoder and the packet and room-message parsers behind it must take any
// bytes without crashing, looping or growing past one frame.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/net/FrameCodec.h"
#include "platform/net/Packet.h"
#include "platform/net/RoomMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::net::FrameCodec codec(4096);
    const char* bytes = reinterpret_cast<const char*>(data);
    // Feed in uneven pieces, as a socket would deliver them.
    std::size_t pos = 0;
    std::size_t piece = 1;
    while (pos < size) {
        const std::size_t n = std::min(piece, size - pos);
        std::size_t off = 0;
        while (off < n) {
            const std::size_t taken = codec.feed(bytes + pos + off, n - off);
            off += taken;
            while (auto payload = codec.next()) {
                if (payload->empty() || payload->size() > codec.maxPayload())
                    std::abort();
                if (auto p = platform::net::Packet::parse(*payload)) {
                    (void)platform::net::RoomMessage::fromJson(p->body);
                    (void)platform::net::Packet::parse(p->serialize());
                }
            }
            if (codec.error() != platform::net::FrameCodec::Error::None)
                return 0;
            if (taken == 0 && codec.buffered() < platform::net::FrameCodec::kHeaderSize)
                std::abort(); // no progress without a reason
        }
        pos += n;
        piece = piece * 3 % 97 + 1;
    }
    if (codec.buffered() > platform::net::FrameCodec::kHeaderSize + codec.maxPayload())
        std::abort();
    return 0;
}
