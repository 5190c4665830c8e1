#include "service/Service.h"

#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "platform/net/FramedStream.h"
#include "platform/net/Packet.h"
#include "platform/net/Protocol.h"
#include "service/AccountDesk.h"
#include "service/CommandSocialVerifier.h"
#include "service/ObjectDesk.h"
#include "service/OutboxMailer.h"
#include "service/ResetPage.h"
#include "service/RoomDesk.h"
#include "service/Secrets.h"
#include "service/Session.h"
#include "service/SmtpMailer.h"
#include "service/SqliteStorage.h"

namespace service {

namespace proto = platform::net::protocol;
namespace err = platform::net::protocol::error;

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
    storage_ =
        std::make_unique<SqliteStorage>((std::filesystem::path(settings_.dataDir) / "vorlik.db").string());
    secrets_ = std::make_unique<Secrets>(settings_.passwordOpsLimit, settings_.passwordMemLimit);
    pool_ = std::make_unique<asio::thread_pool>(static_cast<std::size_t>(std::max(1, settings_.hashThreads)));
    context_ = std::make_unique<ServiceContext>(ServiceContext{io_, *pool_, settings_, *storage_, *secrets_,
                                                               [this](const std::string& l) { log(l); }});

    std::unique_ptr<Mailer> mailer;
    if (!settings_.smtpRelay.empty()) {
        std::string host;
        std::uint16_t port = 0;
        if (!SmtpMailer::parseRelay(settings_.smtpRelay, host, port))
            throw std::runtime_error("the SMTP relay must be given as host:port");
        mailer = std::make_unique<SmtpMailer>(host, port, settings_.mailFrom);
    } else {
        mailer = std::make_unique<OutboxMailer>(outboxFolder(), settings_.mailFrom);
    }
    std::unique_ptr<SocialVerifier> social;
    if (!settings_.socialVerifier.empty())
        social = std::make_unique<CommandSocialVerifier>(settings_.socialVerifier);
    accounts_ = std::make_unique<AccountDesk>(*context_, std::move(mailer), std::move(social));
    objects_ = std::make_unique<ObjectDesk>(*context_);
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
    for (int t = 0; t < std::max(1, settings_.networkThreads); ++t) {
        netIos_.push_back(std::make_unique<asio::io_context>(1));
        netWork_.push_back(asio::make_work_guard(*netIos_.back()));
    }
    for (auto& net : netIos_)
        netThreads_.emplace_back([&net] { net->run(); });
    running_ = true;
    accept();
    thread_ = std::thread([this] { io_.run(); });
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
        auto sessions = std::move(sessions_);
        for (auto& [serial, s] : sessions)
            s->close("service stopping");
    });
    pool_->join(); // hashing and mail finish; their answers are posted to the logic thread
    io_.stop();
    if (thread_.joinable())
        thread_.join();
    netWork_.clear();
    for (auto& net : netIos_)
        net->stop();
    for (auto& t : netThreads_)
        t.join();
    netThreads_.clear();
    rooms_.reset();
    sessions_.clear();
    netIos_.clear();
    resetPage_.reset();
    accounts_.reset();
    objects_.reset();
    acceptor_.reset();
}

void Service::accept() {
    asio::io_context& net = *netIos_[nextSerial_ % netIos_.size()];
    auto stream = std::make_shared<platform::net::FramedStream>(net, tls_.get(), settings_.maxFramePayload,
                                                                settings_.maxQueuedBytes);
    acceptor_->async_accept(stream->socket(), [this, stream, &net](std::error_code ec) {
        if (ec) {
            if (ec != asio::error::operation_aborted && running_)
                accept();
            return;
        }
        if (sessions_.size() >= static_cast<std::size_t>(settings_.maxConnections)) {
            asio::post(net, [stream] { stream->close("too many connections"); });
        } else {
            auto session = std::make_shared<Session>(*context_, net, stream, nextSerial_++);
            sessions_[session->serial()] = session;
            connections_ = sessions_.size();
            session->start([this](const std::shared_ptr<Session>& s,
                                  platform::net::Packet&& p) { dispatch(s, std::move(p)); },
                           [this](const std::shared_ptr<Session>& s) { closed(s); });
        }
        accept();
    });
}

void Service::closed(const std::shared_ptr<Session>& session) {
    if (rooms_)
        rooms_->closed(session);
    sessions_.erase(session->serial());
    connections_ = sessions_.size();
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
                   k == proto::kListRooms) {
            if (!s->sessionLive())
                s->refuse(p.id, s->user().empty() ? err::kNotSignedIn : err::kSessionExpired,
                          s->user().empty() ? "sign in first" : "the session has expired; sign in again");
            else if (k == proto::kListRooms)
                rooms_->list(s, p);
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
