#pragma once

#include "shell/ShellPage.h"

namespace table {

// The four-player table against the computer. Its entry shows the table backdrop; the table's own controls,
// handlers and match start are added by the table code.
class FourPlayerTableScreen : public shell::ShellPage {
  public:
    explicit FourPlayerTableScreen(shell::GameRoot& root);

  protected:
    int backdropFrame() const override;
    void placeControls() override;
};

} // namespace table
