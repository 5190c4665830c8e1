/*
 * Sends hand-made bytes to the service and checks that it answers with an error, hangs up where it
 * should and goes on serving others. exchange() opens a fresh connection for each call, writes
 * everything at once and collects the answers; the tests parse or search those. After garbled
 * frames and after a flood, stillServes() registers a new user through the normal client to show
 * that the service survived.
 */
#include <cstdint>

#include <asio.hpp>

#include "ServiceFixture.h"
#include "platform/net/FrameCodec.h"
#include "platform/net/Packet.h"
#include "platform/net/Protocol.h"

using platform::net::FrameCodec;
using platform::net::Packet;

// Talks to the service over a raw socket, to send what no well-behaved client would.
class HostileTest : public ServiceFixture {
  protected:
    // Sends the bytes, then reads until the service hangs up, stopAfter answers came or 2 s passed;
    // returns the payloads read.
    std::vector<std::string> exchange(const std::string& bytes, bool* hungUp = nullptr,
                                      std::size_t stopAfter = SIZE_MAX) {
        asio::io_context io;
        asio::ip::tcp::socket s(io);
        s.connect({asio::ip::make_address("127.0.0.1"), service_->port()});
        // The service may refuse and hang up before it has read all of a hostile frame.
        std::error_code writeEc;
        asio::write(s, asio::buffer(bytes), writeEc);
        // Answers may arrive split or several to a read, so the codec keeps its state across
        // reads.
        FrameCodec codec(1 << 20);
        std::vector<std::string> out;
        char buf[4096];
        bool closed = false;
        // Ends the exchange if the service stays silent. Closing the socket aborts the pending
        // read, which lets io.run() return.
        asio::steady_timer timer(io, std::chrono::seconds(2));
        timer.async_wait([&](std::error_code ec) {
            if (!ec)
                s.close();
        });
        std::function<void()> readMore = [&] {
            s.async_read_some(asio::buffer(buf), [&](std::error_code ec, std::size_t n) {
                if (ec) {
                    // A reset counts as hanging up too: TCP may send one when a socket is closed
                    // with unread bytes left. An abort by the timer does not count.
                    closed = ec == asio::error::eof || ec == asio::error::connection_reset;
                    timer.cancel();
                    return;
                }
                std::size_t off = 0;
                while (off < n) {
                    off += codec.feed(buf + off, n - off);
                    while (auto p = codec.next())
                        out.push_back(*p);
                }
                // Stopping here leaves closed false, so a caller that wants hungUp must keep the
                // default stopAfter.
                if (out.size() >= stopAfter) {
                    timer.cancel();
                    return;
                }
                readMore();
            });
        };
        readMore();
        io.run();
        if (hungUp)
            *hungUp = closed;
        return out;
    }
    static std::string frame(const std::string& payload) { return FrameCodec::encode(payload); }
    // The counter gives each call its own user name, as one test calls this once per case. A
    // failed registration shows up as a pump() that never succeeds.
    void stillServes() {
        bool ok = false;
        auto c = newClient();
        c->registerUser(
            kGame, "Stillhere" + std::to_string(++n_), "pass", "ok@example.org",
            [&](platform::net::ServiceClient&) { ok = true; }, [](const platform::net::ServiceError&) {});
        EXPECT_TRUE(pump([&] { return ok; }));
    }
    int n_ = 0;
};

TEST_F(HostileTest, RefusesGarbledFramesAndKeepsServing) {
    std::string badVersion = frame("{\"k\":\"signIn\"}");
    // Changed after encoding, so the rest of the frame stays as a good client would send it.
    badVersion[4] = 7;
    std::string oversized = frame(std::string(70 * 1024, 'x'));
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The nested case is 10,000 bytes against 71,680 for the oversized one, so it tries depth
    // rather than size. The empty frame passes its length of 5 because the literal starts with
    // zero bytes, where a plain C string would end.
    const Case cases[] = {
        {"not json", frame("hello there")},
        {"json but no packet", frame("[1,2,3]")},
        {"deep nesting", frame(std::string(5000, '[') + std::string(5000, ']'))},
        {"unknown request", frame(R"({"k":"dropTables","i":1})")},
        {"wrong version", badVersion},
        {"oversized frame", oversized},
        {"empty frame", std::string("\0\0\0\0\1", 5)},
    };
    for (const auto& k : cases) {
        bool hungUp = false;
        const auto answers = exchange(k.bytes, &hungUp);
        EXPECT_TRUE(hungUp) << k.what;
        // back() needs at least one answer; the last one before the hang-up must be the error.
        ASSERT_FALSE(answers.empty()) << k.what;
        const auto p = Packet::parse(answers.back());
        ASSERT_TRUE(p) << k.what;
        EXPECT_EQ(p->kind, "err") << k.what;
        stillServes();
    }
}

TEST_F(HostileTest, RoomRequestsNeedALiveSessionToken) {
    // Without stopAfter this reads until the hang-up or the timeout, so a second answer would be
    // noticed.
    const auto answers = exchange(frame(
        R"({"k":"createJoinRoom","i":3,"b":{"token":"0000","id":"Lobby1","type":"Lobby","joinData":{"name":"Anna"}}})"));
    ASSERT_EQ(answers.size(), 1u);
    const auto p = Packet::parse(answers[0]);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->id, 3u);
    EXPECT_EQ(p->body["code"], platform::net::protocol::error::kSessionExpired);
    const auto db = exchange(
        frame(R"({"k":"save","i":4,"b":{"table":"RegisteredUsers","key":"Default","data":{}}})"), nullptr, 1);
    ASSERT_FALSE(db.empty());
    EXPECT_EQ(Packet::parse(db[0])->body["code"], platform::net::protocol::error::kNotSignedIn);
}

TEST_F(HostileTest, AFloodIsCutOff) {
    std::string flood;
    for (int i = 0; i < 400; ++i)
        flood += frame(R"({"k":"load","i":1,"b":{"table":"RegisteredUsers","key":"Default"}})");
    bool hungUp = false;
    const auto answers = exchange(flood, &hungUp);
    EXPECT_TRUE(hungUp);
    bool limited = false;
    for (const auto& a : answers)
        if (a.find(platform::net::protocol::error::kRateLimited) != std::string::npos)
            limited = true;
    EXPECT_TRUE(limited);
    // Under 200 answers to 400 requests: the service stops answering instead of refusing each
    // request in turn.
    EXPECT_LT(answers.size(), 200u);
    stillServes();
}
