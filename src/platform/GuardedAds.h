#pragma once

#include "platform/AdProvider.h"

#include <cstddef>
#include <memory>
#include <string>

namespace platform {

// The app's only door to the ad back end. Any exception of the provider is swallowed: an ad that fails
// must never change what the game does next. Each call says whether the provider succeeded.
class GuardedAds {
  public:
    // A null provider means no ads at all.
    explicit GuardedAds(std::unique_ptr<AdProvider> provider);

    bool start(const std::string& publisherId) noexcept;
    // False when none is available or the query failed.
    bool isInterstitialAvailable() noexcept;
    bool showInterstitial() noexcept;
    bool showBanner() noexcept;
    bool hideBanner() noexcept;

    // How many calls failed so far (for diagnostics and tests).
    std::size_t failures() const { return failures_; }
    AdProvider& provider() { return *provider_; }

  private:
    template <class Fn> bool guarded(Fn&& fn) noexcept;

    std::unique_ptr<AdProvider> provider_;
    std::size_t failures_ = 0;
};

} // namespace platform
