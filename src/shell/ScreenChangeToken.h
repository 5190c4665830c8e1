#pragma once

namespace platform {
class DisplayObject;
}

namespace shell {

class GameRoot;

// Taken when a screen change is put off (a delayed return to the main menu): it remembers the screen that
// armed it, the scene generation and the quit flow's count of starts. Later it holds only while that screen
// is still shown, no screen or scene has replaced it and the quit flow has not started since, so a late
// step can never replace the screen the player has moved on to, or the quit screen.
class ScreenChangeToken {
  public:
    ScreenChangeToken(GameRoot& root, const platform::DisplayObject& screen);

    bool Holds() const;

  private:
    GameRoot& root_;
    const platform::DisplayObject& screen_;
    int sceneGeneration_;
    int quitStarts_;
};

} // namespace shell
