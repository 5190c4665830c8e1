// Bounded load run of the multiplayer service on loopback: many clients spread over the twelve lobby
// rooms chat for a fixed time; reports connections held, messages relayed, messages lost, the relay
// latency and the CPU and memory the service used. It stops by itself. Size and length:
// VORLIK_LOAD_CLIENTS (2000), VORLIK_LOAD_SECONDS (30), VORLIK_LOAD_INTERVAL_MS (2000, per client between
// two chat lines), VORLIK_LOAD_THREADS (8, client network threads), VORLIK_LOAD_SERVICE_THREADS (the
// service's network threads; default one per core). The lobby cap is raised to fit.
// Where the service runs: VORLIK_LOAD_PROCESS=separate (the default) starts it in a child process, so the
// figures measure the service and not the load clients beside it; "same" keeps it in this process.
// VORLIK_LOAD_SERVICE_CPUS and VORLIK_LOAD_CLIENT_CPUS ("0-6", "7,9-14") pin the service process and the
// clients to cores of their own, as taskset would.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <asio.hpp>
#include <benchmark/benchmark.h>

#include "platform/net/FramedStream.h"
#include "platform/net/Packet.h"
#include "platform/net/RoomMessage.h"
#include "service/Secrets.h"
#include "service/Service.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kGame = "vorlik-loadtest000000000000000";

int envInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::max(1, std::atoi(v)) : fallback;
}

std::string envText(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : std::string(fallback);
}

// Pins the calling process (and the threads it starts later) to a core list such as "0-6,8"; an empty
// list leaves it alone.
bool pinTo(const std::string& cpus) {
    if (cpus.empty())
        return true;
    cpu_set_t set;
    CPU_ZERO(&set);
    std::stringstream in(cpus);
    std::string part;
    while (std::getline(in, part, ',')) {
        const auto dash = part.find('-');
        const int lo = std::atoi(part.c_str());
        const int hi = dash == std::string::npos ? lo : std::atoi(part.c_str() + dash + 1);
        for (int c = lo; c <= hi && c < CPU_SETSIZE; ++c)
            CPU_SET(c, &set);
    }
    return sched_setaffinity(0, sizeof set, &set) == 0;
}

// CPU seconds (user and system) and resident memory of a process, from /proc ("self" or a pid).
struct ProcessUse {
    double cpuSeconds = 0;
    double rssMiB = 0;
    double peakRssMiB = 0;
};

ProcessUse processUse(const std::string& pid) {
    ProcessUse use;
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto close = line.rfind(')');
    if (close != std::string::npos) {
        std::istringstream fields(line.substr(close + 2));
        std::string field;
        double ticks = 0;
        // After the name: state is field 3; utime and stime are fields 14 and 15.
        for (int f = 3; f <= 15 && fields >> field; ++f)
            if (f >= 14)
                ticks += std::atof(field.c_str());
        use.cpuSeconds = ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    std::ifstream status("/proc/" + pid + "/status");
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            use.rssMiB = std::atof(line.c_str() + 6) / 1024.0;
        else if (line.rfind("VmHWM:", 0) == 0)
            use.peakRssMiB = std::atof(line.c_str() + 6) / 1024.0;
    }
    return use;
}

// The service under load, in this process or in a child process of its own. The child is forked before
// this process starts any thread, runs the service with the same settings and answers two requests on a
// pipe: the connections it holds ('h'), and stop (the pipe closing).
class LoadTarget {
  public:
    LoadTarget(const service::ServiceSettings& settings, bool separate, const std::string& cpus) {
        if (!separate) {
            local_ = std::make_unique<service::Service>(settings);
            local_->start();
            port_ = local_->port();
            return;
        }
        int down[2];
        int up[2];
        if (::pipe(down) != 0 || ::pipe(up) != 0)
            throw std::runtime_error("no pipe for the service process");
        child_ = ::fork();
        if (child_ < 0)
            throw std::runtime_error("cannot start the service process");
        if (child_ == 0) {
            ::close(down[1]);
            ::close(up[0]);
            serveInChild(settings, cpus, down[0], up[1]);
        }
        ::close(down[0]);
        ::close(up[1]);
        toChild_ = down[1];
        fromChild_ = up[0];
        std::uint16_t port = 0;
        if (!readAll(fromChild_, &port, sizeof port) || port == 0)
            throw std::runtime_error("the service process did not start");
        port_ = port;
    }
    ~LoadTarget() { stop(); }
    LoadTarget(const LoadTarget&) = delete;
    LoadTarget& operator=(const LoadTarget&) = delete;

    std::uint16_t port() const { return port_; }
    bool separate() const { return child_ > 0; }
    std::size_t connectionCount() {
        if (local_)
            return local_->connectionCount();
        std::uint64_t held = 0;
        const char ask = 'h';
        if (::write(toChild_, &ask, 1) != 1 || !readAll(fromChild_, &held, sizeof held))
            return 0;
        return static_cast<std::size_t>(held);
    }
    // The service's own use; in this process it includes the load clients.
    ProcessUse use() const { return processUse(local_ ? std::string("self") : std::to_string(child_)); }
    void stop() {
        if (local_) {
            local_->stop();
            local_.reset();
        }
        if (child_ > 0) {
            ::close(toChild_);
            ::close(fromChild_);
            int status = 0;
            ::waitpid(child_, &status, 0);
            child_ = 0;
        }
    }

  private:
    static bool readAll(int fd, void* to, std::size_t n) {
        auto* p = static_cast<char*>(to);
        while (n > 0) {
            const auto got = ::read(fd, p, n);
            if (got <= 0)
                return false;
            p += got;
            n -= static_cast<std::size_t>(got);
        }
        return true;
    }
    [[noreturn]] static void serveInChild(const service::ServiceSettings& settings, const std::string& cpus,
                                          int in, int out) {
        std::signal(SIGPIPE, SIG_IGN);
        pinTo(cpus);
        std::uint16_t port = 0;
        try {
            service::Service svc(settings);
            svc.start();
            port = svc.port();
            [[maybe_unused]] auto w = ::write(out, &port, sizeof port);
            char ask = 0;
            while (::read(in, &ask, 1) == 1) {
                const std::uint64_t held = svc.connectionCount();
                w = ::write(out, &held, sizeof held);
            }
            svc.stop();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "service process: %s\n", e.what());
            [[maybe_unused]] auto w = ::write(out, &port, sizeof port);
            ::_exit(1);
        }
        ::_exit(0);
    }

    std::unique_ptr<service::Service> local_;
    pid_t child_ = 0;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::uint16_t port_ = 0;
};

std::int64_t nowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

// One simulated player on one connection: registers, joins its lobby, then sends a chat line now and
// then and records every chat line it receives with its travel time.
struct LoadClient : std::enable_shared_from_this<LoadClient> {
    LoadClient(asio::io_context& io, int index, std::uint16_t port)
        : io_(io), index_(index), port_(port), timer_(io),
          stream_(std::make_shared<platform::net::FramedStream>(io, nullptr, 64 * 1024, 64 * 1024 * 1024)) {}

    void start() {
        auto self = shared_from_this();
        stream_->connect("127.0.0.1", port_, [self](std::error_code ec) {
            if (ec) {
                self->failed = true;
                self->why = "connect: " + ec.message();
                return;
            }
            platform::net::FramedStream::Handlers h;
            h.onFrame = [self](std::string p) { self->frame(p); };
            h.onClosed = [self](const std::string& reason) {
                self->closed = true;
                if (!self->joined && self->why.empty()) {
                    self->failed = true;
                    self->why = "closed: " + reason;
                }
            };
            self->stream_->start(std::move(h), true);
            self->send({"register",
                        1,
                        {{"gameId", kGame},
                         {"name", self->name()},
                         {"password", "load-pass"},
                         {"email", self->name() + "@example.org"}}});
        });
    }
    std::string name() const { return "Load" + std::to_string(index_); }
    std::string room() const { return "Lobby" + std::to_string(index_ % 12 + 1); }
    void send(const platform::net::Packet& p) { stream_->sendPacket(p); }

    void frame(const std::string& payload) {
        // Chat lines are most of the traffic: read their send time without a JSON parse, so the load
        // clients measure the service rather than their own parsing.
        if (payload.find("\"ChatLobby\"") != std::string::npos) {
            const auto bar = payload.rfind('|');
            if (bar == std::string::npos)
                return;
            ++received;
            latenciesUs.push_back(static_cast<std::uint32_t>(
                std::max<std::int64_t>(0, nowUs() - std::atoll(payload.c_str() + bar + 1))));
            return;
        }
        auto p = platform::net::Packet::parse(payload);
        if (!p)
            return;
        if (p->kind == "ok" && p->id == 1) {
            nlohmann::json join = {
                {"name", name()}, {"Flag", "1"}, {"Rating", "1000"}, {"Avatar", "1"}, {"CurrentStatus", "0"}};
            for (int k = 1; k <= 12; ++k)
                join["Avatar" + std::to_string(k)] = "1";
            send({"createJoinRoom",
                  2,
                  {{"token", p->body["token"]},
                   {"id", room()},
                   {"type", "Lobby"},
                   {"visible", true},
                   {"roomData", {{"LobbyId", room().substr(5)}}},
                   {"joinData", join}}});
        } else if (p->kind == "ok" && p->id == 2) {
            joined = true;
        } else if (p->kind == "err") {
            failed = true;
            why = p->body.value("code", std::string("?"));
        } else if (p->kind == "msg") {
            auto m = platform::net::RoomMessage::fromJson(p->body);
            if (!m || m->type() != "ChatLobby")
                return;
            const std::string text = m->getString(1);
            const auto bar = text.find('|');
            if (bar == std::string::npos)
                return;
            ++received;
            latenciesUs.push_back(static_cast<std::uint32_t>(
                std::max<std::int64_t>(0, nowUs() - std::stoll(text.substr(bar + 1)))));
        }
    }
    // Sends chat lines every intervalMs (starting at a staggered offset) until the deadline.
    void chat(int intervalMs, Clock::time_point until) {
        timer_.expires_after(std::chrono::milliseconds(index_ * 7 % intervalMs));
        tick(intervalMs, until);
    }
    void tick(int intervalMs, Clock::time_point until) {
        auto self = shared_from_this();
        timer_.async_wait([self, intervalMs, until](std::error_code ec) {
            if (ec || Clock::now() >= until || self->closed)
                return;
            nlohmann::json m = {{"t", "ChatLobby"},
                                {"v", {std::to_string(self->index_) + "|" + std::to_string(nowUs())}}};
            self->send({"send", 0, m});
            ++self->sent;
            self->timer_.expires_after(std::chrono::milliseconds(intervalMs));
            self->tick(intervalMs, until);
        });
    }
    void stop() {
        timer_.cancel();
        stream_->close("done");
    }

    asio::io_context& io_;
    int index_;
    std::uint16_t port_;
    asio::steady_timer timer_;
    std::shared_ptr<platform::net::FramedStream> stream_;
    bool joined = false;
    bool failed = false;
    bool closed = false;
    std::string why;
    std::uint64_t sent = 0;
    std::uint64_t received = 0;
    std::vector<std::uint32_t> latenciesUs;
};

// Runs `fn` on each io thread's context and waits for it.
template <class F> void onAll(std::vector<std::unique_ptr<asio::io_context>>& ios, F fn) {
    std::atomic<std::size_t> left{ios.size()};
    for (std::size_t t = 0; t < ios.size(); ++t)
        asio::post(*ios[t], [&, t] {
            fn(t);
            --left;
        });
    while (left > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void BM_LobbyLoad(benchmark::State& state) {
    const int clients = envInt("VORLIK_LOAD_CLIENTS", 2000);
    const int seconds = envInt("VORLIK_LOAD_SECONDS", 30);
    const int intervalMs = envInt("VORLIK_LOAD_INTERVAL_MS", 2000);
    rlimit lim{};
    getrlimit(RLIMIT_NOFILE, &lim);
    lim.rlim_cur = lim.rlim_max;
    setrlimit(RLIMIT_NOFILE, &lim);

    for (auto _ : state) {
        const auto dir = std::filesystem::temp_directory_path() /
                         ("vorlik-load-" + service::Secrets::randomToken().substr(0, 8));
        service::ServiceSettings s;
        s.port = 0;
        s.dataDir = dir.string();
        s.gameId = kGame;
        s.passwordOpsLimit = 1;
        s.passwordMemLimit = 8192;
        s.hashThreads = 4;
        s.resetPagePort = -1; // no recovery mail in this load
        const char* netThreads = std::getenv("VORLIK_LOAD_SERVICE_THREADS");
        s.networkThreads = netThreads && *netThreads ? std::atoi(netThreads) : 0; // 0: the machine's count
        s.quiet = true;
        // Every load client comes from the loopback address.
        s.maxConnectionsPerAddress = 1000000;
        s.registrationsPerAddressPerHour = 1000000;
        s.maxQueuedHashes = clients; // the whole crowd registers at once
        s.maxQueuedHashesPerAddress = clients;
        // 2000 players do not fit twelve rooms of 45: the cap is a setting, raised here so every client
        // is in a lobby and the relay carries the whole load.
        s.lobbyCapacity = static_cast<std::size_t>(clients / 12 + 1);
        const bool separate = envText("VORLIK_LOAD_PROCESS", "separate") != "same";
        LoadTarget svc(s, separate, envText("VORLIK_LOAD_SERVICE_CPUS", ""));
        if (separate && !pinTo(envText("VORLIK_LOAD_CLIENT_CPUS", "")))
            std::printf("the load clients could not be pinned\n");

        const auto threads = static_cast<std::size_t>(envInt("VORLIK_LOAD_THREADS", 8));
        std::vector<std::unique_ptr<asio::io_context>> ios;
        std::vector<std::thread> runners;
        std::vector<std::unique_ptr<asio::executor_work_guard<asio::io_context::executor_type>>> guards;
        for (std::size_t t = 0; t < threads; ++t) {
            ios.push_back(std::make_unique<asio::io_context>());
            guards.push_back(std::make_unique<asio::executor_work_guard<asio::io_context::executor_type>>(
                asio::make_work_guard(*ios.back())));
        }
        for (auto& io : ios)
            runners.emplace_back([&io] { io->run(); });
        std::vector<std::shared_ptr<LoadClient>> all;
        for (int i = 0; i < clients; ++i)
            all.push_back(
                std::make_shared<LoadClient>(*ios[static_cast<std::size_t>(i) % threads], i, svc.port()));
        // Connect in waves so the accept queue is not flooded.
        for (int i = 0; i < clients; ++i) {
            asio::post(*ios[static_cast<std::size_t>(i) % threads],
                       [c = all[static_cast<std::size_t>(i)]] { c->start(); });
            if (i % 200 == 199)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        const auto joinDeadline = Clock::now() + std::chrono::seconds(120);
        for (;;) {
            std::atomic<std::size_t> joined{0};
            std::atomic<std::size_t> failed{0};
            onAll(ios, [&](std::size_t t) {
                for (std::size_t i = t; i < all.size(); i += threads) {
                    joined += all[i]->joined;
                    failed += all[i]->failed;
                }
            });
            if (joined + failed == all.size() || Clock::now() > joinDeadline)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::map<std::string, int> reasons;
        for (auto& c : all)
            if (!c->joined)
                ++reasons[c->why.empty() ? "no answer" : c->why];
        for (const auto& [why, n] : reasons)
            std::printf("not joined: %d (%s)\n", n, why.c_str());
        std::vector<std::size_t> roomSize(12, 0);
        std::size_t joinedCount = 0;
        for (auto& c : all)
            if (c->joined) {
                ++roomSize[static_cast<std::size_t>(c->index_ % 12)];
                ++joinedCount;
            }
        const auto start = Clock::now();
        const auto until = start + std::chrono::seconds(seconds);
        const ProcessUse serviceBefore = svc.use();
        const ProcessUse clientsBefore = processUse("self");
        onAll(ios, [&](std::size_t t) {
            for (std::size_t i = t; i < all.size(); i += threads)
                if (all[i]->joined)
                    all[i]->chat(intervalMs, until);
        });
        std::this_thread::sleep_for(until - Clock::now());
        const ProcessUse serviceAfter = svc.use();
        const ProcessUse clientsAfter = processUse("self");
        const std::size_t held = svc.connectionCount();
        // Let what is in flight arrive, then count.
        std::atomic<std::uint64_t> expected{0};
        std::atomic<std::uint64_t> received{0};
        for (int wait = 0; wait < 100; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            expected = 0;
            received = 0;
            onAll(ios, [&](std::size_t t) {
                for (std::size_t i = t; i < all.size(); i += threads) {
                    expected += all[i]->sent * roomSize[static_cast<std::size_t>(all[i]->index_ % 12)];
                    received += all[i]->received;
                }
            });
            if (received >= expected)
                break;
        }
        std::atomic<std::uint64_t> sent{0};
        onAll(ios, [&](std::size_t t) {
            for (std::size_t i = t; i < all.size(); i += threads) {
                sent += all[i]->sent;
                all[i]->stop();
            }
        });
        for (auto& g : guards)
            g.reset();
        for (auto& r : runners)
            r.join();
        std::vector<std::uint32_t> lat;
        for (auto& c : all)
            lat.insert(lat.end(), c->latenciesUs.begin(), c->latenciesUs.end());
        std::sort(lat.begin(), lat.end());
        const auto pct = [&](double q) {
            return lat.empty()
                       ? 0.0
                       : lat[std::min(lat.size() - 1,
                                      static_cast<std::size_t>(q * static_cast<double>(lat.size())))] /
                             1000.0;
        };
        state.counters["clients_joined"] = static_cast<double>(joinedCount);
        state.counters["connections_held"] = static_cast<double>(held);
        state.counters["chat_sent"] = static_cast<double>(sent);
        state.counters["relayed"] = static_cast<double>(received);
        const std::uint64_t lost = expected > received ? expected - received : 0;
        state.counters["lost"] = static_cast<double>(lost);
        state.counters["p50_ms"] = pct(0.50);
        state.counters["p99_ms"] = pct(0.99);
        state.counters["max_ms"] = lat.empty() ? 0.0 : lat.back() / 1000.0;
        std::printf(
            "lobby load: %d clients, %zu joined, %zu connections held, %llu chat lines sent, %llu relayed, "
            "%llu lost, p50 %.2f ms, p99 %.2f ms, max %.2f ms over %d s\n",
            clients, joinedCount, held, static_cast<unsigned long long>(sent),
            static_cast<unsigned long long>(received),
            static_cast<unsigned long long>(expected > received ? expected - received : 0), pct(0.5),
            pct(0.99), lat.empty() ? 0.0 : lat.back() / 1000.0, seconds);
        const double serviceCpu = (serviceAfter.cpuSeconds - serviceBefore.cpuSeconds) * 100.0 / seconds;
        state.counters["service_cpu_pct"] = serviceCpu;
        state.counters["service_rss_mib"] = serviceAfter.rssMiB;
        if (svc.separate()) {
            const double clientCpu = (clientsAfter.cpuSeconds - clientsBefore.cpuSeconds) * 100.0 / seconds;
            state.counters["client_cpu_pct"] = clientCpu;
            std::printf("service process: %.0f %% CPU while chatting, RSS %.1f MiB (peak %.1f MiB); load "
                        "clients: %.0f %% CPU\n",
                        serviceCpu, serviceAfter.rssMiB, serviceAfter.peakRssMiB, clientCpu);
        } else {
            std::printf("service and load clients in one process: %.0f %% CPU while chatting, RSS %.1f MiB\n",
                        serviceCpu, serviceAfter.rssMiB);
        }
        all.clear();
        svc.stop();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
}

} // namespace

BENCHMARK(BM_LobbyLoad)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
