#pragma once

#include "shell/ScreenPage.h"

namespace online {

// The sign-in screen, the way into the online part. Outside the construction pass its entry switches the
// app into online mode and hides the banner; the sign-in steps are added by the online code.
class SignInScreen : public shell::ScreenPage {
  public:
    explicit SignInScreen(shell::GameRoot& root);

  protected:
    void placeControls() override;
    void startScene() override;
};

} // namespace online
