/*
 * Each pacing step puts the cover up, advances a counter and then takes one of two ways. A due
 * step tries an interstitial and leaves the cover to a timer; any other step removes the cover at
 * once, advances the counter further and may show the banner. The counter and the pause flag live
 * in the root's shell state.
 */
#include "shell/AdPacing.h"

#include "platform/Clip.h"
#include "platform/Stage.h"
#include "shell/GameRoot.h"

namespace shell {

void AdPacing::ShowAdMobNew() {
    auto& st = root_.shell;
    if (auto* cover = root_.controls.InitializationPicture) {
        root_.putOnTop(*cover);
        cover->setVisible(true);
        cover->gotoAndPlay(1);
    }
    // With IsAdMobPossible set, a step that is not due adds 11 in all: from 0 the values tested
    // are 1, 12, 23, 34, 45 and 56, so the sixth step is the first above 50. During the pause a
    // step adds 6.
    st.AdMobId += 1;
    if (st.IsAdMobPossible && st.AdMobId > kDueAbove && !st.IsFirstInitialization) {
        // A failed query or a failed show counts as no interstitial: the counter stays due and the next
        // step tries again.
        if (root_.ads.isInterstitialAvailable() && root_.ads.showInterstitial()) {
            st.AdMobId = 0;
            st.IsAdMobPossible = false;
            root_.Delay(kInterstitialPauseMs, [this] { AgainPossibleAdMob(); });
        }
        // Set whether or not the ad was shown, so the cover cannot stay up after a failure.
        root_.Delay(kPauseCoverMs, [this] { HidePauseScreen(); });
        return;
    }
    HidePauseScreen();
    st.AdMobId += 5;
    if (st.IsAdMobPossible)
        st.AdMobId += 5;
    if (!st.IsFirstInitialization)
        root_.ads.showBanner();
}

void AdPacing::HidePauseScreen() {
    auto* cover = root_.controls.InitializationPicture;
    if (!cover)
        return;
    // Parked only when directly on the stage; a cover resting elsewhere keeps its parent but is
    // still stopped.
    if (cover->parent() == &root_.rt.stage)
        root_.park(*cover);
    cover->gotoAndStop(1);
}

void AdPacing::AgainPossibleAdMob() {
    root_.shell.IsAdMobPossible = true;
}

void AdPacing::HideBanner() {
    root_.ads.hideBanner();
}

bool AdPacing::isPauseCoverShown() const {
    const auto* cover = root_.controls.InitializationPicture;
    return cover && cover->parent() == &root_.rt.stage;
}

} // namespace shell
