// The store links: each opens its page, put together from the build's settings alone, and leaves the
// screen as it was.
#include "MenuApp.h"

#include "platform/Version.h"

#include <gtest/gtest.h>

using shell::ScreenId;

namespace {

// The address of an app's page is the store's base address, a fixed path and the app's id, all of
// it known at build time.
std::string details(const char* id) {
    return std::string(platform::build::kStoreAddress) + "/store/apps/details?id=" + id;
}

// One link: the screen it stands on, the control to tap and the address expected.
struct Link {
    ScreenId screen;
    const char* control;
    std::string address;
};

TEST(StoreLinks, EachOpensItsPageAndTheScreenStays) {
    namespace b = platform::build;
    // Two control names occur on both Screen2Plus and Screen2, so a control is only identified
    // together with its screen.
    const Link links[] = {
        {ScreenId::Screen2Plus, "GoToMolvexTrendal", details(b::kMolvexTrendalStoreId)},
        {ScreenId::Screen2Plus, "GoToPelvarVorlik", details(b::kPelvarStoreId)},
        {ScreenId::Screen2, "GoToMolvexTrendal", details(b::kMolvexTrendalStoreId)},
        {ScreenId::Screen2, "GoToPelvarVorlik", details(b::kPelvarStoreId)},
        {ScreenId::Screen9, "Screen9_Main",
         std::string(b::kStoreAddress) + "/store/apps/developer?id=" + b::kDeveloperId},
        {ScreenId::Screen9, "Screen9_Vorlik", details(b::kAppStoreId)},
        {ScreenId::Screen9, "Screen9_Pelvar", details(b::kPelvarStoreId)},
        {ScreenId::Screen9, "Screen9_Molvex", details(b::kMolvexTrendalStoreId)},
        {ScreenId::Screen9, "Screen9_Harnoq", details(b::kHarnoqStoreId)},
    };
    MenuApp app;
    app.start();
    for (const auto& link : links) {
        // The screen is entered directly, because only the link matters here and not the way to
        // it.
        app.root().screens().Enter(link.screen);
        app.advance(2000); // past any ad pause
        // Counted anew for each link, since the app keeps the addresses opened by earlier rows.
        const auto opened = app.opened().size();
        ASSERT_TRUE(app.tap(link.control)) << link.control;
        ASSERT_EQ(app.opened().size(), opened + 1) << link.control;
        EXPECT_EQ(app.opened().back(), link.address);
        EXPECT_EQ(app.current(), static_cast<int>(link.screen)) << link.control;
        // A second tap must open the page again, so a link that locks its input and does not
        // release it fails here.
        ASSERT_TRUE(app.tap(link.control)) << "ready for input again: " << link.control;
        EXPECT_EQ(app.opened().size(), opened + 2);
    }
}

} // namespace
