#pragma once

#include "base/ScreenPage.h"

#include <string>

namespace platform {
class Clip;
}

namespace online {

struct OnlineContext;

// The lobby-choice screen. While it is the page shown, the room poll acts. It shares the sign-in
// screen's message line, and leads back to the sign-in screen (still signed in) or to the mode choice.
class LobbyScreen : public base::ScreenPage {
  public:
    LobbyScreen(OnlineContext& ctx, const std::string& name);

    platform::Clip& SignOut;
    platform::Clip& BackFromLobby;

    // To the sign-in screen, whose signed-in face offers logout and the way back here.
    void SignOutFromLobby();
    // Out of the online part, to the mode choice.
    void BackMenuFromLobby();

  protected:
    void placeControls() override;
    void attachHandlers() override;
    void afterAttaching() override;
    void onDetach() override;

  private:
    OnlineContext& ctx_;
};

} // namespace online
