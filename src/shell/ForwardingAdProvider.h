#pragma once

#include "platform/AdProvider.h"

namespace shell {

// Lends the runtime's ad back end to the app's guarded ad door without taking it over; failures pass
// through unchanged, for the guard to swallow.
class ForwardingAdProvider final : public platform::AdProvider {
  public:
    explicit ForwardingAdProvider(platform::AdProvider& target) : target_(target) {}
    void start(const std::string& publisherId) override { target_.start(publisherId); }
    bool isInterstitialAvailable() override { return target_.isInterstitialAvailable(); }
    void showInterstitial() override { target_.showInterstitial(); }
    void showBanner() override { target_.showBanner(); }
    void hideBanner() override { target_.hideBanner(); }

  private:
    platform::AdProvider& target_;
};

} // namespace shell
