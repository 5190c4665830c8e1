// Pictures of the deal result and the match results, for a person to look at. They are written only when
// VORLIK_TABLE_SHOTS names a folder; otherwise the test checks that the big totals draw above the panel.
#include "MatchPlay.h"
#include "platform/BitmapData.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Whether two captures differ anywhere in a box.
bool differIn(const platform::BitmapData& a, const platform::BitmapData& b, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (a.getPixel32(x, y) != b.getPixel32(x, y))
                return true;
    return false;
}

} // namespace

TEST(ResultShots, TotalsDrawAboveThePanels) {
    TableApp app(true);
    MatchPlay play(app);
    const char* dir = std::getenv("VORLIK_TABLE_SHOTS");
    auto shot = [&](const std::string& name) {
        if (dir)
            app.harness().screenshot(std::string(dir) + "/" + name + ".png");
    };
    ASSERT_TRUE(play.start(4, 0.0));
    // Up to the moment the bonus sets off.
    play.toDealResult([&] { play.take(); }, [&] { return app.controls().PlayerPlus3.currentFrame() > 1; });
    ASSERT_GT(app.controls().PlayerPlus3.currentFrame(), 1);
    app.advance(300);
    shot("bonus");
    ASSERT_TRUE(app.runUntil([&] { return app.controls().AfterPlayButton.visible(); }, 2000));
    app.advance(500);
    shot("deal-result");
    auto& totals = app.controls().MatchPointsPlayer0;
    const auto with = app.harness().capture();
    totals.setVisible(false);
    const auto without = app.harness().capture();
    totals.setVisible(true);
    ASSERT_TRUE(with && without);
    EXPECT_TRUE(differIn(*with, *without, 330, 211, 470, 283));

    for (const int seat : {0, 1}) {
        app.table().matchEnd().WinnerInThisMatch(seat);
        app.advance(500);
        shot(seat == 0 ? "match-won" : "match-lost");
        const auto shown = app.harness().capture();
        app.controls().MatchPointsPlayer1.setVisible(false);
        const auto hidden = app.harness().capture();
        EXPECT_TRUE(differIn(*shown, *hidden, 330, 275, 470, 347));
    }
}
