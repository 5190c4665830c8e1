#pragma once

#include "table/rules/PendingGroups.h"

#include <functional>
#include <string>

namespace platform {
class Clip;
}
namespace table {
class Card;
}

namespace match {

struct MatchContext;

// The player's own move on the match screen: a tap chooses a hand card, taps on table cards build pending
// groups that lock once they fit the capture rule, a tap on a pending card releases the open group, Cancel
// drops the choice and OK sends the move (or, against a computer opponent, carries it out at once). OK does
// not mark anything as taken: the move takes effect when the room relays it back to both players. The
// group model decides; the card objects' Mode and highlight mirror it. While a move is dealt, sent,
// carried out or the opponent's, taps, OK and Cancel do nothing, so a turn sends one move at most.
class MoveInput {
  public:
    // What the input uses of the match screen and its protocol. Every clip getter may answer null while
    // the screen is not built; the input then skips that control.
    struct Screen {
        std::function<platform::Clip*()> OkMultiButton;
        std::function<platform::Clip*()> ClickToTheCard;
        std::function<platform::Clip*()> MainClock;
        // The "Move" command for the own slot and capture string, sent while the match connection is
        // connected (else nothing is sent).
        std::function<void(int slot, const std::string& captures)> SendMove;
        // Clears every choice the player made and did not send (table cards free, chosen cards back).
        std::function<void()> CancelBeforeServerMove;
        // Carries out the move of CurrentMatchPlace, slot PlayerDropId, with the marked cards.
        std::function<void()> AfterServerContinue;
    };

    MoveInput(MatchContext& ctx, Screen screen);

    // ClickOnCardMulti: a tap on one of the 52 card objects.
    void ClickOnCardMulti(table::Card& card);
    // CancelSelectMultiFunction: `tapped` is false when choosing a hand card clears an earlier choice.
    void CancelSelectMultiFunction(bool tapped = true);
    // OkMultiFunction: by a tap or by the move clock.
    void OkMultiFunction();
    // The own move of a computer match, carried out at once with the capture string just built.
    void OkButtonStep2();
    // The move clock's automatic move: OK with what is chosen, or the lowest own hand slot played without
    // a capture. False when no own card is left to play.
    bool AutomaticMove();

    // The deck position of the card in the own hand slot, or -1 when the slot holds none.
    int ownCardAt(int slot) const;

  private:
    bool noChoiceShown() const;
    bool blocked() const;
    void showHint();
    void hideHint();
    void choose(table::Card& card);
    bool isOwnHandCard(const table::Card& card) const;
    int tableIndexOf(const table::Card& card) const;
    void mirrorTable();
    std::string captureString() const;
    platform::Clip* ok() const;

    MatchContext& ctx_;
    Screen screen_;
    rules::PendingGroups groups_;
};

} // namespace match
