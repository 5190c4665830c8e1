#pragma once

#include <string>

namespace platform {

// An advertising back end: interstitials and a bottom banner. Implementations may fail by throwing;
// the app never calls one directly but through GuardedAds, which ignores every failure.
class AdProvider {
  public:
    virtual ~AdProvider() = default;

    virtual void start(const std::string& publisherId) = 0;
    virtual bool isInterstitialAvailable() = 0;
    virtual void showInterstitial() = 0;
    // Shows the banner at the bottom of the screen; it stays until hideBanner.
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
};

} // namespace platform
