#pragma once

#include "shell/ScreenPage.h"

#include <array>

namespace online {

// The profile screen with the avatar editor; the player's figure lives in it. Its controls and
// handlers are added by the online code.
class ProfileScreen : public shell::ScreenPage {
  public:
    explicit ProfileScreen(shell::GameRoot& root);

    // The avatar editor's part clips Change_0 to Change_11, one per figure part.
    std::array<platform::Clip*, 12> ChangeParts{};

  protected:
    void startScene() override;
};

} // namespace online
