#pragma once

#include "base/ScreenPage.h"

#include <memory>

namespace match {

struct MatchContext;
class OnlineOpponent;

// The online match screen. The construction pass builds it once; a match shows it over the lobby room.
// Leaving it closes the match connection when one is open. It takes the hand-over from the lobby room;
// a computer match's decks, count-down and moves are its child.
class MatchScreen : public base::ScreenPage {
  public:
    MatchScreen(MatchContext& ctx, const std::string& name);
    ~MatchScreen() override;

    // Drops the match connection without a message when one is open; else nothing.
    void CloseMatchConnectionNow();
    void HideMatchChatButtons();
    void HideAllButtonsInMatch();

    // The hand-over from the lobby room: a computer match deals its decks here and counts down; a match
    // against a person goes on with the match room's messages, which the match play registers.
    void GoToMultiPageNow();
    // The start of the match once the count-down is over; the deal cycle takes it from here.
    void StartMultiMatch();
    // Carries out a move that has been decided (its card is PlayerDropId of CurrentMatchPlace); the deal
    // cycle does the flight, the capture and the next turn.
    void AfterServerContinue();
    // Undoes what the player may have chosen and not sent: table cards back to free, chosen or marked
    // cards back to the player's hand, every highlight off.
    void CancelBeforeServerMove();
    // Shows the start overlay from a frame, on top of the screen, once the tables have made it.
    void showStartOverlay(int frame);

    OnlineOpponent& opponent() { return *opponent_; }
    MatchContext& ctx() { return ctx_; }
    // How often the match was handed over, started and given a move, for the match play to replace.
    int handOvers() const { return handOvers_; }
    int starts() const { return starts_; }
    int movesApplied() const { return movesApplied_; }

  protected:
    int backdropFrame() const override { return 0; }
    void placeControls() override;
    void onDetach() override;

  private:
    MatchContext& ctx_;
    std::unique_ptr<OnlineOpponent> opponent_;
    int handOvers_ = 0;
    int starts_ = 0;
    int movesApplied_ = 0;
};

} // namespace match
