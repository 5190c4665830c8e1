#pragma once

#include "base/ScreenPage.h"

namespace platform {
class Clip;
}

namespace online {

struct OnlineContext;

// The sign-in screen, the way into the online part. Outside the construction pass its entry switches the
// app into online mode and hides the banner. Back leaves the online part for the mode choice; the
// sign-in steps hang on the same entry and detach operations.
class SignInScreen : public base::ScreenPage {
  public:
    SignInScreen(OnlineContext& ctx, const std::string& name);

    // Back: detaches the screen, leaves online mode and enters the mode choice. The account state stays
    // as it is, so a later visit finds the player as they left.
    void BackHomeFromSignIn();

    platform::Clip& BackFromSignIn;

  protected:
    void placeControls() override;
    void attachHandlers() override;
    void startScene() override;

  private:
    OnlineContext& ctx_;
};

} // namespace online
