#pragma once

#include "shell/ScreenPage.h"

namespace platform {
class Clip;
}

namespace online {

// The sign-in screen, the way into the online part. Outside the construction pass its entry switches the
// app into online mode and hides the banner. Back leaves the online part for the mode choice; the
// sign-in steps hang on the same entry and detach operations.
class SignInScreen : public shell::ScreenPage {
  public:
    explicit SignInScreen(shell::GameRoot& root);

    // Back: detaches the screen, leaves online mode and enters the mode choice. The account state stays
    // as it is, so a later visit finds the player as they left.
    void BackHomeFromSignIn();

    platform::Clip& BackFromSignIn;

  protected:
    void placeControls() override;
    void attachHandlers() override;
    void startScene() override;
};

} // namespace online
