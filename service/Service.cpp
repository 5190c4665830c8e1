#include "service/Service.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <malloc.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/net/FramedStream.h"
#include "platform/net/Packet.h"
#include "platform/net/Protocol.h"
#include "service/AccountDesk.h"
#include "service/CommandSocialVerifier.h"
#include "service/ComputerMatchDesk.h"
#include "service/ObjectDesk.h"
#include "service/Outbox.h"
#include "service/OutboxMailer.h"
#include "service/ResetPage.h"
#include "service/RoomDesk.h"
#include "service/Secrets.h"
#include "service/Session.h"
#include "service/SessionRegistry.h"
#include "service/SmtpMailer.h"
#include "service/SqliteStorage.h"

namespace service {

namespace proto = platform::net::protocol;
namespace err = platform::net::protocol::error;

namespace {

// Lifts the soft open-file limit to the hard one: each connection is a descriptor, and the common
// default of 1,024 is far below what the service is meant to hold.
void raiseOpenFileLimit() {
    rlimit lim{};
    if (getrlimit(RLIMIT_NOFILE, &lim) == 0 && lim.rlim_cur < lim.rlim_max) {
        lim.rlim_cur = lim.rlim_max;
        setrlimit(RLIMIT_NOFILE, &lim);
    }
}

// One network thread per core this process may run on (a taskset or a container's CPU set counts, not
// the machine's cores: more threads than cores only trade places), at most 16.
int networkThreadCount(int setting) {
    if (setting > 0)
        return setting;
    int cores = static_cast<int>(std::thread::hardware_concurrency());
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        cores = CPU_COUNT(&set);
    return std::clamp(cores, 1, 16);
}

} // namespace

Service::Service(ServiceSettings settings) : settings_(std::move(settings)) {}

Service::~Service() {
    stop();
}

std::string Service::outboxFolder() const {
    return (std::filesystem::path(settings_.dataDir) / "outbox").string();
}

void Service::log(const std::string& line) const {
    if (!settings_.quiet)
        std::cerr << "vorlik_service: " << line << std::endl;
}

void Service::start() {
    if (running_)
        return;
    std::error_code ec;
    std::filesystem::create_directories(settings_.dataDir, ec);
    if (ec)
        throw std::runtime_error("cannot create the data folder " + settings_.dataDir + ": " + ec.message());
    raiseOpenFileLimit();
    storage_ = std::make_unique<SqliteStorage>(
        (std::filesystem::path(settings_.dataDir) / "vorlik.db").string(), settings_.storageBusyMs);
    secrets_ = std::make_unique<Secrets>(settings_.passwordOpsLimit, settings_.passwordMemLimit);
    pool_ = std::make_unique<asio::thread_pool>(static_cast<std::size_t>(std::max(1, settings_.hashThreads)));
    blockingPool_ =
        std::make_unique<asio::thread_pool>(static_cast<std::size_t>(std::max(1, settings_.mailThreads)));
    registry_ = std::make_unique<SessionRegistry>(
        static_cast<std::size_t>(std::max(1, settings_.maxConnections)),
        static_cast<std::size_t>(std::max(1, settings_.maxConnectionsPerAddress)));
    context_ = std::make_unique<ServiceContext>(
        ServiceContext{io_, *pool_, *blockingPool_, *registry_, settings_, *storage_, *secrets_,
                       [this](const std::string& l) { log(l); },
                       [this](const std::string& user, std::weak_ptr<Session> asking) {
                           endSessionsOf(user, std::move(asking));
                       }});

    std::unique_ptr<Mailer> mailer;
    if (!settings_.smtpRelay.empty()) {
        std::string host;
        std::uint16_t port = 0;
        if (!SmtpMailer::parseRelay(settings_.smtpRelay, host, port))
            throw std::runtime_error("the SMTP relay must be given as host:port");
        mailer = std::make_unique<SmtpMailer>(SmtpMailer::Options{
            host, port, settings_.mailFrom, settings_.smtpUser, settings_.smtpPassword,
            settings_.smtpStartTls, settings_.smtpConnectTimeoutSeconds, settings_.smtpTimeoutSeconds});
    } else {
        mailer = std::make_unique<OutboxMailer>(outboxFolder(), settings_.mailFrom);
    }
    std::unique_ptr<SocialVerifier> social;
    if (!settings_.socialVerifier.empty())
        social = std::make_unique<CommandSocialVerifier>(settings_.socialVerifier, settings_.socialTimeoutMs);
    accounts_ = std::make_unique<AccountDesk>(*context_, std::move(mailer), std::move(social));
    objects_ = std::make_unique<ObjectDesk>(*context_);
    computerMatches_ = std::make_unique<ComputerMatchDesk>(*context_);
    objects_->provision();
    rooms_ = std::make_unique<RoomDesk>(*context_, *accounts_);
    startResetPage();
    storage_->purgeExpired(settings_.now());

    if (!settings_.tlsCertFile.empty() || !settings_.tlsKeyFile.empty()) {
        if (settings_.tlsCertFile.empty() || settings_.tlsKeyFile.empty())
            throw std::runtime_error("TLS needs both a certificate and a key file");
        tls_ = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
        tls_->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                          asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                          asio::ssl::context::no_tlsv1_1);
        tls_->use_certificate_chain_file(settings_.tlsCertFile);
        tls_->use_private_key_file(settings_.tlsKeyFile, asio::ssl::context::pem);
    }

    const auto address = asio::ip::make_address(settings_.address, ec);
    if (ec)
        throw std::runtime_error("not an address: " + settings_.address);
    acceptor_ = std::make_unique<asio::ip::tcp::acceptor>(io_);
    const asio::ip::tcp::endpoint endpoint(address, settings_.port);
    acceptor_->open(endpoint.protocol());
    acceptor_->set_option(asio::socket_base::reuse_address(true));
    acceptor_->bind(endpoint, ec);
    if (ec)
        throw std::runtime_error("cannot listen on " + settings_.address + ":" +
                                 std::to_string(settings_.port) + ": " + ec.message());
    acceptor_->listen(asio::socket_base::max_listen_connections);
    port_ = acceptor_->local_endpoint().port();
    spareFd_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    acceptTimer_ = std::make_unique<asio::steady_timer>(io_);
    houseTimer_ = std::make_unique<asio::steady_timer>(io_);
    for (int t = 0; t < networkThreadCount(settings_.networkThreads); ++t) {
        netIos_.push_back(std::make_unique<asio::io_context>(1));
        netWork_.push_back(asio::make_work_guard(*netIos_.back()));
        outboxes_.push_back(std::make_unique<Outbox>(*netIos_.back()));
    }
    for (auto& net : netIos_)
        netThreads_.emplace_back([&net] { net->run(); });
    running_ = true;
    accept();
    housekeeping();
    thread_ = std::thread([this] { runLogic(); });
    log("listening on " + settings_.address + ":" + std::to_string(port_) + (tls_ ? " (TLS)" : "") +
        ", data in " + settings_.dataDir);
}

void Service::startResetPage() {
    resetPage_ = std::make_unique<ResetPage>(*context_, *accounts_);
    try {
        resetPage_->start();
        if (resetPage_->port() != 0)
            accounts_->setResetLink(resetPage_->link());
    } catch (const std::exception& e) {
        // Without the page the service still works; the mail then carries the bare code.
        log(std::string(e.what()) + "; recovery mails carry the reset code only");
        resetPage_.reset();
    }
}

std::string Service::resetLink() const {
    return resetPage_ && resetPage_->port() != 0 ? resetPage_->link() : std::string();
}

void Service::stop() {
    if (!running_)
        return;
    running_ = false;
    // The page's requests wait for the logic thread, so it goes first, while that thread still runs.
    if (resetPage_)
        resetPage_->stop();
    asio::post(io_, [this] {
        std::error_code ec;
        acceptor_->close(ec);
        acceptTimer_->cancel();
        houseTimer_->cancel();
        registry_->closeAll("service stopping");
    });
    pool_->join(); // hashing and mail finish; their answers are posted to the logic thread
    blockingPool_->join();
    io_.stop();
    if (thread_.joinable())
        thread_.join();
    // Handlers still queued on the logic loop (the aborted accept, the closing above when the loop stopped
    // first) hold streams of the network loops: run them out now, while those loops still exist, rather
    // than leave them to the logic loop's destructor after the network loops are gone.
    io_.restart();
    io_.poll();
    netWork_.clear();
    for (auto& net : netIos_)
        net->stop();
    for (auto& t : netThreads_)
        t.join();
    netThreads_.clear();
    rooms_.reset();
    registry_->closeAll("service stopping");
    outboxes_.clear();
    netIos_.clear();
    resetPage_.reset();
    accounts_.reset();
    objects_.reset();
    computerMatches_.reset();
    acceptor_.reset();
    acceptTimer_.reset();
    houseTimer_.reset();
    if (spareFd_ >= 0)
        ::close(spareFd_);
    spareFd_ = -1;
}

// The logic thread. A handler that throws (a storage failure where no request waits for an answer) is
// logged and the loop goes on: no single fault ends the service.
void Service::runLogic() {
    for (;;) {
        try {
            io_.run();
            return;
        } catch (const std::exception& e) {
            log(std::string("a task failed: ") + e.what());
        } catch (...) {
            log("a task failed");
        }
    }
}

void Service::endSessionsOf(const std::string& user, std::weak_ptr<Session> asking) {
    asio::post(io_, [this, user, asking = std::move(asking)] {
        try {
            storage_->dropSessionsOf(user);
        } catch (const std::exception& e) {
            log(std::string("sessions could not be dropped: ") + e.what());
        }
        const auto keep = asking.lock();
        registry_->endAllOf(user, keep.get());
    });
}

// Every few seconds: expired challenges and throttle entries go, and freed output memory goes back to
// the system after a burst of cut connections.
void Service::housekeeping() {
    houseTimer_->expires_after(std::chrono::seconds(5));
    houseTimer_->async_wait([this](std::error_code ec) {
        if (ec || !running_)
            return;
        if (accounts_)
            accounts_->prune();
        if (rooms_)
            rooms_->prune();
        ::malloc_trim(0);
        housekeeping();
    });
}

// The descriptor table is full: give the spare descriptor back, take the waiting caller and hang up
// at once (it learns now instead of hanging), keep the spare again and wait a little before accepting
// anew, so the loop does not spin on failing accept() calls.
void Service::acceptLater() {
    if (spareFd_ >= 0) {
        ::close(spareFd_);
        spareFd_ = -1;
        const int fd = ::accept(acceptor_->native_handle(), nullptr, nullptr);
        if (fd >= 0)
            ::close(fd);
        spareFd_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    }
    acceptTimer_->expires_after(std::chrono::milliseconds(100));
    acceptTimer_->async_wait([this](std::error_code ec) {
        if (!ec && running_)
            accept();
    });
}

void Service::accept() {
    Outbox& outbox = *outboxes_[nextSerial_ % outboxes_.size()];
    asio::io_context& net = outbox.io();
    auto stream = std::make_shared<platform::net::FramedStream>(net, tls_.get(), settings_.maxFramePayload,
                                                                settings_.maxQueuedBytes);
    platform::net::FramedStream::Guard guard;
    guard.idle = std::chrono::seconds(std::max(0, settings_.unauthenticatedIdleSeconds));
    guard.frameTime = std::chrono::milliseconds(std::max(0, settings_.frameTimeoutMs));
    guard.sharedQueued = &queuedOutput_;
    guard.sharedBudget = settings_.outputBudgetBytes;
    stream->setGuard(guard);
    acceptor_->async_accept(stream->socket(), [this, stream, &outbox](std::error_code ec) {
        if (ec) {
            if (ec == asio::error::operation_aborted || !running_)
                return;
            if (ec == asio::error::no_descriptors || ec.value() == ENFILE || ec == asio::error::no_memory ||
                ec == asio::error::no_buffer_space)
                acceptLater();
            else
                accept();
            return;
        }
        std::error_code peerEc;
        // A small kernel buffer keeps what a reader that never reads can hold back in the kernel
        // small too, and lets the per-connection bound notice it early.
        if (settings_.socketSendBufferBytes > 0)
            stream->socket().set_option(asio::socket_base::send_buffer_size(settings_.socketSendBufferBytes),
                                        peerEc);
        const auto peer = stream->socket().remote_endpoint(peerEc);
        const std::string address = peerEc ? std::string("?") : peer.address().to_string();
        if (!registry_->admits(address)) {
            outbox.run(stream, [](platform::net::FramedStream& s) { s.close("too many connections"); });
        } else {
            auto session = std::make_shared<Session>(*context_, outbox, stream, nextSerial_++, address);
            registry_->add(session);
            connections_ = registry_->size();
            session->start([this](const std::shared_ptr<Session>& s,
                                  platform::net::Packet&& p) { dispatch(s, std::move(p)); },
                           [this](const std::shared_ptr<Session>& s) { closed(s); });
        }
        accept();
    });
}

void Service::closed(const std::shared_ptr<Session>& session) {
    registry_->remove(*session);
    connections_ = registry_->size();
    try {
        if (rooms_)
            rooms_->closed(session);
    } catch (const std::exception& e) {
        log(std::string("leaving a room failed: ") + e.what());
    }
}

void Service::dispatch(const std::shared_ptr<Session>& s, platform::net::Packet&& p) {
    try {
        const std::string& k = p.kind;
        if (k == proto::kSend) {
            rooms_->send(s, p);
        } else if (k == proto::kRegister || k == proto::kSignIn || k == proto::kResume ||
                   k == proto::kSocialSignIn || k == proto::kRecover || k == proto::kResetPassword) {
            accounts_->handle(s, p);
        } else if (k == proto::kSignOut) {
            accounts_->signOut(s, p);
        } else if (k == proto::kCreateJoinRoom || k == proto::kJoinRoom) {
            rooms_->join(s, p);
        } else if (k == proto::kLoad || k == proto::kLoadMyPlayer || k == proto::kSave ||
                   k == proto::kListRooms || k == proto::kReportComputerMatch) {
            if (!s->sessionLive())
                s->refuse(p.id, s->user().empty() ? err::kNotSignedIn : err::kSessionExpired,
                          s->user().empty() ? "sign in first" : "the session has expired; sign in again");
            else if (k == proto::kListRooms)
                rooms_->list(s, p);
            else if (k == proto::kReportComputerMatch)
                computerMatches_->handle(s, p);
            else
                objects_->handle(s, p);
        } else {
            s->refuseAndClose(p.id, err::kProtocol, "unknown request");
        }
    } catch (const std::exception& e) {
        log(std::string("request failed: ") + e.what());
        s->refuse(p.id, err::kInternal, "the service could not complete the request");
    }
}

} // namespace service
