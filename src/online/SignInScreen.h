#pragma once

#include "base/ScreenPage.h"

namespace online {

struct OnlineContext;

// The sign-in screen, the way into the online part. Outside the construction pass its entry switches the
// app into online mode and hides the banner; the sign-in steps are added by the online code.
class SignInScreen : public base::ScreenPage {
  public:
    SignInScreen(OnlineContext& ctx, const std::string& name);

  protected:
    void placeControls() override;
    void startScene() override;

  private:
    OnlineContext& ctx_;
};

} // namespace online
