#pragma once

#include "platform/AdProvider.h"

namespace platform {

// The desktop build's ad back end: there are no ads, so no interstitial is ever available and the
// banner calls do nothing.
class NullAdProvider : public AdProvider {
  public:
    void start(const std::string&) override {}
    bool isInterstitialAvailable() override { return false; }
    void showInterstitial() override {}
    void showBanner() override {}
    void hideBanner() override {}
};

} // namespace platform
