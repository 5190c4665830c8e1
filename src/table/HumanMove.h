#pragma once

#include "table/rules/PendingGroups.h"

namespace table {

class Card;
class TableScreen;

// The human's turn at a table against the computer: a tap chooses a hand card, taps on table cards build
// pending groups that lock once they fit the capture rule, a tap on a pending card's highlight releases the
// open group (the highlight covers the whole card), Cancel drops the choice, and OK carries the move out
// (flight, pause, slide, points, tabla, remark, end of move). The group model decides; the card objects' Mode
// and highlight mirror it.
class HumanMove {
  public:
    explicit HumanMove(TableScreen& table) : table_(table) {}

    static constexpr double kFlightBase = 15;
    static constexpr double kLandBase = 45;
    static constexpr double kSlideBase = 15;
    static constexpr double kSlideStep = 50;

    // The turn starts with nothing chosen over the cards now on the table.
    void BeginTurn();

    // ClickOnCard (ClickOnCardx4): a tap on a card object; acts only while this table is shown.
    void ClickOnCard(Card& card);
    // CancelSelect6Function (CancelSelect7Function): `tapped` is false when choosing a hand card clears an
    // earlier choice.
    void CancelSelect(bool tapped);
    // Ok6Function (Ok7Function).
    void Ok();
    // ContinuePlayerMove (ContinuePlayerMovex4).
    void ContinuePlayerMove();

  private:
    bool noChoiceShown() const;
    void showHint();
    void hideHint();
    int tableIndexOf(const Card& card) const;
    void mirrorTable();
    void fly(int position, int step, double dx, double dy, double dr);
    void landed(int position);
    void slide(int step);
    void booked();
    void sayTabla();
    void finish();

    TableScreen& table_;
    rules::PendingGroups groups_;
};

} // namespace table
