#pragma once

namespace table {

struct TableContext;

// What a two-player match against the computer leaves on the device: the won and lost counters, the rank,
// the tournament progress, the settings record and the saved match that Continue resumes. Only a
// two-player match outside training writes anything; training and the four-player table leave every store
// as it was. Each write goes out to disk at once.
//
// The table calls, at its own moments (the display work around them stays with the table):
//   MatchEnded(winner)    when a seat reaches the target (after a move, the leftover points or the bonus);
//   Exited(matchRunning)  from the table's Exit and the deal result's Exit; matchRunning is true while the
//                         Exit button is still on its running frame, i.e. before the match result;
//   Saved()               from Save on the deal result (it also moves FirstPlayer on);
// and the main menu's Continue calls Continue() before it enters the table.
class MatchRecords {
  public:
    explicit MatchRecords(TableContext& ctx) : ctx_(ctx) {}

    // Rank points of a won match (a lost one costs as many): the tournament level played, else 1, 3 or 5
    // by difficulty.
    static int RankStep(bool tournament, int level, int difficulty);

    // Whether the running match writes to the stores at all.
    bool Writes() const;

    // The match is over and `winnerSeat` won (0 the human): counters and rank, tournament progress, the
    // whole settings record, then the saved match at 0:0 with the (possibly raised) strength level.
    void MatchEnded(int winnerSeat);
    // The table is left by Exit. While the match is still running this counts a lost match (counter and
    // rank, never the progress) and rewrites the settings record; either way the saved match goes to 0:0.
    void Exited(bool matchRunning);
    // Save between deals: the next deal's first player, then the saved match with both scores.
    void Saved();
    // Continue: the saved match read afresh (reset to its defaults when missing or malformed) and copied
    // into the match settings, the settings fields it carries, both scores and the first player.
    void Continue();

  private:
    void countResult(bool won);
    void advanceTournament();
    void writeSettings();
    void writeSavedMatch(int seat0Points, int seat1Points);

    TableContext& ctx_;
};

} // namespace table
