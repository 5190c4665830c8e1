#pragma once

#include "shell/ScreenPage.h"

namespace online {

// The lobby-choice screen. While it is the page shown, the room poll acts.
class LobbyScreen : public shell::ScreenPage {
  public:
    explicit LobbyScreen(shell::GameRoot& root);

  protected:
    void afterAttaching() override;
    void onDetach() override;
};

} // namespace online
