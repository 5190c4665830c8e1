#pragma once

#include "base/ScreenPage.h"

#include <array>

namespace online {

struct OnlineContext;

// The profile screen with the avatar editor; the player's figure lives in it. Its controls and
// handlers are added by the online code.
class ProfileScreen : public base::ScreenPage {
  public:
    ProfileScreen(OnlineContext& ctx, const std::string& name);

    // The avatar editor's part clips Change_0 to Change_11, one per figure part.
    std::array<platform::Clip*, 12> ChangeParts{};

  protected:
    void startScene() override;

  private:
    OnlineContext& ctx_;
};

} // namespace online
