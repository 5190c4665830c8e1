#pragma once

namespace table {

struct TableContext;

// Books points and tablas of a seat and keeps the score counters in step: the match total, the deal's
// points and the tabla tally, each a number clip showing its value on frame value + 1. An out-of-range
// seat books nothing.
class ScoreBoard {
  public:
    explicit ScoreBoard(TableContext& ctx) : ctx_(ctx) {}

    // Card points (or a bonus): the deal's points and the match total rise together.
    void AddPoints(int seat, int points);
    // A tabla: the tally rises (squeezed once it grows long) and so does the match total.
    void AddTabla(int seat);
    // Deal points and tablas back to 0 with their counters; the tallies back to their normal size.
    void ResetDeal();
    // Match totals back to 0 (the counters follow).
    void ResetMatch();
    // Shows every counter's current value.
    void ShowAll();

  private:
    void show(int seat);

    TableContext& ctx_;
};

} // namespace table
