#pragma once

#include "base/ScreenPage.h"

#include <functional>
#include <memory>
#include <string>

namespace table {

struct TableContext;

class Card;
class ComputerMove;
class DealCycle;
class HumanMove;
class MatchEnd;
class ScoreBoard;
class TableCommentary;
class TableControls;
class TableSteps;

// The two-player table against the computer (Screen6). Its enter operation puts the controls in their entry
// states and, when a launcher asked for a new match, sets one up; its detach operation removes the
// handlers it attached (the 52 cards keep theirs). The table's work is split into parts that it owns and
// that reach each other through it: the deal cycle, the human's and the computer's moves, the match end,
// the score board, the commentary and the guarded steps.
class TwoPlayerTableScreen : public base::ScreenPage {
  public:
    TwoPlayerTableScreen(TableContext& ctx, const std::string& name);
    ~TwoPlayerTableScreen() override;

    TableContext& context() { return ctx_; }
    const TableContext& context() const { return ctx_; }
    TableControls& controls() { return *controls_; }
    TableSteps& steps() { return *steps_; }
    ScoreBoard& score() { return *score_; }
    TableCommentary& commentary() { return *commentary_; }
    DealCycle& deal() { return *deal_; }
    HumanMove& human() { return *human_; }
    ComputerMove& computer() { return *computer_; }
    MatchEnd& matchEnd() { return *matchEnd_; }

    // GoToScreen6 and RemoveListenersScreen6.
    void GoToScreen6();
    void RemoveListenersScreen6() { Detach(); }

    // The card taps of this table, attached to all 52 objects once and never removed; they act only while
    // this screen is shown.
    void AttachCardHandlers();
    // OK, the sound switch, Cancel and Exit, attached once each until the next detach.
    void AttachPlayHandlers();
    // The mascot toggle's handler (ZumbelShowing), attached when it has none.
    void AttachMascotToggle();
    // Attaches a handler that the detach operation removes.
    void AttachHandler(platform::DisplayObject& obj, const std::string& key, std::function<void()> handler) {
        attach(obj, key, std::move(handler));
    }
    // The opponent picture's frame outside a deal: the strength level + 4 in a tournament, else 2 +
    // difficulty.
    int opponentFrame() const;
    // Whether start-up has made the 52 card objects (a match needs them).
    bool hasCards() const;

  protected:
    int backdropFrame() const override;
    void placeControls() override;
    void startScene() override;
    void onDetach() override;

  private:
    TableContext& ctx_;
    std::unique_ptr<TableControls> controls_;
    std::unique_ptr<TableSteps> steps_;
    std::unique_ptr<ScoreBoard> score_;
    std::unique_ptr<TableCommentary> commentary_;
    std::unique_ptr<DealCycle> deal_;
    std::unique_ptr<HumanMove> human_;
    std::unique_ptr<ComputerMove> computer_;
    std::unique_ptr<MatchEnd> matchEnd_;
};

} // namespace table
