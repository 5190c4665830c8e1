#pragma once

namespace table {

struct TableContext;

// Starts a match on the two-player table the way the main menu's launchers do: it fills the match
// settings and enters the table, which then sets up the new match. The menu's own effects (its remark,
// the store writes, leaving the menu) stay with the menu.
class TwoPlayerLauncher {
  public:
    // New game with two players: strength level DifficultyId x 4, outside training and tournament.
    static void NewGame(TableContext& ctx);
    // Training: the same level, counted nowhere.
    static void Training(TableContext& ctx);
    // A tournament match at a strength level (0 to 10), always to 101.
    static void Tournament(TableContext& ctx, int level);

  private:
    static void enter(TableContext& ctx);
};

} // namespace table
