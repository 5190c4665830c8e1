// The hand-over from the logic thread to a network thread: whatever mix of single frames, room frames,
// answers and stream tasks is handed over, the peer receives it in that order, and a close after
// flushing still delivers what came before it.
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <asio.hpp>
#include <gtest/gtest.h>

#include "RawPeer.h"
#include "platform/net/FrameCodec.h"
#include "platform/net/FramedStream.h"
#include "service/Outbox.h"

namespace {

using platform::net::FramedStream;
using platform::net::Packet;

std::shared_ptr<const std::string> frameOf(const std::string& kind, std::uint32_t id) {
    return std::make_shared<const std::string>(
        platform::net::FrameCodec::encode(Packet{kind, id, nlohmann::json::object()}.serialize()));
}

// A started server-side stream on its own network thread, with a raw peer at the other end.
struct OutboxRig {
    asio::io_context net;
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(net);
    asio::ip::tcp::acceptor acceptor{net, {asio::ip::address_v4::loopback(), 0}};
    std::shared_ptr<FramedStream> stream = std::make_shared<FramedStream>(net, nullptr, 1 << 16, 1 << 20);
    service::Outbox outbox{net};
    std::unique_ptr<RawPeer> peer;
    std::thread thread;

    OutboxRig() {
        acceptor.async_accept(stream->socket(), [](std::error_code) {});
        peer = std::make_unique<RawPeer>(acceptor.local_endpoint().port());
        net.run_one(); // the accept
        outbox.run(stream, [](FramedStream& s) { s.start({}, false); });
        thread = std::thread([this] { net.run(); });
    }
    ~OutboxRig() {
        outbox.run(stream, [](FramedStream& s) { s.close("done"); });
        work.reset();
        net.stop();
        thread.join();
    }
};

TEST(Outbox, DeliversFramesAnswersAndTasksInTheOrderHandedOver) {
    OutboxRig rig;
    auto room = std::make_shared<const service::Outbox::Streams>(service::Outbox::Streams{rig.stream});
    std::vector<std::uint32_t> expected;
    for (std::uint32_t i = 1; i <= 300; ++i) {
        switch (i % 3) {
        case 0:
            rig.outbox.send(rig.stream, frameOf("push", i));
            break;
        case 1:
            rig.outbox.send(room, frameOf("room", i));
            break;
        default:
            rig.outbox.send(rig.stream, Packet{"ok", i, nlohmann::json::object()});
            break;
        }
        expected.push_back(i);
        if (i % 50 == 0) // the network thread drains while more is handed over
            std::this_thread::yield();
    }
    rig.outbox.send(rig.stream, frameOf("last", 301));
    rig.outbox.run(rig.stream, [](FramedStream& s) { s.closeAfterFlush("bye"); });
    expected.push_back(301);

    std::vector<std::uint32_t> got;
    while (auto p = rig.peer->next(3000))
        got.push_back(p->id);
    EXPECT_EQ(got, expected);
    EXPECT_TRUE(rig.peer->hungUp());
}

TEST(Outbox, AClosedStreamTakesNothingMore) {
    OutboxRig rig;
    rig.outbox.send(rig.stream, frameOf("first", 1));
    rig.outbox.run(rig.stream, [](FramedStream& s) { s.close("gone"); });
    rig.outbox.send(rig.stream, frameOf("after", 2));
    std::vector<std::uint32_t> got;
    while (auto p = rig.peer->next(1000))
        got.push_back(p->id);
    // The close drops what was queued but not yet written; nothing after it is sent.
    EXPECT_TRUE(got.empty() || got == std::vector<std::uint32_t>{1});
    EXPECT_TRUE(rig.peer->hungUp());
}

} // namespace
