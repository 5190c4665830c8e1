/*
 * Saves three pictures of one scripted deal under /tmp for viewing by eye; nothing compares them,
 * and the only assertion is that the deal starts.
 */
#include "CardNumbers.h"
#include "TableApp.h"

#include <gtest/gtest.h>

TEST(TableShot, Dealt) {
    TableApp app(true);
    app.root().settings.BackgroundId = 4;
    app.newMatch(4, 0.9);
    app.harness().screenshot("/tmp/table-prepare.png");
    ASSERT_TRUE(app.startDeal({C(3), C(4), C(7), C(10, 1), C(kKing, 1), C(5), C(6), C(8), C(9), C(kJack)}));
    // Comes to 2834 ms.
    app.advance(1000 + 9 * 16 + 450 + 10 * 16 + 1000 + 5 * 16);
    app.harness().screenshot("/tmp/table-hands.png");
    app.waitForHumanTurn();
    app.tapHand(0);
    app.tapTable(0);
    app.advance(20);
    app.harness().screenshot("/tmp/table-choose.png");
}
