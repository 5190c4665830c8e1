#pragma once

#include "base/ScreenPage.h"

namespace online {

struct OnlineContext;

// The lobby room. Leaving it closes the lobby connection when one is open.
class RoomsScreen : public base::ScreenPage {
  public:
    RoomsScreen(OnlineContext& ctx, const std::string& name);

    // Sends status -1 and closes the lobby connection when one is open and connected; else nothing.
    void CloseLobbyConnectionNow();

  protected:
    void onDetach() override;
};

} // namespace online
