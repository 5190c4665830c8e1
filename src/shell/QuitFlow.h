#pragma once

namespace platform {
class KeyEvent;
}

namespace shell {

class GameRoot;

// How the app is left. Exit or the first Back press drops what is going on and shows the more-games
// screen with Quit; Quit (or Exit from then on) plays the farewell and ends the app 5.5 s later. After
// the first Back press every further Back press ends the app at once. Figure steps are skipped while the
// computer figure does not exist yet.
class QuitFlow {
  public:
    static constexpr double kQuitEndMs = 200;
    static constexpr double kMouthMs = 2500;
    static constexpr double kExitMs = 3000;

    explicit QuitFlow(GameRoot& root) : root_(root) {}

    // Start-up wiring: Quit on Exit (after the construction pass), Quit on QuitButton and the key handler.
    void WireExitButton();
    void WireQuitButtonAndKeys();
    void Unwire();

    void Quit();
    void QuitEnd();
    void QuitTotalitary();
    void onKey(platform::KeyEvent& e);
    void onKeyEnd(platform::KeyEvent& e);

  private:
    GameRoot& root_;
};

} // namespace shell
