/*
 * Checks the three layers a message passes through on the wire: bytes cut into frames, a frame's
 * text parsed into a packet, and the JSON form of a room message. Each layer is tested for a round
 * trip and for refusing malformed input. The cases share no state, and each stream or header case
 * gets a codec of its own, because an error in a codec lasts.
 */
#include <gtest/gtest.h>

#include "platform/net/FrameCodec.h"
#include "platform/net/Packet.h"
#include "platform/net/RoomMessage.h"

using platform::net::FrameCodec;
using platform::net::Packet;
using platform::net::RoomMessage;

namespace {

// Feeds the stream in pieces of at most chunk bytes and collects the finished payloads. feed may
// take fewer bytes than offered, so the inner loop offers the rest again from off.
std::vector<std::string> decodeAll(FrameCodec& codec, const std::string& bytes, std::size_t chunk) {
    std::vector<std::string> out;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t n = std::min(chunk, bytes.size() - pos);
        std::size_t off = 0;
        while (off < n) {
            const std::size_t taken = codec.feed(bytes.data() + pos + off, n - off);
            off += taken;
            while (auto p = codec.next())
                out.push_back(*p);
            // After an error feed takes 0 bytes, so off would stand still and the loop would never
            // end without this return.
            if (codec.error() != FrameCodec::Error::None)
                return out;
        }
        pos += n;
    }
    return out;
}

} // namespace

TEST(FrameCodec, RoundTripsFramesSplitAtAnyByte) {
    const std::vector<std::string> payloads = {"a", std::string(1000, 'x'), "{\"k\":\"ok\"}",
                                               std::string(65536, 'z')};
    std::string stream;
    for (const auto& p : payloads)
        stream += FrameCodec::encode(p);
    // A chunk of 1 splits even the headers, while stream.size() delivers all four frames in one
    // piece.
    for (std::size_t chunk :
         {std::size_t{1}, std::size_t{3}, std::size_t{7}, std::size_t{4096}, stream.size()}) {
        FrameCodec codec;
        EXPECT_EQ(decodeAll(codec, stream, chunk), payloads) << "chunk " << chunk;
        EXPECT_EQ(codec.error(), FrameCodec::Error::None);
    }
}

TEST(FrameCodec, RejectsBadHeadersWithoutBuffering) {
    struct Case {
        std::string bytes;
        FrameCodec::Error error;
    };
    // One byte over the limit of 100 given to the codec below.
    std::string oversized = FrameCodec::encode(std::string(101, 'a'));
    std::string badVersion = FrameCodec::encode("abc");
    // The version byte follows the four length bytes, so index 4 spoils the version and leaves the
    // length valid.
    badVersion[4] = 9;
    // The explicit size keeps the zero bytes; without it the string would end at the first one.
    const std::string empty("\0\0\0\0\1", 5);
    const std::string huge("\xff\xff\xff\xff\1", 5);
    for (const Case& c :
         {Case{oversized, FrameCodec::Error::Oversized}, Case{badVersion, FrameCodec::Error::BadVersion},
          Case{empty, FrameCodec::Error::Empty}, Case{huge, FrameCodec::Error::Oversized}}) {
        FrameCodec codec(100);
        const std::size_t taken = codec.feed(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(codec.error(), c.error);
        EXPECT_EQ(taken, FrameCodec::kHeaderSize); // nothing past the bad header is taken
        EXPECT_FALSE(codec.next());
        EXPECT_EQ(codec.feed("more", 4), 0u);
    }
}

TEST(Packet, ParsesOnlyWellFormedObjects) {
    const auto good = Packet::parse(R"({"k":"signIn","i":7,"b":{"name":"Anna"}})");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->kind, "signIn");
    EXPECT_EQ(good->id, 7u);
    EXPECT_EQ(good->body["name"], "Anna");
    const auto again = Packet::parse(good->serialize());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->body, good->body);

    // The id 99999999999 does not fit in 32 bits, whose maximum is 4294967295.
    for (const char* bad : {"", "null", "[]", "{", R"({"i":1})", R"({"k":5})", R"({"k":""})",
                            R"({"k":"x","i":-1})", R"({"k":"x","i":99999999999})", R"({"k":"x","b":[1]})",
                            R"({"k":"x","b":{"a":[[[[[[[[[1]]]]]]]]]}})", "\xff\xfe{"}) {
        EXPECT_FALSE(Packet::parse(bad)) << bad;
    }
    EXPECT_FALSE(Packet::parse(std::string(100000, '[')));
}

TEST(RoomMessage, ReadsValuesTheWayTheGameDoes) {
    RoomMessage m("Rating",
                  {std::string("1012.75"), std::int32_t{-3}, std::string("abc"), std::string("-7.9")});
    EXPECT_EQ(m.getInt(0), 1012);
    EXPECT_EQ(m.getString(0), "1012.75");
    EXPECT_EQ(m.getString(1), "-3");
    EXPECT_EQ(m.getInt(2), 0);
    // Fractions are cut toward zero: -7.9 gives -7, where rounding down would give -8.
    EXPECT_EQ(m.getInt(3), -7);
    EXPECT_EQ(m.getString(9), "");
    EXPECT_EQ(m.getInt(9), 0);
    EXPECT_EQ(RoomMessage::textToInt("1e99"), 0);

    const auto back = RoomMessage::fromJson(m.toJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->type(), "Rating");
    EXPECT_EQ(back->values(), m.values());
}

TEST(RoomMessage, RefusesMalformedJson) {
    using nlohmann::json;
    // 4294967296 is 2^32 and would become 0 if narrowed to 32 bits; 18446744073709551615 would
    // turn into -1 if read as signed 64-bit, and so pass a plain range check.
    const std::vector<json> bad = {json::array(),
                                   json{{"v", json::array()}},
                                   json{{"t", ""}},
                                   json{{"t", std::string(33, 'a')}},
                                   json{{"t", "x"}, {"v", json::array({1.5})}},
                                   json{{"t", "x"}, {"v", json::array({json::object()})}},
                                   json{{"t", "x"}, {"v", json::array({4294967296LL})}},
                                   json{{"t", "x"}, {"v", json::array({18446744073709551615ULL})}},
                                   json{{"t", "x"}, {"v", json(std::vector<int>(65, 1))}}};
    for (const auto& j : bad)
        EXPECT_FALSE(RoomMessage::fromJson(j)) << j.dump();
}
