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
    // The second half of the first stage; a stale one (a later Quit has started since) does nothing.
    void QuitEnd(int start);
    void QuitTotalitary();
    void onKey(platform::KeyEvent& e);
    void onKeyEnd(platform::KeyEvent& e);

    // How often the flow has started a stage (Quit or the farewell); delayed screen changes compare it
    // to know whether the quit flow began after they were armed.
    int Starts() const { return starts_; }

  private:
    GameRoot& root_;
    int starts_ = 0;
};

} // namespace shell
