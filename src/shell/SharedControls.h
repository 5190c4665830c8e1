#pragma once

namespace platform {
class Clip;
}

namespace shell {

// Controls that more than one screen shows, or that lie above the screens, made once at start-up. They
// belong to the display tree; these are plain references to them. A control sits in one container at a
// time, and each screen's entry moves it into its own.
struct SharedControls {
    // The picture behind all screens: frame 1 menus and online, 2 the start screen, 2-7 table backdrops.
    platform::Clip* Background = nullptr;
    // Covers above the screens: loading, ad pause, quit pause.
    platform::Clip* PrepareData = nullptr;
    platform::Clip* InitializationPicture = nullptr;
    platform::Clip* ExitPausePicture = nullptr;
    // The start screen's star animation, played above all screens once.
    platform::Clip* StarStartAnimation = nullptr;
    // The mode choice's and the main menu's Exit and store links.
    platform::Clip* ExitButton = nullptr;
    platform::Clip* GoToMolvexTrendal = nullptr;
    platform::Clip* GoToPelvarVorlik = nullptr;
    // The quit flow's Quit, living on the more-games screen.
    platform::Clip* QuitButton = nullptr;
    // Mascot toggles (frame 1 shown, 2 hidden) of the start screen, the main menu, and the mode choice
    // with the two-player table.
    platform::Clip* ShowZumbelNew1Button = nullptr;
    platform::Clip* ShowZumbelNew2Button = nullptr;
    platform::Clip* ShowZumbel6Button = nullptr;
    // The start screen's still picture of the mascot, shown while the figure is switched off.
    platform::Clip* FirstZumbel = nullptr;
};

} // namespace shell
