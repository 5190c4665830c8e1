#pragma once

#include "shell/ShellPage.h"
#include "shell/StoreLinks.h"

namespace shell {

// The more-games screen: five store links (the maker's page, this game and three other games) and Back.
// The quit flow shows it with Quit as the quit screen.
class MoreGamesScreen : public ShellPage {
  public:
    static constexpr double kReturnMs = 3000;

    explicit MoreGamesScreen(GameRoot& root);

    void Screen9_MainFunction();
    void Screen9_VorlikFunction();
    void Screen9_PelvarFunction();
    void Screen9_MolvexFunction();
    void Screen9_HarnoqFunction();
    // Back: a remark, then the main menu a little later, unless the player has gone on meanwhile.
    void Back9ButtonFunction();

    platform::Clip& Screen9_Main;
    platform::Clip& Screen9_Vorlik;
    platform::Clip& Screen9_Pelvar;
    platform::Clip& Screen9_Molvex;
    platform::Clip& Screen9_Harnoq;
    platform::Clip& Back9Button;

  protected:
    void beforePlacing() override;
    void placeControls() override;
    void attachHandlers() override;
    void startScene() override;

  private:
    void open(StoreLinks::Page page);
};

} // namespace shell
