#pragma once

#include "base/ScreenPage.h"

namespace match {

struct MatchContext;

// The online match screen. The construction pass builds it once; a match shows it over the lobby room.
// Leaving it closes the match connection when one is open.
class MatchScreen : public base::ScreenPage {
  public:
    MatchScreen(MatchContext& ctx, const std::string& name);

    // Drops the match connection without a message when one is open; else nothing.
    void CloseMatchConnectionNow();
    void HideMatchChatButtons();
    void HideAllButtonsInMatch();

  protected:
    int backdropFrame() const override { return 0; }
    void placeControls() override;
    void onDetach() override;

  private:
    MatchContext& ctx_;
};

} // namespace match
