#include "TableApp.h"

#include <gtest/gtest.h>

TEST(TableShot, Dealt) {
    TableApp app(true);
    app.root().settings.BackgroundId = 3;
    app.newMatch(4, 0.0);
    app.harness().screenshot("/tmp/table-prepare.png");
    ASSERT_TRUE(app.startDeal());
    app.advance(100);
    app.harness().screenshot("/tmp/table-dealt.png");
    app.tapHand(0);
    app.tapTable(0);
    app.advance(20);
    app.harness().screenshot("/tmp/table-choose.png");
}
