#pragma once

#include "platform/AdProvider.h"

#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace platform {

// A test double for the ad back end: answers availability from a script, can be told to throw on any
// call, and records every call made to it (also the ones that throw).
class ScriptedAdProvider : public AdProvider {
  public:
    enum class Call { Start, IsInterstitialAvailable, ShowInterstitial, ShowBanner, HideBanner };
    static constexpr std::size_t kCallKinds = 5;

    // The answers of the next availability queries, in order; after them, defaultAvailable().
    void scriptAvailability(std::vector<bool> answers);
    void setDefaultAvailable(bool available) { defaultAvailable_ = available; }
    bool defaultAvailable() const { return defaultAvailable_; }
    void setThrowing(Call call, bool throws) { throwing_[index(call)] = throws; }
    void setThrowingAll(bool throws) { throwing_.fill(throws); }

    const std::vector<Call>& calls() const { return calls_; }
    std::size_t count(Call call) const;
    void clearCalls() { calls_.clear(); }
    // Shown by a successful showBanner, until a successful hideBanner.
    bool bannerShown() const { return bannerShown_; }
    const std::string& publisherId() const { return publisherId_; }

    void start(const std::string& publisherId) override;
    bool isInterstitialAvailable() override;
    void showInterstitial() override;
    void showBanner() override;
    void hideBanner() override;

  private:
    static std::size_t index(Call call) { return static_cast<std::size_t>(call); }
    void record(Call call); // throws when told to

    std::deque<bool> script_;
    bool defaultAvailable_ = false;
    std::array<bool, kCallKinds> throwing_{};
    std::vector<Call> calls_;
    bool bannerShown_ = false;
    std::string publisherId_;
};

} // namespace platform
