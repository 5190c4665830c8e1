/*
 * Checks that a guard around an ad provider turns whatever the provider throws into a false result
 * and a failure count. The guard owns its provider, so tests keep a plain reference to a scripted
 * one to steer it and read its recorded calls. The scripted provider's own answers are checked as
 * well.
 */
#include "platform/GuardedAds.h"
#include "HostileAdProvider.h"
#include "platform/NullAdProvider.h"
#include "platform/ScriptedAdProvider.h"

#include <gtest/gtest.h>
#include <memory>

using platform::GuardedAds;
using platform::ScriptedAdProvider;
using Call = platform::ScriptedAdProvider::Call;

namespace {

void callEverything(GuardedAds& ads, std::vector<bool>& results) {
    // A braced list is evaluated left to right, which fixes the order the recorded calls are
    // compared with below.
    results = {ads.start("pub"), ads.isInterstitialAvailable(), ads.showInterstitial(), ads.showBanner(),
               ads.hideBanner()};
}

TEST(GuardedAds, SwallowsEveryFailureOfTheProvider) {
    std::vector<bool> results;
    GuardedAds hostile(std::make_unique<HostileAdProvider>());
    EXPECT_NO_THROW(callEverything(hostile, results));
    EXPECT_EQ(results, std::vector<bool>(5, false));
    EXPECT_EQ(hostile.failures(), 5u);

    auto scripted = std::make_unique<ScriptedAdProvider>();
    // Taken before the move. The object stays where it is on the heap, so the reference holds as
    // long as the guard does.
    auto& script = *scripted;
    script.setThrowingAll(true);
    script.scriptAvailability({true});
    GuardedAds ads(std::move(scripted));
    EXPECT_NO_THROW(callEverything(ads, results));
    EXPECT_EQ(results, std::vector<bool>(5, false)); // a throwing query never reads as "available"
    EXPECT_EQ(script.calls(),
              (std::vector<Call>{Call::Start, Call::IsInterstitialAvailable, Call::ShowInterstitial,
                                 Call::ShowBanner, Call::HideBanner}));
    EXPECT_FALSE(script.bannerShown());
}

TEST(GuardedAds, FailureOfOneCallLeavesTheOthersWorking) {
    auto scripted = std::make_unique<ScriptedAdProvider>();
    auto& script = *scripted;
    GuardedAds ads(std::move(scripted));
    script.setThrowing(Call::HideBanner, true);
    EXPECT_TRUE(ads.showBanner());
    EXPECT_FALSE(ads.hideBanner());
    EXPECT_TRUE(script.bannerShown()); // the failed hide changed nothing
    script.setThrowing(Call::HideBanner, false);
    EXPECT_TRUE(ads.hideBanner());
    EXPECT_FALSE(script.bannerShown());
    EXPECT_EQ(ads.failures(), 1u);
    // The hide that threw is recorded too.
    EXPECT_EQ(script.count(Call::HideBanner), 2u);
}

TEST(ScriptedAdProvider, AnswersAvailabilityFromItsScriptThenTheDefault) {
    ScriptedAdProvider script;
    script.scriptAvailability({true, false, true});
    script.setDefaultAvailable(false);
    std::vector<bool> answers;
    for (int i = 0; i < 5; ++i)
        answers.push_back(script.isInterstitialAvailable());
    // Three answers come from the script, and the last two from the default.
    EXPECT_EQ(answers, (std::vector<bool>{true, false, true, false, false}));
    script.start("pub-x");
    EXPECT_EQ(script.publisherId(), "pub-x");
    EXPECT_EQ(script.count(Call::IsInterstitialAvailable), 5u);
}

TEST(GuardedAds, NoProviderMeansNoAds) {
    GuardedAds none(nullptr);
    // Without a provider, commands count as successful and only the availability query says no.
    EXPECT_TRUE(none.start("pub"));
    EXPECT_FALSE(none.isInterstitialAvailable());
    EXPECT_TRUE(none.showBanner());
    EXPECT_EQ(none.failures(), 0u);
}

} // namespace
