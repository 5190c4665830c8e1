/*
 * Wraps a room message in a kMsg packet and encodes it into one immutable shared string that many
 * streams can hold without copying.
 */
#include "service/Room.h"

#include "platform/net/FrameCodec.h"
#include "platform/net/Packet.h"
#include "platform/net/Protocol.h"

namespace service {

std::shared_ptr<const std::string> Room::frameOf(const platform::net::RoomMessage& m) {
    platform::net::Packet p{platform::net::protocol::kMsg, 0, m.toJson()};
    return std::make_shared<const std::string>(platform::net::FrameCodec::encode(p.serialize()));
}

} // namespace service
