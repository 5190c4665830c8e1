#pragma once

#include <functional>
#include <string>

namespace platform {
class Clip;
class DisplayObject;
} // namespace platform

namespace match {

struct MatchContext;
class MatchCommentary;

// The end of an online deal and of the match: the leftover sweep to the last capturer, the target test,
// the most-cards bonus, the deal result, the second deal (led by place 1) or the decision by the totals;
// the winner declaration (the room decides a match between people, the service books a computer match);
// the result with its chat lines, remarks and the tap that leads back; the resign dialog and the wait mask.
// Every delayed step tests the match state when it runs, so a match that ended meanwhile stops it.
class MultiMatchEnd {
  public:
    static constexpr double kResultDelayMs = 2000;
    static constexpr double kNextStepMs = 3000;
    static constexpr double kWaitMaskMs = 5000;
    static constexpr double kResignReturnMs = 3000;
    static constexpr double kWinnerAnswerMs = 20000;
    static constexpr double kRemarkFirstMs = 2000;
    static constexpr double kRemarkNextMs = 4000;
    static constexpr int kTarget = 101;
    static constexpr int kError = -2;
    static constexpr int kDraw = -1;

    // What the end of a match uses of the match screen and its room. Unset hooks are skipped.
    struct Screen {
        // A control of the match screen by its name ("MultiResult", "RoomMask", ...); null when missing.
        std::function<platform::Clip*(const std::string&)> control;
        // The match screen's page (shown while the match screen is).
        std::function<const platform::DisplayObject*()> page;
        // Whether the match connection exists and is connected.
        std::function<bool()> connected;
        std::function<void(int winner)> SendWinner;
        // The Command "Preparing" of the second deal.
        std::function<void()> SendPreparing;
        std::function<void()> SetDataForNewGameMulti;
        // A server line in the match chat.
        std::function<void(const std::string&)> ServerLine;
        std::function<void()> BackMultiFunction;
        std::function<void()> RemoveListenersScreenMulti;
        // One labelled remark of the computer figure.
        std::function<void(const std::string&)> Say;
        // The result panel's frame changed: its words follow it.
        std::function<void()> ResultShown;
    };

    MultiMatchEnd(MatchContext& ctx, MatchCommentary& commentary, Screen screen);

    // AllCardsAreDropedMulti: the deal's last card has been played.
    void AllCardsAreDropedMulti();
    // A winner declaration: match place 0 or 1, or -1 for a draw.
    void DeclareWinner(int winner);
    // WinnerInThisMatchMulti: the match result (place 0 or 1, -1 a draw, -2 an error); acts once a match.
    void WinnerInThisMatchMulti(int place);
    // WinnerWithZumbel: the end of a computer match; books it on the service once a match.
    void WinnerWithZumbel(int winner);
    // The player forfeits (the fifth time-up, or no card to play).
    void Forfeit();
    void ClickOnWinnerMultiResult();
    // The resign dialog: Exit, then Yes or No.
    void ExitFromMultiPage();
    void MatchMultiRequestResign();
    void MatchMultiRequestResignCancel();
    void WaitServerAndShowMultiMask();
    // The keys under which the result, Yes and No get their tap handlers, for the screen's detach.
    static constexpr const char* kResultKey = "ClickOnWinnerMultiResult";
    static constexpr const char* kYesKey = "MatchMultiRequestResign";
    static constexpr const char* kNoKey = "MatchMultiRequestResignCancel";

  private:
    platform::Clip* control(const std::string& name) const;
    platform::Clip* waitSign() const;
    void hideWaitMask();
    bool running() const;
    bool shown() const;
    bool multi() const;
    bool computer() const;
    void say(const std::string& label) const;
    void line(const std::string& text) const;
    void ThisIsEndOfThisGameMulti();
    void Add3xPointsForCardsMulti();
    void ShowGameResultsMulti();
    void AllmostFinished();
    void slide(int step, double dy);
    void showCounters(int place);
    void showTotals();
    void clearTable();
    void resultRemarks(int place);
    void ratingLine(int change);
    void afterDeclaration();
    void loseToComputer();
    int sideOf(int place) const;

    MatchContext& ctx_;
    MatchCommentary& commentary_;
    Screen screen_;
};

} // namespace match
