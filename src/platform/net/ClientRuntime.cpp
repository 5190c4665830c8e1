#include "platform/net/ClientRuntime.h"

#include <algorithm>

#include "platform/net/ClientChannel.h"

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
    // The network thread is gone: channels still open (a join never answered, a room connection whose
    // close was posted too late) are let go of here, while the io context they use still exists.
    std::vector<std::shared_ptr<ClientChannel>> open;
    {
        std::lock_guard<std::mutex> lock(channelsMutex_);
        for (auto& weak : channels_)
            if (auto channel = weak.lock())
                open.push_back(std::move(channel));
        channels_.clear();
    }
    for (auto& channel : open)
        channel->abandon();
}

void ClientRuntime::track(const std::shared_ptr<ClientChannel>& channel) {
    std::lock_guard<std::mutex> lock(channelsMutex_);
    channels_.erase(std::remove_if(channels_.begin(), channels_.end(),
                                   [](const std::weak_ptr<ClientChannel>& w) { return w.expired(); }),
                    channels_.end());
    channels_.push_back(channel);
}

} // namespace platform::net
