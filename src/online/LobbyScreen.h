#pragma once

#include "base/ScreenPage.h"

namespace online {

struct OnlineContext;

// The lobby-choice screen. While it is the page shown, the room poll acts.
class LobbyScreen : public base::ScreenPage {
  public:
    LobbyScreen(OnlineContext& ctx, const std::string& name);

  protected:
    void afterAttaching() override;
    void onDetach() override;

  private:
    OnlineContext& ctx_;
};

} // namespace online
