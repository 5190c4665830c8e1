#pragma once

#include <functional>
#include <string>

namespace platform {
class DisplayObject;
}
namespace table {

struct TableContext;
class RemarkPicker;

// The mascot's remarks at the tables against the computer: the one place the tables' code asks the
// computer figure to speak. Each remark is one labelled special animation on the computer figure; a figure
// that does not exist yet is skipped. Random picks use the game's pick rule on the app's random source.
//
// Where the tables call it:
//   StartClickSpeak(screen)          a new match is set up (also the online match, with its own screen);
//   StartTapped()                    the start overlay is tapped (ends the opening remarks, says "Start");
//   DealShuffled(screen, first)      a deal has been shuffled (the two-player deal start has already
//                                    moved WaitSecondId on; this adds nothing to it);
//   CommentPlayerMove(score)         the human's move has been booked (score 0: the card took nothing);
//   CommentRobotMove(score)          the computer's move at the two-player table, the same way;
//   CommentRobotMovex4(score)        a computer seat's move at the four-player table;
//   PlayerSayTabla(), SayTabla()     right after the capture remark when the table was emptied;
//   DealResultContinues()            the deal result is shown and the match goes on;
//   MatchWon(screen, winner)         the match end at the two-player table (moves WaitSecondId on itself);
//   MatchWonx4(screen, winner, pairs) the match end at the four-player table, the same way.
// The human's pickers narrow to the four-player table's lists while NumberOfPlayers is 4.
class TableCommentary {
  public:
    // Says one remark; the app's speaker plays it on the computer figure.
    using Speaker = std::function<void(const std::string& label)>;

    static constexpr double kOpeningFirstMs = 1000;
    static constexpr double kOpeningSecondMs = 3000;
    static constexpr double kOpeningThirdMs = 4000;
    static constexpr double kFirstPlayerRemarkMs = 2000;
    static constexpr double kMatchEndFirstMs = 2000;
    static constexpr double kMatchEndNextMs = 4000;

    explicit TableCommentary(TableContext& ctx);
    // With another speaker (a test records the remarks instead of playing them).
    TableCommentary(TableContext& ctx, Speaker speaker);

    // The opening remarks of a new match: a picked greeting, "Get_ready" and "Let's_play" after 1, 4 and 8
    // seconds, while WaitSecondId holds the value this call gave it and `screen` is shown.
    void StartClickSpeak(const platform::DisplayObject& screen);
    // The start tap's remark; moving WaitSecondId on silences the opening remarks.
    void StartTapped();
    // "Shuffling", and 2000 ms later, while `screen` is shown, who leads the deal.
    void DealShuffled(const platform::DisplayObject& screen, int firstPlayer);
    // A move's remark by its comment score (0: nothing taken).
    void CommentPlayerMove(int score);
    void CommentRobotMove(int score);
    void CommentRobotMovex4(int score);
    // The tabla remarks of the human and of the computer.
    void PlayerSayTabla();
    void SayTabla();
    // The deal result's remark when the match goes on.
    void DealResultContinues();
    // The closing remarks of a two-player match won by `winner` (0 the human), on `screen` while
    // WaitSecondId holds the value this call gave it.
    void MatchWon(const platform::DisplayObject& screen, int winner);
    // The closing remarks of a four-player match won by seat `winner`: the human's winner remarks when
    // that seat is the human's side (seat 0, or seat 2 in pairs), else the loser remark.
    void MatchWonx4(const platform::DisplayObject& screen, int winner, bool pairs);
    // The winner remarks of the human and of the computer.
    void PlayerIsWinner();
    void RobotIsWinner();
    void RobotIsWinnerx4();

    // Says one labelled special animation on the computer figure.
    void Say(const std::string& label);

  private:
    bool fourPlayers() const;
    void closingScene(const platform::DisplayObject& screen, bool humanWon, const RemarkPicker& loser);

    TableContext& ctx_;
    Speaker speaker_;
};

} // namespace table
