#include "platform/net/ClientRuntime.h"

namespace platform::net {

ClientRuntime::ClientRuntime(ClientSettings settings)
    : settings_(std::move(settings)), work_(asio::make_work_guard(io_)) {
    if (settings_.useTls) {
        tls_ = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_client);
        if (settings_.caFile.empty())
            tls_->set_default_verify_paths();
        else
            tls_->load_verify_file(settings_.caFile);
        tls_->set_verify_mode(settings_.verifyPeer ? asio::ssl::verify_peer : asio::ssl::verify_none);
    }
    thread_ = std::thread([this] { io_.run(); });
}

ClientRuntime::~ClientRuntime() {
    work_.reset();
    io_.stop();
    if (thread_.joinable())
        thread_.join();
}

} // namespace platform::net
