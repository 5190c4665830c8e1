#pragma once

#include "base/ScreenPage.h"
#include "match/MatchMode.h"
#include "table/TableSteps.h"

#include <memory>
#include <string>

namespace platform {
class Clip;
}
namespace table {
class TableCommentary;
}

namespace match {

struct MatchContext;
class MatchControls;
class MatchChat;
class MatchProtocol;
class MultiDealCycle;
class MatchPlay;
class OnlineOpponent;

// The match's delayed steps, stopped once MainModeMulti has moved on or a new deal has begun.
using MatchSteps = table::ModeSteps<MatchMode>;

// The online match screen, over the lobby room. The construction pass builds it once; the lobby side's
// hand-over prepares a match (GoToMultiPageNow), the end of the count-down shows it and starts the match
// (StartMultiMatch), and BackMultiFunction leads back to the lobby room. Its children: the controls, the
// chat, the match room's protocol, the deal cycle and the computer opponent.
class MatchScreen : public base::ScreenPage {
  public:
    MatchScreen(MatchContext& ctx, const std::string& name);
    ~MatchScreen() override;

    // Drops the match connection without a message when one is open; else nothing.
    void CloseMatchConnectionNow();
    void HideMatchChatButtons();
    void ShowMatchChatButtons();
    // Hides the screen, its 27 controls (those on the stage too) and the start overlay.
    void HideAllButtonsInMatch();
    // The chat's stage controls to the top of the stage, in their order.
    void MatchChatButtonsAreTop();
    // The controls in their idle frames, the two pictures placed, the screen shown.
    void ShowMainSymbolsInMatch();
    // The own picture at the bottom right, the opponent's at the top right, and the two match totals.
    void ShowMultiAvatars();

    // The hand-over from the lobby room: the welcome line, then the room's handlers or a computer
    // match's decks and count-down, then the screen's handlers. Only in the online part.
    void GoToMultiPageNow();
    // The start of the match once the count-down is over.
    void StartMultiMatch();
    // Leaves the match for the lobby room. Only in the online part.
    void BackMultiFunction();
    // Carries out the move of CurrentMatchPlace from its hand slot PlayerDropId.
    void AfterServerContinue();
    // Undoes what the player may have chosen and not sent: table cards back to free, chosen or marked
    // cards back to the player's hand, every highlight off.
    void CancelBeforeServerMove();
    // Shows the start overlay from a frame, on top of the screen, once the tables have made it.
    void showStartOverlay(int frame);
    // Sound on and off, shown on the switch; nothing is stored here.
    void MusicMultiFunction();

    // What the move input, the end of a deal or match and the match commentary fill in; until then the
    // card, OK, Cancel and Exit handlers do nothing, a result only ends the match, and remarks, the wait
    // mask and the end of a deal do nothing.
    void ClickOnCardMulti(int position);
    void OkMultiFunction();
    void CancelSelectMultiFunction();
    void ExitFromMultiPage();
    void WinnerInThisMatchMulti(int winner);
    void WinnerWithZumbel(int winner);
    // A winner declaration: the service books a computer match, the room decides one between people.
    void DeclareWinner(int winner);
    void WaitServerAndShowMultiMask();
    void AllCardsAreDropedMulti();
    void CommentPlayerMoveMulti(int place, int score);
    void PlayerSayTablaMulti();

    bool online() const;
    bool running() const;
    bool computerMatch() const;
    // Display side of a match place: 0 the own place at the bottom, 1 the opponent at the top.
    int sideOf(int place) const;
    std::string ownUserId() const;
    // Plays a mascot remark on the computer figure.
    void say(const std::string& label);
    // The scaled delay of an animation step of base `base`.
    double scaled(double base) const;

    MatchContext& ctx() { return ctx_; }
    MatchControls& controls() { return *controls_; }
    MatchChat& chat() { return *chat_; }
    MatchProtocol& protocol() { return *protocol_; }
    MultiDealCycle& deal() { return *deal_; }
    OnlineOpponent& opponent() { return *opponent_; }
    MatchPlay& play() { return *play_; }
    MatchSteps& steps() { return *steps_; }
    // How often the match was handed over, started and given a move.
    int handOvers() const { return handOvers_; }
    int starts() const { return starts_; }
    int movesApplied() const { return movesApplied_; }

  protected:
    int backdropFrame() const override { return 0; }
    void placeControls() override;
    void onDetach() override;

  private:
    void attachScreenHandlers();
    platform::Clip* overlay() const;

    MatchContext& ctx_;
    std::unique_ptr<MatchControls> controls_;
    std::unique_ptr<MatchSteps> steps_;
    std::unique_ptr<table::TableCommentary> commentary_;
    std::unique_ptr<MatchChat> chat_;
    std::unique_ptr<MatchProtocol> protocol_;
    std::unique_ptr<MultiDealCycle> deal_;
    std::unique_ptr<OnlineOpponent> opponent_;
    std::unique_ptr<MatchPlay> play_;
    int handOvers_ = 0;
    int starts_ = 0;
    int movesApplied_ = 0;
};

} // namespace match
