#pragma once

#include "shell/ScreenPage.h"

namespace table {

// The two-player table against the computer. Its entry shows the table backdrop; the table's own controls,
// handlers and match start are added by the table code.
class TwoPlayerTableScreen : public shell::ScreenPage {
  public:
    explicit TwoPlayerTableScreen(shell::GameRoot& root);

  protected:
    int backdropFrame() const override;
    void placeControls() override;
};

} // namespace table
