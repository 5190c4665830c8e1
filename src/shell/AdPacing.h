#pragma once

namespace shell {

class GameRoot;

// Decides at a few navigation points between an interstitial and the bottom banner. A counter makes an
// interstitial due now and then; after one is shown none is tried for two minutes. The ad pause cover
// shown meanwhile always goes within 2000 ms, whatever the ad back end does.
class AdPacing {
  public:
    static constexpr int kDueAbove = 50;
    static constexpr double kPauseCoverMs = 2000;
    static constexpr double kInterstitialPauseMs = 120000;

    explicit AdPacing(GameRoot& root) : root_(root) {}

    // One pacing step.
    void ShowAdMobNew();
    // Takes the ad pause cover off the stage (if it is there) and rests it on frame 1.
    void HidePauseScreen();
    // Ends the pause after an interstitial.
    void AgainPossibleAdMob();
    // Hides the banner; a failure of the ad back end is ignored.
    void HideBanner();
    bool isPauseCoverShown() const;

  private:
    GameRoot& root_;
};

} // namespace shell
