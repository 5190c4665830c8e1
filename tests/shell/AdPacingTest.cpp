// Ad pacing: when an interstitial is due, the two-minute pause after one, the banner in between, and a
// pause cover that is gone within 2000 ms whatever the ad back end does.
#include "ShellApp.h"

#include "shell/AdPacing.h"

#include <functional>
#include <gtest/gtest.h>

using Call = platform::ScriptedAdProvider::Call;

namespace {

struct Expect {
    int adMobId;
    std::size_t queries;
    std::size_t interstitials;
    std::size_t banners;
};

struct PacingCase {
    const char* name;
    std::function<void(platform::ScriptedAdProvider&)> provider;
    // Milliseconds to wait before each call, and what holds right after it.
    std::vector<std::pair<double, Expect>> calls;
};

void PrintTo(const PacingCase& c, std::ostream* os) {
    *os << c.name;
}

class AdPacingTable : public ::testing::TestWithParam<PacingCase> {};

TEST_P(AdPacingTable, CountsAndCalls) {
    ShellApp app;
    GetParam().provider(app.ads);
    auto& root = app.start();
    app.ads.clearCalls();
    int n = 0;
    for (const auto& [wait, expect] : GetParam().calls) {
        app.loop().advance(wait);
        root.adPacing().ShowAdMobNew();
        SCOPED_TRACE("call " + std::to_string(++n));
        EXPECT_EQ(root.shell.AdMobId, expect.adMobId);
        EXPECT_EQ(app.ads.count(Call::IsInterstitialAvailable), expect.queries);
        EXPECT_EQ(app.ads.count(Call::ShowInterstitial), expect.interstitials);
        EXPECT_EQ(app.ads.count(Call::ShowBanner), expect.banners);
    }
    app.loop().advance(2000);
    EXPECT_FALSE(root.adPacing().isPauseCoverShown());
}

INSTANTIATE_TEST_SUITE_P(
    Pacing, AdPacingTable,
    ::testing::Values(
        // 61 after start-up: the first call is due; nothing available leaves the counter due.
        PacingCase{"NoneAvailableStaysDue",
                   [](auto& ads) { ads.setDefaultAvailable(false); },
                   {{0, {62, 1, 0, 0}}, {2500, {63, 2, 0, 0}}, {100, {64, 3, 0, 0}}}},
        // One interstitial, then the banner at +6 a call for two minutes, then +11 a call.
        PacingCase{"InterstitialThenPause",
                   [](auto& ads) { ads.setDefaultAvailable(true); },
                   {{0, {0, 1, 1, 0}},
                    {1000, {6, 1, 1, 1}},
                    {1000, {12, 1, 1, 2}},
                    {118000, {23, 1, 1, 3}},
                    {0, {34, 1, 1, 4}},
                    {0, {45, 1, 1, 5}},
                    {0, {56, 1, 1, 6}},
                    {0, {0, 2, 2, 6}}}},
        // A failing back end: every call is due, none shows anything, and navigation goes on.
        PacingCase{"ThrowingProvider",
                   [](auto& ads) { ads.setThrowingAll(true); },
                   {{0, {62, 1, 0, 0}}, {0, {63, 2, 0, 0}}}},
        PacingCase{"ShowFailsCountsAsNone",
                   [](auto& ads) {
                       ads.setDefaultAvailable(true);
                       ads.setThrowing(Call::ShowInterstitial, true);
                   },
                   {{0, {62, 1, 1, 0}}, {0, {63, 2, 2, 0}}}}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(AdPacingCover, GoneWithin2000MsOnTheDuePathAndAtOnceOtherwise) {
    ShellApp app;
    app.ads.setDefaultAvailable(true);
    auto& root = app.start();
    root.adPacing().ShowAdMobNew();
    EXPECT_TRUE(root.adPacing().isPauseCoverShown());
    app.loop().advance(1999);
    EXPECT_TRUE(root.adPacing().isPauseCoverShown());
    app.loop().advance(1);
    EXPECT_FALSE(root.adPacing().isPauseCoverShown());
    root.adPacing().ShowAdMobNew();
    EXPECT_FALSE(root.adPacing().isPauseCoverShown()) << "in the pause the cover goes at once";
    EXPECT_EQ(root.controls.InitializationPicture->currentFrame(), 1);
}

TEST(AdPacingCover, ModeChoiceEntryAfterStartUpTriesAnInterstitial) {
    ShellApp app;
    auto& root = app.start();
    app.loop().advance(3200);
    app.ads.clearCalls();
    root.screens().GoToScreen2Plus();
    EXPECT_EQ(app.ads.count(Call::IsInterstitialAvailable), 1u);
    EXPECT_EQ(app.ads.count(Call::ShowBanner), 0u);
    EXPECT_TRUE(root.screens().isVisible(shell::ScreenId::Screen2Plus));
}

} // namespace
