#pragma once

#include "base/ScreenPage.h"
#include "table/TableSeating.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Clip;
}

namespace table {

struct TableContext;
class ComputerMove;
class DealCycle;
class DealEnd;
class HumanMove;
class PanelTexts;
class ScoreBoard;
class TableCommentary;
class TableSteps;

// What the two tables against the computer share: the deal cycle, the human's and the computer's moves,
// the score board, the commentary, the guarded steps and the close of a deal, all owned here and driven
// through the table's own controls (named for that table) and its seating. Each table adds its entry, its
// controls, its deal result and its match end; the shared parts reach those through the hooks below.
class TableScreen : public base::ScreenPage {
  public:
    // The controls the shared parts drive, whatever the table calls them.
    struct PlayControls {
        platform::Clip& ok;           // 31 before the first turn, 1 waiting for a choice, 2 a card chosen
        platform::Clip& cancel;       // Cancel of a choice
        platform::Clip& exit;         // frame 1 while a match runs
        platform::Clip& hint;         // the choose-a-card hint: 1 nothing, 2 the hint
        platform::Clip& stock;        // stock counter: n + 1, 360 idle
        platform::Clip& turnMarker;   // 1 idle, 2 choosing, the seat's frame during its turn
        platform::Clip& dealer;       // 1 idle, first player + 2 during a deal
        platform::Clip& startOverlay; // 2 waits for the tap, 3 its closing
        platform::Clip& mask;         // the tap mask over a deal result
        platform::Clip& bonus;        // the most-cards bonus flight
        const char* maskTap;          // the mask's handler on the deal result
        PanelTexts* startTexts;       // the start overlay's words, following its frame
        // A control that stays usable above the overlay while it waits for the tap (null: none).
        platform::Clip* aboveStartOverlay;
    };

    // `cardTap` names this table's handler on the 52 card objects.
    TableScreen(TableContext& ctx, const std::string& name, const TableSeating& seating, std::string cardTap);
    ~TableScreen() override;

    TableContext& context() { return ctx_; }
    const TableContext& context() const { return ctx_; }
    const TableSeating& seating() const { return seating_; }
    int seats() const { return seating_.seats; }
    TableSteps& steps() { return *steps_; }
    ScoreBoard& score() { return *score_; }
    TableCommentary& commentary() { return *commentary_; }
    DealCycle& deal() { return *deal_; }
    HumanMove& human() { return *human_; }
    ComputerMove& computer() { return *computer_; }
    DealEnd& dealEnd() { return *dealEnd_; }

    virtual PlayControls play() = 0;
    // Pairs mode: seats 0 and 2 against 1 and 3 (only at four players).
    virtual bool pairsMode() const { return false; }

    // The match target after `seat` scored.
    virtual bool reached(int seat) const = 0;
    // A seat reached the target: the match ends at once.
    virtual void WinnerInThisMatch(int seat) = 0;
    // The deal result, shown a fixed pause after the bonus (while the table has not been left).
    virtual void showDealResult() = 0;
    // The table has been left (Exit, Save, the match result's tap, or the quit flow).
    bool left() const;

    // A new match: whether it resumes a saved one (its totals and first player stay).
    virtual bool resumesMatch() const { return false; }
    // A new match: the table places its own counters and pictures (the shared set-up does the rest).
    virtual void placeMatchCounters() = 0;
    // A deal's set-up begins.
    virtual void dealStarting() {}
    // The deal's four opening cards have landed: the table's handlers go on and Exit shows.
    virtual void openingLanded() = 0;
    // A card of a dealing pass is about to be dealt.
    virtual void cardDealing() {}
    // The computer's remark on its own move (0: it took nothing) and on its tabla.
    virtual void commentRobotMove(int score) = 0;
    virtual void robotTabla() {}

    // The card taps of this table, attached to all 52 objects and never removed; they act only while this
    // screen is shown.
    void AttachCardHandlers();
    // Attaches a handler that the detach operation removes.
    void AttachHandler(platform::DisplayObject& obj, const std::string& key, std::function<void()> handler) {
        attach(obj, key, std::move(handler));
    }
    // After a match or on leaving: every card off the table (y -300), the markers idle and the stock
    // counter without a number.
    void idleTable();
    // The sound switch (Music6Function, Music7Function): ShowMusicId 1 on, 2 off, shown on `button`;
    // nothing is written, the next whole settings write keeps it.
    void toggleSound(platform::Clip& button);
    // Whether start-up has made the 52 card objects (a match needs them).
    bool hasCards() const;
    // The waiting start overlay lies on the stage above every screen: the control that must stay usable
    // meanwhile goes onto the stage above it, and back into the table when the overlay stops waiting.
    void liftAboveStartOverlay();
    void lowerFromStartOverlay();

  protected:
    TableContext& ctx_;

    // Takes the start overlay back when the table is left before its tap.
    void dropStartOverlay();
    // A hidden table takes back what it lifted above the start overlay.
    void onHide() override;

  private:
    TableSeating seating_;
    std::string cardTap_;
    std::unique_ptr<TableSteps> steps_;
    std::unique_ptr<ScoreBoard> score_;
    std::unique_ptr<TableCommentary> commentary_;
    std::unique_ptr<DealCycle> deal_;
    std::unique_ptr<HumanMove> human_;
    std::unique_ptr<ComputerMove> computer_;
    std::unique_ptr<DealEnd> dealEnd_;
};

} // namespace table
