/*
 * Forwards ad calls to a provider and turns an exception into a false result, so callers never see
 * it. The public calls all go through guarded, which also counts the failures.
 */
#include "platform/GuardedAds.h"

#include "platform/NullAdProvider.h"

#include <utility>

namespace platform {

GuardedAds::GuardedAds(std::unique_ptr<AdProvider> provider) : provider_(std::move(provider)) {
    // Replacing a null provider lets the calls below use provider_ without a check.
    if (!provider_)
        provider_ = std::make_unique<NullAdProvider>();
}

template <class Fn> bool GuardedAds::guarded(Fn&& fn) noexcept {
    try {
        fn();
        return true;
    } catch (...) {
        ++failures_;
        return false;
    }
}

bool GuardedAds::start(const std::string& publisherId) noexcept {
    return guarded([&] { provider_->start(publisherId); });
}

bool GuardedAds::isInterstitialAvailable() noexcept {
    bool available = false;
    // False means no ad or a throw; failures_ grows only for the throw.
    return guarded([&] { available = provider_->isInterstitialAvailable(); }) && available;
}

bool GuardedAds::showInterstitial() noexcept {
    return guarded([&] { provider_->showInterstitial(); });
}

bool GuardedAds::showBanner() noexcept {
    return guarded([&] { provider_->showBanner(); });
}

bool GuardedAds::hideBanner() noexcept {
    return guarded([&] { provider_->hideBanner(); });
}

} // namespace platform
