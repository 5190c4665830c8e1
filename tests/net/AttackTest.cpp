// The service under attack: each case plays one abuse a hostile client tried, against the in-process
// service, and checks what everyone else still gets (a fresh sign-in answered within a second, a lobby
// still joinable, the service alive). Bounded in time; the load-sized versions are in
// bench/bench_attacks.cpp.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include "RawPeer.h"
#include "RoomRecorder.h"
#include "ServiceFixture.h"
#include "platform/net/Protocol.h"

namespace err = platform::net::protocol::error;
using platform::net::Packet;
using platform::net::ServiceClient;
using platform::net::ServiceError;
using Clock = std::chrono::steady_clock;

namespace {

long elapsedMs(Clock::time_point since) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

std::string codeIn(const std::string& mail) {
    std::smatch m;
    return std::regex_search(mail, m, std::regex("[0-9a-f]{64}")) ? m.str() : std::string();
}

// AddressSanitizer keeps freed memory in quarantine, so resident memory says nothing under it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryMeasurable = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMemoryMeasurable = false;
#else
constexpr bool kMemoryMeasurable = true;
#endif
#else
constexpr bool kMemoryMeasurable = true;
#endif

// Resident memory of this process in MiB.
long rssMiB() {
    std::ifstream in("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    in >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

} // namespace

class AttackTest : public ServiceFixture {
  protected:
    void adjust(service::ServiceSettings& s) override {
        // The service's own limits, as a real deployment has them, but short time-outs so the cases
        // stay fast. Every client here shares the loopback address.
        const service::ServiceSettings defaults;
        s.maxConnectionsPerAddress = defaults.maxConnectionsPerAddress;
        s.registrationsPerAddressPerHour = defaults.registrationsPerAddressPerHour;
        s.recoveriesPerAddressPerHour = defaults.recoveriesPerAddressPerHour;
        s.signInFreeFailuresPerAddress = defaults.signInFreeFailuresPerAddress;
        s.maxQueuedHashesPerAddress = defaults.maxQueuedHashesPerAddress;
        s.unauthenticatedIdleSeconds = 1;
        s.frameTimeoutMs = 500;
        s.storageBusyMs = 100;
        s.recoverAnswerMs = 60;
        tweak(s);
    }
    virtual void tweak(service::ServiceSettings&) {}

    void SetUp() override {
        ServiceFixture::SetUp();
        probe_ = player("Probe");
    }

    // A player who was not part of the attack signs in on a new connection: answered, and fast.
    void freshSignInWorks(const char* after) {
        auto c = newClient();
        bool ok = false;
        std::string code;
        const auto t0 = Clock::now();
        c->signIn(
            kGame, "Probe", "secret-Probe", [&](ServiceClient&) { ok = true; },
            [&](const ServiceError& e) { code = e.code; });
        ASSERT_TRUE(pump([&] { return ok || !code.empty(); }, 3000)) << after;
        EXPECT_TRUE(ok) << after << ": " << code;
        EXPECT_LT(elapsedMs(t0), 1000) << after;
    }
    // A fresh player still gets into a lobby.
    void lobbyStillJoinable(const std::string& lobby, const char* after) {
        auto c = player("Late" + std::to_string(++late_));
        RoomRecorder r;
        r.createJoin(*c, lobby, "Lobby", {{"LobbyId", lobby.substr(5)}},
                     RoomRecorder::lobbyJoinData(c->userId()));
        ASSERT_TRUE(pump([&] { return r.answered(); })) << after;
        EXPECT_TRUE(r.connection) << after << ": " << r.error.code;
    }
    Packet request(const char* kind, std::uint32_t id, nlohmann::json body) {
        return Packet{kind, id, std::move(body)};
    }
    // A raw connection signed in as the user; its token in *token.
    std::unique_ptr<RawPeer> rawSignIn(const std::string& name, std::string* token = nullptr,
                                       int receiveBuffer = 0) {
        auto p = std::make_unique<RawPeer>(service_->port(), receiveBuffer);
        p->send(request("signIn", 1, {{"gameId", kGame}, {"name", name}, {"password", "secret-" + name}}));
        const auto a = p->answerTo(1, 3000);
        EXPECT_TRUE(a && a->kind == "ok") << name;
        if (a && token)
            *token = a->body.value("token", "");
        return p;
    }
    // Holds the database's write lock from another connection, as another process would.
    struct WriteLock {
        explicit WriteLock(const std::filesystem::path& db) {
            sqlite3_open(db.c_str(), &handle);
            sqlite3_exec(handle, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        }
        ~WriteLock() {
            sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(handle);
        }
        sqlite3* handle = nullptr;
    };

    std::unique_ptr<ServiceClient> probe_;
    int late_ = 0;
};

// 1. A storage failure during registration or sign-in is one Internal answer; nothing is taken as done.
TEST_F(AttackTest, StorageFailureIsAnAnswer) {
    {
        WriteLock lock(dir_ / "vorlik.db");
        RawPeer p(service_->port());
        p.send(request("register", 1,
                       {{"gameId", kGame},
                        {"name", "Blocked"},
                        {"password", "pass"},
                        {"email", "blocked@example.org"}}));
        p.send(request("signIn", 2, {{"gameId", kGame}, {"name", "Probe"}, {"password", "secret-Probe"}}));
        int answers1 = 0;
        int answers2 = 0;
        while (auto a = p.next(800)) {
            if (a->id == 1) {
                ++answers1;
                EXPECT_EQ(a->body.value("code", ""), err::kInternal);
            } else if (a->id == 2) {
                ++answers2;
                EXPECT_EQ(a->body.value("code", ""), err::kInternal);
            }
        }
        EXPECT_EQ(answers1, 1);
        EXPECT_EQ(answers2, 1);
    }
    // Once the lock is gone the name is still free: the failed registration stored nothing.
    player("Blocked");
    freshSignInWorks("a locked database");
}

// 2. A flood of sign-ins fills no queue for long: beyond a bound it is refused, and the work of
// connections that hung up is dropped.
class HashFloodTest : public AttackTest {
    void tweak(service::ServiceSettings& s) override {
        s.passwordOpsLimit = 2;
        s.passwordMemLimit = 8u * 1024u * 1024u;
        s.signInFreeFailuresPerAddress = 100000; // the probe shares the attacker's address here
        s.signInFreeFailuresPerName = 100000;
    }
};
TEST_F(HashFloodTest, SignInFloodIsBoundedAndDropped) {
    std::vector<std::unique_ptr<RawPeer>> flood;
    int limited = 0;
    for (int c = 0; c < 10; ++c) {
        flood.push_back(std::make_unique<RawPeer>(service_->port()));
        for (std::uint32_t i = 0; i < 38; ++i)
            flood.back()->send(
                request("signIn", i + 1, {{"gameId", kGame}, {"name", "Probe"}, {"password", "x"}}));
    }
    for (auto& p : flood)
        while (auto a = p->next(300)) {
            limited += a->body.value("code", "") == err::kRateLimited;
        }
    EXPECT_GT(limited, 300);
    flood.clear();
    freshSignInWorks("a sign-in flood");
}

// 3. Guessing a password: a few free tries, then waits; after the lockout the right password works.
TEST_F(AttackTest, PasswordGuessingBacksOff) {
    RawPeer p(service_->port());
    std::vector<std::string> codes;
    for (std::uint32_t i = 1; i <= 8; ++i) {
        p.send(request("signIn", i,
                       {{"gameId", kGame}, {"name", "Probe"}, {"password", "guess" + std::to_string(i)}}));
        const auto a = p.answerTo(i);
        ASSERT_TRUE(a);
        codes.push_back(a->body.value("code", ""));
    }
    EXPECT_EQ(codes.front(), err::kWrongCredentials);
    EXPECT_EQ(codes.back(), err::kRateLimited);
    p.send(request("signIn", 9, {{"gameId", kGame}, {"name", "Probe"}, {"password", "secret-Probe"}}));
    EXPECT_EQ(p.answerTo(9)->body.value("code", ""), err::kRateLimited);
    advanceClock(service_->settings().signInLockoutSeconds + 1);
    freshSignInWorks("a lockout that ran out");
}

// 4. Idle connections, many from one address, and a frame sent a byte at a time.
TEST_F(AttackTest, IdleAndHalfSentConnectionsAreCut) {
    std::vector<std::unique_ptr<RawPeer>> idle;
    for (int i = 0; i < 80; ++i)
        idle.push_back(std::make_unique<RawPeer>(service_->port()));
    std::size_t refused = 0;
    for (auto& p : idle)
        refused += p->waitHangUp(10);
    EXPECT_GE(refused, 80u - static_cast<std::size_t>(service_->settings().maxConnectionsPerAddress));
    RawPeer slow(service_->port());
    const std::string frame = platform::net::FrameCodec::encode(R"({"k":"load","i":1,"b":{}})");
    const auto t0 = Clock::now();
    for (std::size_t i = 0; i < frame.size() && !slow.hungUp(); ++i) {
        slow.sendBytes(frame.substr(i, 1));
        slow.waitHangUp(100);
    }
    EXPECT_TRUE(slow.waitHangUp(1000));
    EXPECT_LT(elapsedMs(t0), 2000);
    for (auto& p : idle)
        EXPECT_TRUE(p->waitHangUp(2500));
    freshSignInWorks("idle connections");
}

// 5. The descriptor table full: the service neither spins on accept() nor leaves callers hanging.
TEST_F(AttackTest, FullDescriptorTableBacksOff) {
    rlimit saved{};
    getrlimit(RLIMIT_NOFILE, &saved);
    int highest = 0;
    for (int fd = 0; fd < 4096; ++fd)
        if (fcntl(fd, F_GETFD) != -1)
            highest = fd;
    rlimit low = saved;
    low.rlim_cur = static_cast<rlim_t>(highest + 64);
    setrlimit(RLIMIT_NOFILE, &low);
    std::vector<int> filler;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;)
        filler.push_back(fd);
    ::close(filler.back()); // room for the caller's own socket only
    filler.pop_back();
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const auto t0 = Clock::now();
    int turnedAway = 0;
    for (int i = 0; i < 5; ++i) {
        RawPeer p(service_->port());
        turnedAway += p.waitHangUp(1000);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    const auto cpuMs = [](const rusage& r) {
        return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000L +
               (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000L;
    };
    const long wallMs = elapsedMs(t0);
    for (int fd : filler)
        ::close(fd);
    setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_EQ(turnedAway, 5);
    EXPECT_LT(cpuMs(after) - cpuMs(before), wallMs / 2);
    freshSignInWorks("a full descriptor table");
}

// 6. Connections that ask for a large object again and again and never read are cut early, and the
// output they held is given back.
class SlowReaderTest : public AttackTest {
    void tweak(service::ServiceSettings& s) override {
        s.maxQueuedBytes = 64 * 1024;
        s.outputBudgetBytes = 1024 * 1024;
    }
};
TEST_F(SlowReaderTest, ReadersThatNeverReadAreCut) {
    bool saved = false;
    platform::net::DatabaseObject record{"PlayerObjects", "Probe", {{"Notes", std::string(15000, 'n')}}};
    probe_->save(record, [&] { saved = true; });
    ASSERT_TRUE(pump([&] { return saved; }));
    const long rss0 = rssMiB();
    const std::size_t before = service_->connectionCount();
    std::vector<std::unique_ptr<RawPeer>> readers;
    for (int c = 0; c < 30; ++c) {
        readers.push_back(rawSignIn("Probe", nullptr, 4096));
        for (std::uint32_t i = 0; i < 80; ++i)
            readers.back()->send(request("loadMyPlayer", i + 10, nlohmann::json::object()));
    }
    // Nothing is read on these sockets; the service's count of connections shows them go.
    EXPECT_TRUE(pump([&] { return service_->connectionCount() == before; }, 5000))
        << service_->connectionCount() - before << " slow readers still held";
    if (kMemoryMeasurable) {
        EXPECT_LT(rssMiB() - rss0, 64);
    }
    EXPECT_TRUE(pump([&] { return service_->queuedOutputBytes() == 0; }, 2000));
    freshSignInWorks("slow readers");
}

// 7. The room list: its answer has a size cap whatever is asked, and room data has one too.
TEST_F(AttackTest, RoomListAnswersStaySmall) {
    std::string token;
    auto p = rawSignIn("Probe", &token);
    nlohmann::json big = nlohmann::json::object();
    for (int k = 0; k < 16; ++k)
        big["k" + std::to_string(k)] = std::string(60, 'x');
    RawPeer room(service_->port());
    room.send(request("createJoinRoom", 1,
                      {{"token", token},
                       {"id", "Big"},
                       {"type", "Match"},
                       {"roomData", big},
                       {"joinData", nlohmann::json::object()}}));
    EXPECT_EQ(room.answerTo(1)->body.value("code", ""), err::kProtocol);
    std::vector<std::unique_ptr<RawPeer>> listers;
    for (int c = 0; c < 20; ++c) {
        listers.push_back(rawSignIn("Probe"));
        for (std::uint32_t i = 0; i < 60; ++i)
            listers.back()->send(request("listRooms", i + 2, {{"type", "Lobby"}, {"limit", 100}}));
    }
    freshSignInWorks("room list floods");
    for (auto& l : listers)
        while (auto a = l->next(50))
            EXPECT_LE(a->serialize().size(), service_->settings().maxListBytes + 256);
}

// 8. A challenge flood from two accounts over many lobby connections: other users' challenges still
// arrive at once.
TEST_F(AttackTest, ChallengeFloodLeavesOthersAlone) {
    auto a = player("Attacker");
    auto b = player("Accomplice");
    auto c = player("Cleo");
    auto d = player("Dana");
    std::vector<std::unique_ptr<RoomRecorder>> rooms;
    for (int n = 1; n <= 10; ++n)
        for (ServiceClient* who : {a.get(), b.get()}) {
            rooms.push_back(std::make_unique<RoomRecorder>());
            const std::string lobby = "Lobby" + std::to_string(n);
            rooms.back()->createJoin(*who, lobby, "Lobby", {{"LobbyId", lobby.substr(5)}},
                                     RoomRecorder::lobbyJoinData(who->userId()));
        }
    ASSERT_TRUE(
        pump([&] { return std::all_of(rooms.begin(), rooms.end(), [](auto& r) { return r->answered(); }); }));
    for (int burst = 0; burst < 80; ++burst)
        for (std::size_t r = 0; r < rooms.size(); r += 2)
            if (rooms[r]->connection)
                rooms[r]->connection->send("Challenge", "Accomplice",
                                           "flood-" + std::to_string(r) + "-" + std::to_string(burst));
    RoomRecorder rc;
    RoomRecorder rd;
    rc.createJoin(*c, "Lobby11", "Lobby", {{"LobbyId", "11"}}, RoomRecorder::lobbyJoinData("Cleo"));
    rd.createJoin(*d, "Lobby11", "Lobby", {{"LobbyId", "11"}}, RoomRecorder::lobbyJoinData("Dana"));
    ASSERT_TRUE(pump([&] { return rc.connection && rd.connection && rc.count("PlayerJoinedLobby") == 2; }));
    const auto t0 = Clock::now();
    rc.connection->send("Challenge", "Dana", "honest");
    ASSERT_TRUE(pump([&] { return rd.count("Challenge") == 1; }, 2000));
    EXPECT_LT(elapsedMs(t0), 1000);
    freshSignInWorks("a challenge flood");
}

// 9. The lobby names are the service's: no match room takes one, no client makes a lobby, and fresh
// accounts from one address are few.
TEST_F(AttackTest, LobbyNamesAndTypeAreTheServices) {
    std::string token;
    auto p = rawSignIn("Probe", &token);
    const auto joinData = RoomRecorder::lobbyJoinData("Probe");
    nlohmann::json jd(joinData);
    std::uint32_t id = 1;
    for (const auto& [roomId, type] : std::vector<std::pair<std::string, std::string>>{
             {"Lobby7", "Match"}, {"A00", "Lobby"}, {"Lobby13", "Lobby"}}) {
        RawPeer r(service_->port());
        r.send(request("createJoinRoom", id,
                       {{"token", token},
                        {"id", roomId},
                        {"type", type},
                        {"roomData", {{"LobbyId", "7"}}},
                        {"joinData", jd}}));
        const auto a = r.answerTo(id++);
        ASSERT_TRUE(a) << roomId;
        EXPECT_EQ(a->kind, "err") << roomId;
    }
    int registered = 1; // the probe
    std::string code;
    for (int i = 0; i < 20 && code.empty(); ++i) {
        auto c = newClient();
        bool done = false;
        c->registerUser(
            kGame, "Fresh" + std::to_string(i), "pass", "f" + std::to_string(i) + "@example.org",
            [&](ServiceClient&) { done = true; }, [&](const ServiceError& e) { code = e.code; });
        ASSERT_TRUE(pump([&] { return done || !code.empty(); }));
        registered += done;
    }
    EXPECT_EQ(code, err::kRateLimited);
    EXPECT_EQ(registered, service_->settings().registrationsPerAddressPerHour);
    // The real lobby still takes players and lists as the service's own, whatever room data the joiner
    // sends along.
    RoomRecorder r;
    r.createJoin(*probe_, "Lobby7", "Lobby", {{"LobbyId", "3"}}, joinData);
    ASSERT_TRUE(pump([&] { return r.answered(); }));
    ASSERT_TRUE(r.connection) << r.error.code;
    std::vector<platform::net::RoomListing> rooms;
    bool listed = false;
    probe_->listRooms(
        "Lobby", {}, 50, 0,
        [&](std::vector<platform::net::RoomListing> l) {
            rooms = std::move(l);
            listed = true;
        },
        [](const ServiceError&) {});
    ASSERT_TRUE(pump([&] { return listed; }));
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0].id, "Lobby7");
    EXPECT_EQ(rooms[0].roomData.at("LobbyId"), "7");
}

// 10. Recovery in a loop: a few mails per address, one live reset code.
TEST_F(AttackTest, RecoveryLoopSendsFewMails) {
    RawPeer p(service_->port());
    int limited = 0;
    for (std::uint32_t i = 1; i <= 12; ++i) {
        p.send(request("recover", i, {{"gameId", kGame}, {"email", "probe@example.org"}}));
        limited += p.answerTo(i)->body.value("code", "") == err::kRateLimited;
    }
    EXPECT_EQ(limited, 12 - service_->settings().recoveriesPerEmailPerHour);
    std::vector<std::string> sent;
    ASSERT_TRUE(pump([&] {
        return (sent = outboxMails(service_->outboxFolder())).size() ==
               static_cast<std::size_t>(service_->settings().recoveriesPerEmailPerHour);
    }));
    std::sort(sent.begin(), sent.end());
    // Only one code is live: of all that were sent, exactly one changes the password.
    int worked = 0;
    for (const auto& m : sent) {
        bool changed = false;
        std::string refused;
        probe_->resetPassword(
            kGame, codeIn(m), "secret-Probe", [&] { changed = true; },
            [&](const ServiceError& e) { refused = e.code; });
        ASSERT_TRUE(pump([&] { return changed || !refused.empty(); }));
        worked += changed;
    }
    EXPECT_EQ(worked, 1);
}

// 11. A password reset ends every open connection of the account.
TEST_F(AttackTest, ResetEndsOpenSessions) {
    RoomRecorder lobby;
    lobby.createJoin(*probe_, "Lobby1", "Lobby", {{"LobbyId", "1"}}, RoomRecorder::lobbyJoinData("Probe"));
    ASSERT_TRUE(pump([&] { return lobby.connection != nullptr; }));
    auto other = newClient();
    bool sent = false;
    other->recoverPassword(
        kGame, "probe@example.org", [&] { sent = true; }, [](const ServiceError&) {});
    ASSERT_TRUE(pump([&] { return sent && outboxMails(service_->outboxFolder()).size() == 1; }));
    bool changed = false;
    other->resetPassword(
        kGame, codeIn(outboxMails(service_->outboxFolder())[0]), "brand-new", [&] { changed = true; },
        [](const ServiceError&) {});
    ASSERT_TRUE(pump([&] { return changed; }));
    ASSERT_TRUE(pump([&] { return lobby.lost; }));
    std::string code;
    probe_->save(
        platform::net::DatabaseObject{"PlayerObjects", "Probe", {}}, [] {},
        [&](const ServiceError& e) { code = e.code; });
    ASSERT_TRUE(pump([&] { return !code.empty(); }));
}

// 12. Resuming a session shortly before it ends does not lengthen it.
TEST_F(AttackTest, ResumeKeepsTheStoredExpiry) {
    const std::string token = probe_->sessionToken();
    advanceClock(service_->settings().sessionTtlSeconds - 3);
    RawPeer p(service_->port());
    p.send(request("resume", 1, {{"gameId", kGame}, {"token", token}}));
    ASSERT_EQ(p.answerTo(1)->kind, "ok");
    advanceClock(4);
    p.send(request("loadMyPlayer", 2, nlohmann::json::object()));
    const auto a = p.answerTo(2);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->body.value("code", ""), err::kSessionExpired);
}

// 13. A player object whose fields others read has to have their types.
TEST_F(AttackTest, SavedProfilesHaveTheirShapes) {
    const std::vector<nlohmann::json> bad = {"x",
                                             nlohmann::json::array({1, 2}),
                                             nullptr,
                                             5,
                                             {{"Flag", "x"}},
                                             {{"Rating", "high"}},
                                             {{"Avatar3", {1}}},
                                             {{"UserId", 7}}};
    for (const auto& profile : bad) {
        std::string code;
        probe_->save(
            platform::net::DatabaseObject{"PlayerObjects", "Probe", {{"Profile", profile}}}, [] {},
            [&](const ServiceError& e) { code = e.code; });
        ASSERT_TRUE(pump([&] { return !code.empty(); })) << profile.dump();
        EXPECT_EQ(code, err::kProtocol) << profile.dump();
    }
    auto reader = player("Reader");
    bool loaded = false;
    nlohmann::json seen;
    reader->load(
        "PlayerObjects", "Probe",
        [&](platform::net::DatabaseObject o) {
            seen = o.data;
            loaded = true;
        },
        [&](const ServiceError&) { loaded = true; });
    ASSERT_TRUE(pump([&] { return loaded; }));
    EXPECT_FALSE(seen.contains("Profile"));
}

// 14. A recovery while storage fails is answered once.
TEST_F(AttackTest, RecoveryDuringStorageFailureAnswersOnce) {
    WriteLock lock(dir_ / "vorlik.db");
    RawPeer p(service_->port());
    p.send(request("recover", 5, {{"gameId", kGame}, {"email", "probe@example.org"}}));
    int answers = 0;
    while (auto a = p.next(600))
        answers += a->id == 5;
    EXPECT_EQ(answers, 1);
}

// 15. Known and unknown addresses get their recovery answer after the same time.
TEST_F(AttackTest, RecoveryTimingTellsNothing) {
    std::vector<long> known;
    std::vector<long> unknown;
    RawPeer p(service_->port());
    for (std::uint32_t i = 0; i < 3; ++i)
        for (bool k : {true, false}) {
            const auto t0 = Clock::now();
            const std::uint32_t id = i * 2 + (k ? 1 : 2);
            p.send(request(
                "recover", id,
                {{"gameId", kGame},
                 {"email", k ? "probe@example.org" : "nobody" + std::to_string(i) + "@example.org"}}));
            ASSERT_EQ(p.answerTo(id)->kind, "ok");
            (k ? known : unknown).push_back(elapsedMs(t0));
        }
    std::sort(known.begin(), known.end());
    std::sort(unknown.begin(), unknown.end());
    // Both answers wait for the same fixed time; the slack only absorbs a loaded machine's scheduling.
    EXPECT_GE(known[1], service_->settings().recoverAnswerMs - 1);
    EXPECT_GE(unknown[1], service_->settings().recoverAnswerMs - 1);
    EXPECT_LT(std::abs(known[1] - unknown[1]), 40);
}

// 16. Chat with control and direction-override characters is relayed without them (the Command
// case is in MatchTest: RelaysOnlyWellShapedCommands).
TEST_F(AttackTest, ChatLosesControlCharacters) {
    auto other = player("Other");
    RoomRecorder a;
    RoomRecorder b;
    a.createJoin(*probe_, "Lobby3", "Lobby", {{"LobbyId", "3"}}, RoomRecorder::lobbyJoinData("Probe"));
    b.createJoin(*other, "Lobby3", "Lobby", {{"LobbyId", "3"}}, RoomRecorder::lobbyJoinData("Other"));
    ASSERT_TRUE(pump([&] { return a.connection && b.connection; }));
    a.connection->send("ChatLobby", std::string("evil\0\x1b[31m\xe2\x80\xae\xc2\x85"
                                                "text",
                                                19));
    ASSERT_TRUE(pump([&] { return b.count("ChatLobby") == 1; }));
    EXPECT_EQ(b.of("ChatLobby")[0].getString(1), "evil[31mtext");
    lobbyStillJoinable("Lobby3", "chat");
}
