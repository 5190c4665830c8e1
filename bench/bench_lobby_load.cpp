// Bounded load run of the multiplayer service on loopback: many clients spread over the twelve lobby
// rooms chat for a fixed time; reports connections held, messages relayed, messages lost, the relay
// latency and the CPU and memory the service used. It stops by itself. Size and length:
// VORLIK_LOAD_CLIENTS (2000), VORLIK_LOAD_SECONDS (30), VORLIK_LOAD_INTERVAL_MS (2000, per client between
// two chat lines), VORLIK_LOAD_THREADS (client network threads: one per core the clients may use, at most 8),
// VORLIK_LOAD_SERVICE_THREADS (the service's network threads; default one per core). The lobby cap is raised
// to fit. Where the service runs: VORLIK_LOAD_PROCESS=separate (the default) starts it in a child process, so
// the figures measure the service and not the load clients beside it; "same" keeps it in this process.
// VORLIK_LOAD_SERVICE_CPUS and VORLIK_LOAD_CLIENT_CPUS ("0-6", "7,9-14") pin the service process and the
// clients to cores of their own, as taskset would.
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <queue>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sched.h>
#include <sys/epoll.h>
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

// One simulated player on one non-blocking socket: registers, joins its lobby, then sends a chat line now
// and then and records every chat line it receives with its travel time. Touched by its load thread only.
struct LoadClient {
    explicit LoadClient(int i) : index(i) {}
    std::string name() const { return "Load" + std::to_string(index); }
    int roomIndex() const { return index % 12; }
    std::string room() const { return "Lobby" + std::to_string(roomIndex() + 1); }

    int index;
    int fd = -1;
    platform::net::FrameCodec codec{64 * 1024};
    std::string unsent;
    bool joined = false;
    bool failed = false;
    bool closed = false;
    std::string why;
    std::uint64_t sent = 0;
    std::uint64_t received = 0;
    std::vector<std::uint32_t> latenciesUs;
};

// What the main thread and the load threads share. The main thread writes the room sizes and the chat
// deadline before it moves the phase on; the threads publish their counts as they go.
struct LoadControl {
    enum Phase { Joining, Chatting, Stopping };
    std::atomic<int> phase{Joining};
    std::uint16_t port = 0;
    int intervalMs = 2000;
    Clock::time_point until;
    std::vector<std::uint64_t> roomSize = std::vector<std::uint64_t>(12, 0);
    std::atomic<std::size_t> joined{0};
    std::atomic<std::size_t> failed{0};
    std::array<std::atomic<std::size_t>, 12> roomJoined{};
    std::atomic<std::uint64_t> sent{0};
    std::atomic<std::uint64_t> expected{0};
    std::atomic<std::uint64_t> received{0};
};

// The clients of one load thread on one edge-triggered epoll set, with plain system calls: one read per
// readable socket, one write per frame. The load program should cost as little as it can beside the service
// it measures.
class LoadThread {
  public:
    LoadThread(LoadControl& control, std::vector<std::unique_ptr<LoadClient>> clients)
        : control_(control), clients_(std::move(clients)), epoll_(::epoll_create1(EPOLL_CLOEXEC)) {}
    ~LoadThread() {
        for (auto& c : clients_)
            if (c->fd >= 0)
                ::close(c->fd);
        ::close(epoll_);
    }
    LoadThread(const LoadThread&) = delete;
    LoadThread& operator=(const LoadThread&) = delete;

    const std::vector<std::unique_ptr<LoadClient>>& clients() const { return clients_; }

    void run() {
        // Connect in small waves so the accept queue and the hashing threads are not flooded.
        constexpr std::size_t kWave = 25;
        for (std::size_t i = 0; i < clients_.size(); i += kWave) {
            for (std::size_t k = i; k < std::min(clients_.size(), i + kWave); ++k)
                connect(*clients_[k]);
            const auto waveEnd = Clock::now() + std::chrono::milliseconds(50);
            while (Clock::now() < waveEnd)
                poll(10);
        }
        while (control_.phase.load(std::memory_order_acquire) == LoadControl::Joining)
            poll(10);
        using Due = std::pair<Clock::time_point, LoadClient*>;
        std::priority_queue<Due, std::vector<Due>, std::greater<>> schedule;
        const auto start = Clock::now();
        for (auto& c : clients_)
            if (c->joined)
                schedule.emplace(start + std::chrono::milliseconds(c->index * 7 % control_.intervalMs),
                                 c.get());
        while (control_.phase.load(std::memory_order_acquire) == LoadControl::Chatting) {
            const auto now = Clock::now();
            while (!schedule.empty() && schedule.top().first <= now && now < control_.until) {
                LoadClient* c = schedule.top().second;
                schedule.pop();
                if (c->closed)
                    continue;
                nlohmann::json m = {{"t", "ChatLobby"},
                                    {"v", {std::to_string(c->index) + "|" + std::to_string(nowUs())}}};
                send(*c, {"send", 0, m});
                ++c->sent;
                control_.sent.fetch_add(1, std::memory_order_relaxed);
                control_.expected.fetch_add(control_.roomSize[static_cast<std::size_t>(c->roomIndex())],
                                            std::memory_order_relaxed);
                schedule.emplace(now + std::chrono::milliseconds(control_.intervalMs), c);
            }
            int waitMs = 5;
            if (!schedule.empty()) {
                const auto ahead = std::chrono::duration_cast<std::chrono::milliseconds>(
                    schedule.top().first - Clock::now());
                waitMs = static_cast<int>(std::clamp<std::int64_t>(ahead.count(), 0, 5));
            }
            poll(waitMs);
        }
    }

  private:
    void connect(LoadClient& c) {
        c.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(control_.port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (c.fd < 0 || ::connect(c.fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            fail(c, std::string("connect: ") + std::strerror(errno));
            return;
        }
        const int one = 1;
        ::setsockopt(c.fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        ::fcntl(c.fd, F_SETFL, ::fcntl(c.fd, F_GETFL) | O_NONBLOCK);
        epoll_event ev{};
        ev.events = EPOLLIN | EPOLLET;
        ev.data.ptr = &c;
        ::epoll_ctl(epoll_, EPOLL_CTL_ADD, c.fd, &ev);
        send(c, {"register",
                 1,
                 {{"gameId", kGame},
                  {"name", c.name()},
                  {"password", "load-pass"},
                  {"email", c.name() + "@example.org"}}});
    }

    void fail(LoadClient& c, std::string why) {
        if (!c.joined && !c.failed) {
            c.failed = true;
            c.why = std::move(why);
            control_.failed.fetch_add(1, std::memory_order_relaxed);
        }
    }

    void hangUp(LoadClient& c, const std::string& why) {
        if (c.closed)
            return;
        c.closed = true;
        ::epoll_ctl(epoll_, EPOLL_CTL_DEL, c.fd, nullptr);
        fail(c, why);
    }

    void send(LoadClient& c, const platform::net::Packet& p) {
        if (c.closed || c.fd < 0)
            return;
        const bool waiting = !c.unsent.empty();
        c.unsent += platform::net::FrameCodec::encode(p.serialize());
        if (!waiting)
            flush(c);
    }

    void flush(LoadClient& c) {
        const auto n = ::send(c.fd, c.unsent.data(), c.unsent.size(), MSG_NOSIGNAL);
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            hangUp(c, "send failed");
            return;
        }
        c.unsent.erase(0, n > 0 ? static_cast<std::size_t>(n) : 0);
        epoll_event ev{};
        ev.events = c.unsent.empty() ? EPOLLIN | EPOLLET : EPOLLIN | EPOLLOUT | EPOLLET;
        ev.data.ptr = &c;
        ::epoll_ctl(epoll_, EPOLL_CTL_MOD, c.fd, &ev);
    }

    void poll(int waitMs) {
        std::array<epoll_event, 256> events{};
        const int n = ::epoll_wait(epoll_, events.data(), static_cast<int>(events.size()), waitMs);
        for (int e = 0; e < n; ++e) {
            auto& c = *static_cast<LoadClient*>(events[static_cast<std::size_t>(e)].data.ptr);
            if (events[static_cast<std::size_t>(e)].events & EPOLLOUT)
                flush(c);
            if (events[static_cast<std::size_t>(e)].events & (EPOLLIN | EPOLLHUP | EPOLLERR))
                readFrom(c);
        }
    }

    void readFrom(LoadClient& c) {
        for (;;) {
            const auto n = ::recv(c.fd, buffer_.data(), buffer_.size(), 0);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                hangUp(c, "closed by the service");
                return;
            }
            if (n < 0)
                return;
            const auto got = static_cast<std::size_t>(n);
            for (std::size_t offset = 0; offset < got && !c.closed;) {
                offset += c.codec.feed(buffer_.data() + offset, got - offset);
                while (auto payload = c.codec.next())
                    frame(c, *payload);
                if (c.codec.error() != platform::net::FrameCodec::Error::None) {
                    hangUp(c, "garbled frame");
                    return;
                }
            }
            if (got < buffer_.size())
                return; // a short read took all there was; bytes that come later raise a new edge
        }
    }

    void frame(LoadClient& c, const std::string& payload) {
        // Chat lines are most of the traffic: read their send time without a JSON parse, so the load
        // clients measure the service rather than their own parsing.
        if (payload.find("\"ChatLobby\"") != std::string::npos) {
            const auto bar = payload.rfind('|');
            if (bar == std::string::npos)
                return;
            ++c.received;
            control_.received.fetch_add(1, std::memory_order_relaxed);
            c.latenciesUs.push_back(static_cast<std::uint32_t>(
                std::max<std::int64_t>(0, nowUs() - std::atoll(payload.c_str() + bar + 1))));
            return;
        }
        auto p = platform::net::Packet::parse(payload);
        if (!p)
            return;
        if (p->kind == "ok" && p->id == 1) {
            nlohmann::json join = {{"name", c.name()},
                                   {"Flag", "1"},
                                   {"Rating", "1000"},
                                   {"Avatar", "1"},
                                   {"CurrentStatus", "0"}};
            for (int k = 1; k <= 12; ++k)
                join["Avatar" + std::to_string(k)] = "1";
            send(c, {"createJoinRoom",
                     2,
                     {{"token", p->body["token"]},
                      {"id", c.room()},
                      {"type", "Lobby"},
                      {"visible", true},
                      {"roomData", {{"LobbyId", c.room().substr(5)}}},
                      {"joinData", join}}});
        } else if (p->kind == "ok" && p->id == 2 && !c.joined && !c.failed) {
            c.joined = true;
            control_.roomJoined[static_cast<std::size_t>(c.roomIndex())].fetch_add(1);
            control_.joined.fetch_add(1, std::memory_order_release);
        } else if (p->kind == "err") {
            fail(c, p->body.value("code", std::string("?")));
        }
    }

    LoadControl& control_;
    std::vector<std::unique_ptr<LoadClient>> clients_;
    int epoll_;
    std::array<char, 64 * 1024> buffer_{};
};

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

        LoadControl control;
        control.port = svc.port();
        control.intervalMs = intervalMs;
        // One load thread per core the clients may use: more only trade places with each other.
        cpu_set_t usable;
        CPU_ZERO(&usable);
        const int cores = sched_getaffinity(0, sizeof usable, &usable) == 0 ? CPU_COUNT(&usable) : 8;
        const auto threads = static_cast<std::size_t>(envInt("VORLIK_LOAD_THREADS", std::clamp(cores, 1, 8)));
        std::vector<std::unique_ptr<LoadThread>> loads;
        for (std::size_t t = 0; t < threads; ++t) {
            std::vector<std::unique_ptr<LoadClient>> mine;
            for (auto i = t; i < static_cast<std::size_t>(clients); i += threads)
                mine.push_back(std::make_unique<LoadClient>(static_cast<int>(i)));
            loads.push_back(std::make_unique<LoadThread>(control, std::move(mine)));
        }
        std::vector<std::thread> runners;
        for (auto& l : loads)
            runners.emplace_back([&l] { l->run(); });
        const auto joinDeadline = Clock::now() + std::chrono::seconds(120);
        while (control.joined.load(std::memory_order_acquire) + control.failed.load() <
                   static_cast<std::size_t>(clients) &&
               Clock::now() < joinDeadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::size_t joinedCount = control.joined.load(std::memory_order_acquire);
        for (std::size_t r = 0; r < 12; ++r)
            control.roomSize[r] = control.roomJoined[r].load();
        const auto start = Clock::now();
        const auto until = start + std::chrono::seconds(seconds);
        control.until = until;
        const ProcessUse serviceBefore = svc.use();
        const ProcessUse clientsBefore = processUse("self");
        control.phase.store(LoadControl::Chatting, std::memory_order_release);
        std::this_thread::sleep_for(until - Clock::now());
        const ProcessUse serviceAfter = svc.use();
        const ProcessUse clientsAfter = processUse("self");
        const std::size_t held = svc.connectionCount();
        // Let what is in flight arrive, then count.
        for (int wait = 0; wait < 100 && control.received.load() < control.expected.load(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        control.phase.store(LoadControl::Stopping, std::memory_order_release);
        for (auto& r : runners)
            r.join();
        const std::uint64_t sent = control.sent.load();
        const std::uint64_t expected = control.expected.load();
        const std::uint64_t received = control.received.load();
        std::map<std::string, int> reasons;
        std::vector<std::uint32_t> lat;
        for (auto& l : loads)
            for (auto& c : l->clients()) {
                if (!c->joined)
                    ++reasons[c->why.empty() ? "no answer" : c->why];
                lat.insert(lat.end(), c->latenciesUs.begin(), c->latenciesUs.end());
            }
        for (const auto& [why, n] : reasons)
            std::printf("not joined: %d (%s)\n", n, why.c_str());
        loads.clear();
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
            static_cast<unsigned long long>(received), static_cast<unsigned long long>(lost), pct(0.5),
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
        svc.stop();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
}

} // namespace

BENCHMARK(BM_LobbyLoad)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
