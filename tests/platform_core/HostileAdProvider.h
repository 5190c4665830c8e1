#pragma once

#include "platform/AdProvider.h"

#include <new>
#include <string>

// An ad back end whose every call throws, mostly things that are not std::exception.
class HostileAdProvider : public platform::AdProvider {
  public:
    void start(const std::string&) override { throw 42; }
    bool isInterstitialAvailable() override { throw "no"; }
    void showInterstitial() override { throw 1.5; }
    void showBanner() override { throw std::bad_alloc(); }
    void hideBanner() override { throw nullptr; }
};
