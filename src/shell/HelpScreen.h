#pragma once

#include "shell/ShellPage.h"

#include <cstdint>

namespace platform {
class Container;
class Shape;
class TextField;
} // namespace platform

namespace shell {

// The help screen: the rules in the current language, with the mascot walking to and fro across them.
// While it shows, its text lies on the stage above the mascot on a translucent backing, so the lines stay
// whole where the mascot stops and the mascot still shows through; hiding the screen puts the text back
// into it, and the mascot's stacking elsewhere is untouched. Its Back always leads to the main menu.
class HelpScreen : public ShellPage {
  public:
    explicit HelpScreen(GameRoot& root);

    void Back10Function();
    // The help text's index for a language: 1 or 2; anything else reads as English.
    static int HelpIndex(int languageId);

    platform::Clip& Back10Button;
    // The help text and its backing; it takes no taps, so the mascot and Back below it keep theirs.
    platform::Container& TextLayer;
    platform::Shape& TextBacking;

    // The backing's colour (0xAARRGGBB) and how far it reaches round the text.
    static constexpr std::uint32_t kBackingArgb = 0x4dffffff;
    static constexpr double kBackingPad = 6;

  protected:
    void placeControls() override;
    void attachHandlers() override;
    void startScene() override;
    void onHide() override;

  private:
    // Lays the backing under the lines the text shows, leaving Back's corner free.
    void fitBacking(platform::TextField& help);
};

} // namespace shell
