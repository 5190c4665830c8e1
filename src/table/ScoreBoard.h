#pragma once

#include "table/rules/DealTally.h"

#include <span>

namespace table {

class TableScreen;

// Books a table's points and tablas through the deal's score sheet and keeps the counters in step: the
// match totals, the deal's points, the tabla tallies and, in pairs mode, the pair totals, each a number
// clip showing its value on frame value + 1. An out-of-range seat books nothing.
class ScoreBoard {
  public:
    explicit ScoreBoard(TableScreen& table);

    static constexpr double kSqueezedHeight = 0.4;

    // The cards a seat has just taken (card numbers, the played card included): their points reach the
    // deal's points and the match total. Returns the points.
    int BookCards(int seat, std::span<const int> cards);
    // A tabla: the tally rises (squeezed once it grows long) and so does the match total.
    void BookTabla(int seat);
    // The cards left on the table at the deal's end, to the seat that receives them; returns that seat.
    int BookLeftovers(int lastCapturer, std::span<const int> cards);
    // Who receives the leftovers of a deal whose last capture was by `lastCapturer`.
    int leftoverReceiver(int lastCapturer) const { return tally_.leftoverReceiver(lastCapturer); }
    // Counts each seat's taken cards into EndNumberOfCards and gives the most-cards bonus to its holder
    // (WhoTakesMaxCards, -1 for nobody; by pair in pairs mode) on the deal's points and the match total.
    int AwardBonus();
    // A new deal: the score sheet, the deal's points and tablas back to 0, the tallies to their size.
    void ResetDeal();
    // Match totals back to 0 (the counters follow).
    void ResetMatch();
    // Shows every counter's current value.
    void ShowAll();

  private:
    void show(int seat);

    TableScreen& table_;
    rules::DealTally tally_;
};

} // namespace table
