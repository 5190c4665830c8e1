#pragma once

#include "shell/ScreenPage.h"

namespace online {

// The lobby room. Leaving it closes the lobby connection when one is open.
class RoomsScreen : public shell::ScreenPage {
  public:
    explicit RoomsScreen(shell::GameRoot& root);

    // Sends status -1 and closes the lobby connection when one is open and connected; else nothing.
    void CloseLobbyConnectionNow();

  protected:
    void onDetach() override;
};

} // namespace online
