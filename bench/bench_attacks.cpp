// The load-sized attacks on the multiplayer service, against an in-process service on a free loopback
// port; each stops by itself and reports what everyone else got. Sizes: VORLIK_ATTACK_IDLE (10000 idle
// connections), VORLIK_ATTACK_SLOW (200 and 1000 connections that never read), VORLIK_ATTACK_SECONDS (15,
// the sign-in flood). The 5,000-client relay figure is bench_lobby_load with VORLIK_LOAD_CLIENTS=5000.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "platform/net/FrameCodec.h"
#include "platform/net/Packet.h"
#include "service/Secrets.h"
#include "service/Service.h"

namespace {

using Clock = std::chrono::steady_clock;
// Both sides use this one id: Running puts it in the service's settings, and the register and
// sign-in packets carry it.
constexpr const char* kGame = "vorlik-attackbench000000000000";

// An unset or empty variable gives the fallback. Other text goes through atoi and is raised to at
// least 1, so "0", "-5" and "abc" give 1 and not the fallback.
int envInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::max(1, std::atoi(v)) : fallback;
}

// The second number in statm is the resident size in pages. The division is whole: 25700 pages of
// 4096 bytes give 100 MiB. It covers the whole process, so the benchmark's own sockets and buffers
// count beside the service's.
long rssMiB() {
    std::ifstream in("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    in >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

// A blocking loopback socket speaking frames.
struct Peer {
    // from: the loopback source address (127.0.0.x), so a bystander can come from elsewhere than the
    // attackers.
    explicit Peer(std::uint16_t port, int receiveBuffer = 0, int from = 1) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // The buffer size has to be set before connect, since TCP settles its window scaling
        // there. A small buffer fills soon when nobody reads, and the replies then back up on the
        // service's side.
        if (receiveBuffer > 0)
            ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        if (from != 1) {
            sockaddr_in src{};
            src.sin_family = AF_INET;
            src.sin_addr.s_addr = htonl(INADDR_LOOPBACK - 1 + static_cast<std::uint32_t>(from));
            ::bind(fd, reinterpret_cast<sockaddr*>(&src), sizeof src);
        }
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ok = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    ~Peer() {
        if (fd >= 0)
            ::close(fd);
    }
    // The destructor closes fd, so a copy would close the same descriptor twice; lists of peers
    // hold them through unique_ptr.
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    void send(const platform::net::Packet& p) {
        const std::string f = platform::net::FrameCodec::encode(p.serialize());
        // The send never waits: with a full socket buffer it returns at once, so one stuck peer
        // cannot hold up a loop over many. MSG_NOSIGNAL turns a closed connection into an error
        // return instead of a SIGPIPE that would end the benchmark.
        [[maybe_unused]] const auto n = ::send(fd, f.data(), f.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    // The answer with this id within ms.
    std::optional<platform::net::Packet> answer(std::uint32_t id, int ms) {
        const auto until = Clock::now() + std::chrono::milliseconds(ms);
        while (Clock::now() < until) {
            while (!pending.empty()) {
                // The codec may take only part of the bytes; what it leaves stays in pending for
                // the next pass or the next call.
                const auto taken = codec.feed(pending.data(), pending.size());
                pending.erase(0, taken);
                if (auto payload = codec.next()) {
                    auto p = platform::net::Packet::parse(*payload);
                    // Packets with another id are dropped here, so a caller has to wait for its
                    // answers in the order in which they arrive.
                    if (p && p->id == id)
                        return p;
                } else if (taken == 0) {
                    // No frame came out and no byte was taken, so only more data from the socket
                    // can help. Without this break the inner loop would spin past the deadline.
                    break;
                }
            }
            pollfd pf{fd, POLLIN, 0};
            // Waiting in slices of 20 ms lets the outer loop look at the deadline again, so a
            // silent service delays the return by about one slice at most.
            if (::poll(&pf, 1, 20) <= 0)
                continue;
            char buf[16384];
            const auto n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0)
                return std::nullopt;
            pending.append(buf, static_cast<std::size_t>(n));
        }
        return std::nullopt;
    }
    int fd = -1;
    bool ok = false;
    platform::net::FrameCodec codec{1 << 20};
    std::string pending;
};

platform::net::Packet signIn(std::uint32_t id, const std::string& name, const std::string& password) {
    return {"signIn", id, {{"gameId", kGame}, {"name", name}, {"password", password}}};
}

// How long a fresh sign-in takes (ms; -1: no answer within 30 s, -2: refused), from another address
// than the attackers'.
double freshSignIn(std::uint16_t port) {
    Peer p(port, 0, 2);
    // The clock starts once the connection stands, so the figure covers the request, the service's
    // work and the reply, but not the TCP handshake.
    const auto t0 = Clock::now();
    p.send(signIn(1, "Probe", "probe-pass"));
    const auto a = p.answer(1, 30000);
    if (!a)
        return -1;
    if (a->kind != "ok")
        return -2;
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// A service with a data folder of its own for one benchmark pass. The constructor returns after it
// has registered the account "Probe", which every later sign-in names.
struct Running {
    explicit Running(void (*tweak)(service::ServiceSettings&) = nullptr) {
        rlimit lim{};
        getrlimit(RLIMIT_NOFILE, &lim);
        // Raises the soft descriptor limit to the hard one. With 1000 slow readers both ends live
        // in this process, which takes 2000 descriptors for the connections alone.
        lim.rlim_cur = lim.rlim_max;
        setrlimit(RLIMIT_NOFILE, &lim);
        dir = std::filesystem::temp_directory_path() /
              ("vorlik-attack-" + service::Secrets::randomToken().substr(0, 8));
        service::ServiceSettings s;
        s.port = 0;
        s.dataDir = dir.string();
        s.gameId = kGame;
        s.quiet = true;
        // One loopback address plays every attacker and bystander here.
        s.maxConnectionsPerAddress = 1000000;
        s.signInFreeFailuresPerAddress = 1000000;
        s.signInFreeFailuresPerName = 1000000;
        s.registrationsPerAddressPerHour = 1000000;
        // The tweak runs after the defaults, so it can override each of them; null leaves them as
        // they are.
        if (tweak)
            tweak(s);
        svc = std::make_unique<service::Service>(s);
        svc->start();
        Peer p(svc->port());
        p.send({"register",
                1,
                {{"gameId", kGame},
                 {"name", "Probe"},
                 {"password", "probe-pass"},
                 {"email", "probe@example.org"}}});
        // Waits for the reply so that the account's registration is not still under way when the
        // first sign-in is sent.
        p.answer(1, 30000);
    }
    ~Running() {
        // The service goes first, so that it no longer runs on the folder when that is deleted.
        // The error_code form keeps a failed removal from throwing out of the destructor.
        svc.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
    std::unique_ptr<service::Service> svc;
};

// 10,000 idle connections: what they cost in memory, and a sign-in beside them.
void BM_IdleConnections(benchmark::State& state) {
    const int count = envInt("VORLIK_ATTACK_IDLE", 10000);
    for (auto _ : state) {
        // Cheap hashing keeps the password work small, so the sign-in time shows what the open
        // connections cost. The lambda must capture nothing, or it would not convert to the
        // function pointer.
        Running run([](service::ServiceSettings& s) {
            s.passwordOpsLimit = 1;
            s.passwordMemLimit = 8192;
        });
        const long rss0 = rssMiB();
        // The idle callers live in a child process: both ends of 10,000 connections would not fit one
        // process's descriptor table. The child only makes system calls until it is killed.
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        const std::uint16_t port = run.svc->port();
        // The service's threads already run, and fork copies only the calling one. A lock held by
        // another thread would stay locked in the child, so the child must not allocate or print.
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            int opened = 0;
            for (int i = 0; i < count; ++i) {
                const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
                sockaddr_in a{};
                a.sin_family = AF_INET;
                a.sin_port = htons(port);
                a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                opened += fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
            }
            [[maybe_unused]] const auto w = ::write(ready[1], &opened, sizeof opened);
            // Leaving would close all the child's sockets, and returning would run the benchmark a
            // second time in the child.
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        int opened = 0;
        // Blocks until the child has tried all its connects; opened then holds how many succeeded.
        [[maybe_unused]] const auto r = ::read(ready[0], &opened, sizeof opened);
        ::close(ready[0]);
        // A connect can succeed in the kernel's queue before the service accepts it. This gives
        // the service up to 200 x 50 ms = 10 s to catch up.
        for (int wait = 0; wait < 200 && run.svc->connectionCount() < static_cast<std::size_t>(opened);
             ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Taken before the fresh sign-in below, so the probe's own connection is not counted.
        const auto held = run.svc->connectionCount();
        const long rss1 = rssMiB();
        const double signInMs = freshSignIn(run.svc->port());
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        state.counters["held"] = static_cast<double>(held);
        state.counters["rss_mib_added"] = static_cast<double>(rss1 - rss0);
        state.counters["sign_in_ms"] = signInMs;
        std::printf("idle: %d connections, %zu held, RSS %ld -> %ld MiB (+%ld), fresh sign-in %.1f ms\n",
                    count, held, rss0, rss1, rss1 - rss0, signInMs);
    }
}

// Connections that ask for their 16 KiB object 38 times a second and never read.
void BM_SlowReaders(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Running run([](service::ServiceSettings& s) {
            s.passwordOpsLimit = 1;
            s.passwordMemLimit = 8192;
        });
        std::string token;
        {
            Peer p(run.svc->port());
            p.send(signIn(1, "Probe", "probe-pass"));
            p.answer(1, 5000);
            // Stores 16000 characters under the account, so that each small loadMyPlayer request
            // calls for a large reply.
            p.send({"save",
                    2,
                    {{"table", "PlayerObjects"},
                     {"key", "Probe"},
                     {"data", {{"Notes", std::string(16000, 'n')}}}}});
            p.answer(2, 5000);
        }
        const long rss0 = rssMiB();
        std::vector<std::unique_ptr<Peer>> readers;
        for (int i = 0; i < count; ++i) {
            readers.push_back(std::make_unique<Peer>(run.svc->port(), 4096));
            // Nobody reads the answer: the sign-in reply and all later ones stay unread on this
            // connection.
            readers.back()->send(signIn(1, "Probe", "probe-pass"));
        }
        long peak = rss0;
        double worstSignIn = 0;
        const auto until = Clock::now() + std::chrono::seconds(envInt("VORLIK_ATTACK_SLOW_SECONDS", 8));
        std::uint32_t id = 10;
        while (Clock::now() < until) {
            for (auto& r : readers)
                r->send({"loadMyPlayer", id, nlohmann::json::object()});
            ++id;
            peak = std::max(peak, rssMiB());
            std::this_thread::sleep_for(std::chrono::milliseconds(26));
            // id starts at 10, so the first probe comes after 30 rounds and the next ones 40
            // rounds apart, about every 1.04 s by the sleeps alone. The probe runs on this thread,
            // so the requests pause until it returns.
            if (id % 40 == 0)
                worstSignIn = std::max(worstSignIn, freshSignIn(run.svc->port()));
        }
        const auto held = run.svc->connectionCount();
        readers.clear();
        std::this_thread::sleep_for(std::chrono::seconds(6)); // the housekeeping gives freed memory back
        const long after = rssMiB();
        state.counters["peak_rss_mib_added"] = static_cast<double>(peak - rss0);
        state.counters["rss_mib_added_after"] = static_cast<double>(after - rss0);
        state.counters["worst_sign_in_ms"] = worstSignIn;
        std::printf(
            "slow readers: %d, still held at the end %zu, RSS %ld MiB, peak +%ld, after +%ld, worst fresh "
            "sign-in %.1f ms\n",
            count, held, rss0, peak - rss0, after - rss0, worstSignIn);
    }
}

// Ten connections sign in 38 times a second each, with the real hashing cost, for a while.
void BM_SignInFlood(benchmark::State& state) {
    const int seconds = envInt("VORLIK_ATTACK_SECONDS", 15);
    for (auto _ : state) {
        Running run;
        std::vector<std::unique_ptr<Peer>> flood;
        for (int c = 0; c < 10; ++c)
            flood.push_back(std::make_unique<Peer>(run.svc->port()));
        const auto until = Clock::now() + std::chrono::seconds(seconds);
        std::uint32_t id = 1;
        double worstDuring = 0;
        int refusedDuring = 0;
        // On a thread of its own, a probe that waits up to 30 s does not slow the flood. Only this
        // thread writes worstDuring, and it is read after the join, so it needs no lock.
        std::thread probe([&] {
            while (Clock::now() < until) {
                const double ms = freshSignIn(run.svc->port());
                if (ms == -2)
                    ++refusedDuring;
                worstDuring = ms == -1 ? 30000 : std::max(worstDuring, ms);
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
            }
        });
        while (Clock::now() < until) {
            for (auto& p : flood) {
                p->send(signIn(id, "Probe", "wrong-guess"));
                char sink[65536];
                // Empties what has arrived without waiting for more, so unread refusals do not
                // pile up and turn this into a slow-reader test.
                while (::recv(p->fd, sink, sizeof sink, MSG_DONTWAIT) > 0) {
                }
            }
            ++id;
            std::this_thread::sleep_for(std::chrono::milliseconds(26));
        }
        // The join can last past the deadline, as a probe begun just before it may still wait its
        // full 30 s.
        probe.join();
        flood.clear();
        const double after = freshSignIn(run.svc->port());
        state.counters["worst_sign_in_during_ms"] = worstDuring;
        state.counters["sign_in_after_ms"] = after;
        std::printf(
            "sign-in flood: 10 x 38/s for %d s, worst fresh sign-in during %.1f ms, right after %.1f ms\n",
            seconds, worstDuring, after);
    }
}

} // namespace

// One iteration is a whole scenario with its own service. Real time is reported because the work
// is spread over other threads and sleeps, which this thread's CPU time would miss.
BENCHMARK(BM_IdleConnections)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SlowReaders)->Arg(200)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SignInFlood)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
