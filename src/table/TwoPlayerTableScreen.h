#pragma once

#include "table/TableScreen.h"

#include <memory>
#include <string>

namespace table {

class MatchEnd;
class TableControls;

// The two-player table against the computer (Screen6). Its enter operation puts the controls in their entry
// states and, when a launcher asked for a new match, sets one up; its detach operation removes the
// handlers it attached (the 52 cards keep theirs). Besides the parts every table shares it owns its
// controls and its match end, which holds the deal result, Save, the records and Exit.
class TwoPlayerTableScreen : public TableScreen {
  public:
    TwoPlayerTableScreen(TableContext& ctx, const std::string& name);
    ~TwoPlayerTableScreen() override;

    TableControls& controls() { return *controls_; }
    MatchEnd& matchEnd() { return *matchEnd_; }

    // GoToScreen6 and RemoveListenersScreen6.
    void GoToScreen6();
    void RemoveListenersScreen6() { Detach(); }

    // OK, the sound switch, Cancel and Exit, attached once each until the next detach.
    void AttachPlayHandlers();
    // The mascot toggle's handler (ZumbelShowing), attached when it has none.
    void AttachMascotToggle();
    // The opponent picture's frame outside a deal: the strength level + 4 in a tournament, else 2 +
    // difficulty.
    int opponentFrame() const;

    PlayControls play() override;
    bool reached(int seat) const override;
    void WinnerInThisMatch(int seat) override;
    void showDealResult() override;
    bool resumesMatch() const override;
    void placeMatchCounters() override;
    void dealStarting() override;
    void openingLanded() override;
    void cardDealing() override;
    void commentRobotMove(int score) override;
    void robotTabla() override;

  protected:
    int backdropFrame() const override;
    void placeControls() override;
    void startScene() override;
    void onDetach() override;

  private:
    std::unique_ptr<TableControls> controls_;
    std::unique_ptr<MatchEnd> matchEnd_;
};

} // namespace table
