#pragma once

#include "base/ScreenPage.h"

#include <string>

namespace platform {
class Clip;
}

namespace table {

struct TableContext;

// The four-player table against the computer. Its entry shows the table backdrop and places the table's
// controls; its Exit leaves for the main menu without counting or storing anything. The deal, the moves
// and the result boards hang on the same entry and detach operations.
class FourPlayerTableScreen : public base::ScreenPage {
  public:
    FourPlayerTableScreen(TableContext& ctx, const std::string& name);

    // RemoveListenersScreen7.
    void RemoveListenersScreen7() { Detach(); }
    // The table's Exit: stops every pending step and remark of the table, clears it and returns to the
    // main menu through one ad pacing step. Nothing is written, whether a match ran or not.
    void Exit7Function();

    // Frame 1 idle; from frame 2 the after-match look.
    platform::Clip& Exit7Button;

  protected:
    int backdropFrame() const override;
    void placeControls() override;
    void attachHandlers() override;

  private:
    TableContext& ctx_;
};

} // namespace table
