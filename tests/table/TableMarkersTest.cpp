// Where the tables' markers and counters sit: the dealer marker of every seat leaves the table's buttons
// readable and tappable, and every match counter of the four-player table lies on the screen.
#include "FourPlayerApp.h"
#include "platform/Rect.h"

#include <gtest/gtest.h>

namespace {

bool overlap(const platform::Rect& a, const platform::Rect& b) {
    return !a.empty() && !b.empty() && a.x < b.right() && b.x < a.right() && a.y < b.bottom() &&
           b.y < a.bottom();
}

// Shows each dealer frame in turn and checks it against every control in `buttons`.
void expectDealerClear(TableApp& app, platform::Clip& dealer, int seats,
                       const std::vector<platform::Clip*>& buttons) {
    const auto* stage = &app.harness().stage();
    for (auto* b : buttons)
        b->setVisible(true);
    dealer.setVisible(true);
    for (int seat = 0; seat < seats; ++seat) {
        dealer.gotoAndStop(seat + 2);
        const auto marker = dealer.boundsIn(stage);
        ASSERT_FALSE(marker.empty()) << "seat " << seat;
        for (const auto* b : buttons)
            EXPECT_FALSE(overlap(marker, b->boundsIn(stage))) << "seat " << seat << " over " << b->name();
    }
}

TEST(TableMarkers, DealerMarkerLeavesTheButtonsClear) {
    {
        TableApp app;
        app.newMatch();
        auto& c = app.controls();
        expectDealerClear(app, c.WhoIsDealer, 2,
                          {&c.Ok6Button, &c.CancelSelectButton, &c.Music6Button, &c.Exit6Button,
                           app.root().controls.ShowZumbel6Button});
    }
    for (const int playersMode : {1, 2}) {
        FourPlayerApp app;
        app.newMatch4(playersMode);
        auto& c = app.c4();
        expectDealerClear(
            app, c.WhoIsDealerx4, 4,
            {&c.Ok7Button, &c.CancelSelectButton7, &c.Music7Button, &c.Exit7Button, &c.ShowZumbel7Button});
    }
}

TEST(TableMarkers, FourPlayerCountersLieOnTheScreen) {
    for (const int playersMode : {1, 2}) {
        FourPlayerApp app;
        app.newMatch4(playersMode);
        auto& t = app.state();
        const auto* stage = &app.harness().stage();
        std::vector<platform::Clip*> counters(t.MatchPointsPicture.begin(), t.MatchPointsPicture.end());
        counters.insert(counters.end(), t.PairPointsPicture.begin(), t.PairPointsPicture.end());
        for (auto* counter : counters) {
            counter->setVisible(true);
            counter->gotoAndStop(100); // the widest total a match shows
            const auto box = counter->boundsIn(stage);
            EXPECT_GE(box.x, 0);
            EXPECT_GE(box.y, 0);
            EXPECT_LE(box.bottom(), 480) << "counter at y " << counter->y();
        }
    }
}

// The right seat's hand reaches under the mascot switch: once dealt, a tap on the switch still reaches it.
TEST(TableMarkers, TheMascotSwitchStaysAboveTheRightHand) {
    FourPlayerApp app;
    app.newMatch4(1);
    ASSERT_TRUE(app.startDeal4());
    auto& toggle = app.c4().ShowZumbel7Button;
    const auto box = toggle.boundsIn(&app.harness().stage());
    const int frame = toggle.currentFrame();
    // Its lower right, where the first card of that hand lies.
    app.harness().tapAt(box.x + box.w * 0.85, box.y + box.h * 0.8);
    EXPECT_NE(toggle.currentFrame(), frame);
}

} // namespace
